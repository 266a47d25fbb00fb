/*
 * Merges pixel rectangles, and bounds a box on screen by passing its eight corners to
 * ProjectedBounds.
 */
#include "scene/math/ScreenRect.h"

#include <algorithm>

#include "scene/math/ProjectedBounds.h"

void ScreenRect::Grow(const ScreenRect& other) {
    if (other.IsEmpty()) return;
    if (IsEmpty()) {
        *this = other;
        return;
    }
    // The far edges must be taken before x and y are overwritten, since they use the old values.
    int right = std::max(x + width, other.x + other.width);
    int top = std::max(y + height, other.y + other.height);
    x = std::min(x, other.x);
    y = std::min(y, other.y);
    width = right - x;
    height = top - y;
}

ScreenRect ProjectedRect(const float* projection, const float* modelview, const int viewport[4], const Box& box) {
    // An empty box gives an empty rectangle and nothing is projected.
    if (box.IsEmpty()) return ScreenRect();
    Vector3 corners[8];
    for (int i = 0; i < 8; ++i) corners[i] = box.Corner(i);
    ProjectedBounds bounds(projection, modelview, viewport);
    bounds.Add(corners, 8);
    return bounds.Rect();
}
