#include "scene/math/ProjectedBounds.h"

#include <gtest/gtest.h>

#include "scene/math/Matrix4.h"

namespace {

const int kViewport[4] = {0, 0, 200, 100};

// glFrustum(-1, 1, -1, 1, 1, 100) from the origin looking down -z: at depth
// d the view spans -d..d across and up.
struct Bounds : ProjectedBounds {
    static Matrix4 Perspective() {
        Matrix4 projection;
        projection.SetPerspective(-1, 1, -1, 1, 1, 100);
        return projection;
    }
    Bounds() : ProjectedBounds(Perspective().Data(), Matrix4().Data(), kViewport) {}
};

void ExpectRect(const ScreenRect& rect, int x, int y, int width, int height) {
    EXPECT_EQ(rect.x, x);
    EXPECT_EQ(rect.y, y);
    EXPECT_EQ(rect.width, width);
    EXPECT_EQ(rect.height, height);
}

}  // namespace

TEST(ProjectedBounds, PointsCoverTheirOwnProjectionNotTheirBox) {
    // A diagonal from depth 2 to depth 4 covering the middle half of the
    // view at both ends; its box would reach the right and top edges.
    const Vector3 diagonal[2] = {{-1, -1, -2}, {2, 2, -4}};
    Bounds bounds;
    bounds.Add(diagonal, 2);
    ExpectRect(bounds.Rect(), 49, 24, 102, 52);
}

TEST(ProjectedBounds, SetsAddedApartBoundTheirHullTogether) {
    // Corners off the left edge, far ends off the right: each set alone
    // lies off screen, the shape between them crosses all of it.
    const Vector3 near[2] = {{-5, -1, -2}, {-4, 1, -2}};
    const Vector3 far[2] = {{9, -1, -4}, {10, 1, -4}};
    Bounds bounds;
    bounds.Add(near, 2);
    bounds.Add(far, 2);
    ExpectRect(bounds.Rect(), 0, 24, 200, 52);
}

TEST(ProjectedBounds, APointAtOrBehindTheEyeGivesTheViewportAndNoPointsNothing) {
    const Vector3 points[2] = {{0, 0, -2}, {0, 0, 1}};
    Bounds behind;
    behind.Add(points, 2);
    ExpectRect(behind.Rect(), 0, 0, 200, 100);
    Bounds none;
    none.Add(points, 0);
    EXPECT_TRUE(none.Rect().IsEmpty());
    const Vector3 offLeft[1] = {{-9, 0, -2}};
    Bounds outside;
    outside.Add(offLeft, 1);
    EXPECT_TRUE(outside.Rect().IsEmpty());
}
