#pragma once
#include "scene/math/Box.h"

// A rectangle of window pixels, x and y from the bottom left as GL counts
// them (glScissor's arguments).
struct ScreenRect {
    int x = 0;
    int y = 0;
    int width = 0;
    int height = 0;

    bool IsEmpty() const { return width <= 0 || height <= 0; }
    // The smallest rectangle holding both; an empty one adds nothing.
    void Grow(const ScreenRect& other);
};

// The window pixels a world box can cover under clip = projection x
// modelview (column-major, as glGetFloatv returns them) in the viewport
// (x, y, width, height), with a pixel to spare round it. A box reaching
// behind the eye can cover anything: the whole viewport. Empty when the
// box lies wholly outside the viewport.
ScreenRect ProjectedRect(const float* projection, const float* modelview, const int viewport[4], const Box& box);
