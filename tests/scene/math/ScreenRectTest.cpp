/*
 * Tests ProjectedRect, which gives the pixel rectangle a world box covers under projection, view
 * and viewport, and ScreenRect::Grow, which widens a rectangle to take in another.
 */
#include "scene/math/ScreenRect.h"

#include <gtest/gtest.h>

#include "scene/math/Matrix4.h"

namespace {

const int kViewport[4] = {0, 0, 200, 100};

// glFrustum(-1, 1, -1, 1, 1, 100) from the origin looking down -z.
Matrix4 Perspective() {
    Matrix4 projection;
    projection.SetPerspective(-1, 1, -1, 1, 1, 100);
    return projection;
}

}  // namespace

TEST(ScreenRect, ABoxInFrontCoversItsProjectionAndAPixelMore) {
    Matrix4 projection = Perspective(), view;
    // At depth 2 the view spans -2..2: this box covers the middle half.
    ScreenRect rect = ProjectedRect(projection.Data(), view.Data(), kViewport, Box({-1, -1, -2}, {1, 1, -2}));
    // At depth 2, x -1..1 maps to pixels 50..150 of 200 and y to 25..75 of 100. The rect starts a
    // pixel early and is two wider: 49 and 102, 24 and 52.
    EXPECT_EQ(rect.x, 49);
    EXPECT_EQ(rect.y, 24);
    EXPECT_EQ(rect.width, 102);
    EXPECT_EQ(rect.height, 52);
}

TEST(ScreenRect, ABoxReachingBehindTheEyeCoversTheViewportAndOneOutsideNothing) {
    Matrix4 projection = Perspective(), view;
    // The box reaches z = 3, behind the eye at 0.
    ScreenRect whole = ProjectedRect(projection.Data(), view.Data(), kViewport, Box({-1, -1, -5}, {1, 1, 3}));
    EXPECT_EQ(whole.x, 0);
    EXPECT_EQ(whole.y, 0);
    EXPECT_EQ(whole.width, 200);
    EXPECT_EQ(whole.height, 100);
    EXPECT_TRUE(ProjectedRect(projection.Data(), view.Data(), kViewport, Box({50, -1, -5}, {60, 1, -4})).IsEmpty());
    EXPECT_TRUE(ProjectedRect(projection.Data(), view.Data(), kViewport, Box()).IsEmpty());
}

TEST(ScreenRect, GrowingTakesInBothAndIgnoresEmptyOnes) {
    ScreenRect rect;
    rect.Grow(ScreenRect{10, 20, 5, 5});
    rect.Grow(ScreenRect());
    rect.Grow(ScreenRect{0, 22, 3, 10});
    EXPECT_EQ(rect.x, 0);
    EXPECT_EQ(rect.y, 20);
    EXPECT_EQ(rect.width, 15);
    // The result is the union, x 0..15 and y 20..32; the empty rect changed nothing.
    EXPECT_EQ(rect.height, 12);
}
