#include "scene/math/ScreenRect.h"

#include <algorithm>
#include <cmath>

#include "scene/math/ColumnMajor.h"

void ScreenRect::Grow(const ScreenRect& other) {
    if (other.IsEmpty()) return;
    if (IsEmpty()) {
        *this = other;
        return;
    }
    int right = std::max(x + width, other.x + other.width);
    int top = std::max(y + height, other.y + other.height);
    x = std::min(x, other.x);
    y = std::min(y, other.y);
    width = right - x;
    height = top - y;
}

ScreenRect ProjectedRect(const float* projection, const float* modelview, const int viewport[4], const Box& box) {
    if (box.IsEmpty()) return ScreenRect();
    Vector3 corners[8];
    for (int i = 0; i < 8; ++i) corners[i] = box.Corner(i);
    return ProjectedRect(projection, modelview, viewport, corners, 8);
}

ScreenRect ProjectedRect(const float* projection, const float* modelview, const int viewport[4], const Vector3* points,
                         size_t count) {
    ScreenRect whole{viewport[0], viewport[1], viewport[2], viewport[3]};
    if (count == 0) return ScreenRect();
    float clip[16];
    MultiplyColumnMajor(projection, modelview, clip);
    Vector4 rows[4];
    for (int i = 0; i < 4; ++i) rows[i] = ColumnMajorRow(clip, i);
    float left = INFINITY, right = -INFINITY, bottom = INFINITY, top = -INFINITY;
    for (size_t i = 0; i < count; ++i) {
        const Vector3& p = points[i];
        auto apply = [&](const Vector4& row) { return row.x * p.x + row.y * p.y + row.z * p.z + row.w; };
        float w = apply(rows[3]);
        // Near or behind the eye the projection folds over: anything goes.
        if (w <= 1e-6f) return whole;
        float sx = viewport[0] + (apply(rows[0]) / w + 1.0f) * 0.5f * viewport[2];
        float sy = viewport[1] + (apply(rows[1]) / w + 1.0f) * 0.5f * viewport[3];
        if (!std::isfinite(sx) || !std::isfinite(sy)) return whole;
        left = std::min(left, sx);
        right = std::max(right, sx);
        bottom = std::min(bottom, sy);
        top = std::max(top, sy);
    }
    // Clamped while still floats: a corner far off screen is no int.
    auto clamp = [](float v, int low, int high) {
        return static_cast<int>(std::min(std::max(v, static_cast<float>(low)), static_cast<float>(high)));
    };
    int xEnd = viewport[0] + viewport[2], yEnd = viewport[1] + viewport[3];
    int x0 = clamp(std::floor(left) - 1.0f, viewport[0], xEnd);
    int y0 = clamp(std::floor(bottom) - 1.0f, viewport[1], yEnd);
    int x1 = clamp(std::ceil(right) + 1.0f, viewport[0], xEnd);
    int y1 = clamp(std::ceil(top) + 1.0f, viewport[1], yEnd);
    if (x1 <= x0 || y1 <= y0) return ScreenRect();
    return ScreenRect{x0, y0, x1 - x0, y1 - y0};
}
