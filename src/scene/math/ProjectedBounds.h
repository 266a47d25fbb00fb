#pragma once
#include <cstddef>

#include "scene/math/ScreenRect.h"
#include "scene/math/Vector3.h"
#include "scene/math/Vector4.h"

// The window pixels that points cover under clip = projection x modelview
// (column-major, as glGetFloatv returns them) in the viewport (x, y, width,
// height), gathered from any number of point sets. Every point between the
// points (on segments and faces whose corners they are) projects inside
// the rectangle, so a shape can be bounded by its corners alone.
class ProjectedBounds {
public:
    ProjectedBounds(const float* projection, const float* modelview, const int viewport[4]);

    void Add(const Vector3* points, size_t count);
    // With a pixel to spare round the points. A point near or behind the
    // eye can put the shape anywhere: the whole viewport. Empty without
    // points or when they all lie off the same side of the viewport.
    ScreenRect Rect() const;

private:
    Vector4 rows_[4];
    int viewport_[4];
    float left_, right_, bottom_, top_;
    bool anywhere_ = false;
};
