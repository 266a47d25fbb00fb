/*
 * Projects points through one combined clip matrix into window pixels and keeps their running
 * minimum and maximum, so that Rect can hand back a padded rectangle. The constructor multiplies
 * the matrices once and caches the rows; Add widens the bounds point by point; Rect clamps them to
 * the viewport. Once a point falls near or behind the eye, later points are skipped.
 */
#include "scene/math/ProjectedBounds.h"

#include <algorithm>
#include <cmath>

#include "scene/math/ColumnMajor.h"

// Infinite starting bounds let the first point set all four. Until a point is added, left_ stays
// above right_, and Rect reads that as empty.
ProjectedBounds::ProjectedBounds(const float* projection, const float* modelview, const int viewport[4])
    : viewport_{viewport[0], viewport[1], viewport[2], viewport[3]},
      left_(INFINITY),
      right_(-INFINITY),
      bottom_(INFINITY),
      top_(-INFINITY) {
    float clip[16];
    // Storing clip as projection x modelview means that each point goes through modelview first.
    MultiplyColumnMajor(projection, modelview, clip);
    for (int i = 0; i < 4; ++i) rows_[i] = ColumnMajorRow(clip, i);
}

void ProjectedBounds::Add(const Vector3* points, size_t count) {
    for (size_t i = 0; i < count && !anywhere_; ++i) {
        const Vector3& p = points[i];
        // Only the x, y and w rows are applied, because depth plays no part in the rectangle.
        auto apply = [&](const Vector4& row) { return row.x * p.x + row.y * p.y + row.z * p.z + row.w; };
        float w = apply(rows_[3]);
        // Near or behind the eye the projection folds over.
        anywhere_ = !(w > 1e-6f);
        if (anywhere_) return;
        // Maps NDC -1..1 onto x..x+width. For example, NDC 0 in viewport (0, 0, 800, 600) gives
        // 400.
        float sx = viewport_[0] + (apply(rows_[0]) / w + 1.0f) * 0.5f * viewport_[2];
        float sy = viewport_[1] + (apply(rows_[1]) / w + 1.0f) * 0.5f * viewport_[3];
        anywhere_ = !std::isfinite(sx) || !std::isfinite(sy);
        if (anywhere_) return;
        left_ = std::min(left_, sx);
        right_ = std::max(right_, sx);
        bottom_ = std::min(bottom_, sy);
        top_ = std::max(top_, sy);
    }
}

ScreenRect ProjectedBounds::Rect() const {
    if (anywhere_) return ScreenRect{viewport_[0], viewport_[1], viewport_[2], viewport_[3]};
    // Only true when no point was added, because non-finite values set anywhere_ instead.
    if (!(left_ <= right_)) return ScreenRect();
    // Clamped while still floats: a point far off screen is no int.
    auto clamp = [](float v, int low, int high) {
        return static_cast<int>(std::min(std::max(v, static_cast<float>(low)), static_cast<float>(high)));
    };
    int xEnd = viewport_[0] + viewport_[2], yEnd = viewport_[1] + viewport_[3];
    // For example, a left_ of 10.3 floors to 10 and is padded to 9.
    int x0 = clamp(std::floor(left_) - 1.0f, viewport_[0], xEnd);
    int y0 = clamp(std::floor(bottom_) - 1.0f, viewport_[1], yEnd);
    int x1 = clamp(std::ceil(right_) + 1.0f, viewport_[0], xEnd);
    int y1 = clamp(std::ceil(top_) + 1.0f, viewport_[1], yEnd);
    // When all points lie past one edge, both ends clamp to that edge and the width is 0.
    if (x1 <= x0 || y1 <= y0) return ScreenRect();
    return ScreenRect{x0, y0, x1 - x0, y1 - y0};
}
