/*
 * Checks the six planes ExtractFrustum takes from a projection and a view matrix, and the point,
 * sphere, cube and box queries run against them. The fixture's volume is small enough to write
 * every plane and corner by hand. A randomised test compares the queries with the clip-space
 * inequalities of a turned camera. The expectations fix the boundary rules: a point exactly on a
 * plane is outside, boxes are classified three ways, and a default or degenerate frustum keeps
 * all-zero planes that reject every point.
 */
#include "scene/math/Frustum.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <random>

#include "MatrixExpect.h"
#include "scene/math/Matrix4.h"

namespace {

// Component of a side plane's unit normal: half-width equals the near distance, so the side planes
// lean 45 degrees and a normal such as (-1, 0, -1) normalises to (-0.7071, 0, -0.7071).
const float kHalfRoot2 = 0.70710678f;

// glFrustum(-1, 1, -1, 1, 1, 3) seen from (0, 0, 10) looking down -z: in world
// space the volume spans 7 <= z <= 9 with |x|, |y| <= 10 - z.
class FrustumFromCamera : public testing::Test {
protected:
    FrustumFromCamera() {
        Matrix4 projection, view;
        projection.SetPerspective(-1, 1, -1, 1, 1, 3);
        // The eye sits at z = 10, so the near plane at distance 1 is z = 9 and the far plane at
        // distance 3 is z = 7.
        view.SetTranslation({0, 0, -10});
        frustum.ExtractFrustum(projection.Data(), view.Data());
    }

    Frustum frustum;
};

}  // namespace

TEST(Frustum, StartsZeroFilled) {
    const Frustum f;
    for (int i = 0; i < Frustum::PlaneCount; ++i) ExpectVectorNear(f.GetPlane(i), {0, 0, 0, 0}, 0);
}

TEST_F(FrustumFromCamera, PlanesComeInOrderAndNormalised) {
    // Side planes pass through the eye: for the right plane -0.7071 * 10 + d = 0 gives d = 7.071.
    // Normals point into the volume, so inside points have positive distance.
    const float d = 10 * kHalfRoot2;
    ExpectVectorNear(frustum.GetPlane(Frustum::RightPlane), {-kHalfRoot2, 0, -kHalfRoot2, d}, 1e-6f);
    ExpectVectorNear(frustum.GetPlane(Frustum::LeftPlane), {kHalfRoot2, 0, -kHalfRoot2, d}, 1e-6f);
    ExpectVectorNear(frustum.GetPlane(Frustum::BottomPlane), {0, kHalfRoot2, -kHalfRoot2, d}, 1e-6f);
    ExpectVectorNear(frustum.GetPlane(Frustum::TopPlane), {0, -kHalfRoot2, -kHalfRoot2, d}, 1e-6f);
    ExpectVectorNear(frustum.GetPlane(Frustum::FarPlane), {0, 0, 1, -7}, 0);
    ExpectVectorNear(frustum.GetPlane(Frustum::NearPlane), {0, 0, -1, 9}, 0);
    // Indices past the six planes, or negative ones, read as zeros.
    ExpectVectorNear(frustum.GetPlane(6), {0, 0, 0, 0}, 0);
    ExpectVectorNear(frustum.GetPlane(-1), {0, 0, 0, 0}, 0);
}

TEST_F(FrustumFromCamera, NearCornersRoundTheNearPlane) {
    Vector3 corners[4];
    ASSERT_TRUE(frustum.NearCorners(corners));
    // At z = 9 the volume reaches |x|, |y| <= 1; corners run bottom-left, bottom-right, top-right,
    // top-left.
    const Vector3 expected[4] = {{-1, -1, 9}, {1, -1, 9}, {1, 1, 9}, {-1, 1, 9}};
    for (int i = 0; i < 4; ++i) {
        EXPECT_NEAR(corners[i].x, expected[i].x, 1e-5f) << i;
        EXPECT_NEAR(corners[i].y, expected[i].y, 1e-5f) << i;
        EXPECT_NEAR(corners[i].z, expected[i].z, 1e-5f) << i;
    }
    EXPECT_FALSE(Frustum().NearCorners(corners)) << "no planes yet";
}

TEST_F(FrustumFromCamera, PointOnAPlaneIsOutside) {
    // The test is strict: z = 9 is at distance 0 from the near plane and is rejected. At z = 8 the
    // volume allows |y| < 2, so y = 3 fails.
    EXPECT_TRUE(frustum.PointInFrustum(0, 0, 8));
    EXPECT_FALSE(frustum.PointInFrustum(0, 0, 9));    // on the near plane
    EXPECT_FALSE(frustum.PointInFrustum(0, 0, 7));    // on the far plane
    EXPECT_FALSE(frustum.PointInFrustum(0, 3, 8));    // above the top
    EXPECT_FALSE(frustum.PointInFrustum(0, 0, 12));   // behind the eye
}

TEST_F(FrustumFromCamera, SphereAndCubeTouchingFromOutsideAreOutside) {
    // Centre half a unit in front of the near plane.
    EXPECT_FALSE(frustum.SphereInFrustum(0, 0, 9.5f, 0.5f));
    // The centre is at distance 9 - 9.5 = -0.5 from the near plane, so radius 0.5 only touches and
    // 0.6 reaches in. The cube answers are the same, so its size acts as half the edge.
    EXPECT_TRUE(frustum.SphereInFrustum(0, 0, 9.5f, 0.6f));
    EXPECT_FALSE(frustum.CubeInFrustum(0, 0, 9.5f, 0.5f));
    EXPECT_TRUE(frustum.CubeInFrustum(0, 0, 9.5f, 0.6f));
    EXPECT_FALSE(frustum.CubeInFrustum(20, 0, 8, 1));
    // This cube counts as in even though none of its corners lies inside the volume.
    EXPECT_TRUE(frustum.CubeInFrustum(0, 0, 8, 50));  // around the whole volume
}

TEST_F(FrustumFromCamera, BoxesAreOutsideIntersectingOrInside) {
    struct Case {
        const char* name;
        float box[6];
        int expected;
    };
    const Case cases[] = {
        {"inside", {-0.5f, -0.5f, 7.5f, 0.5f, 0.5f, 8.5f}, Frustum::BoxInside},
        {"inside, corners swapped", {0.5f, 0.5f, 8.5f, -0.5f, -0.5f, 7.5f}, Frustum::BoxInside},
        {"crossing the right plane", {0, -0.5f, 7.5f, 5, 0.5f, 8.5f}, Frustum::BoxIntersecting},
        {"around the whole volume", {-10, -10, 0, 10, 10, 20}, Frustum::BoxIntersecting},
        {"beyond far, wider than the sides", {-10, -0.5f, 0, 10, 0.5f, 6}, Frustum::BoxOutside},
        {"left of the volume", {-9, -0.5f, 7.5f, -4, 0.5f, 8.5f}, Frustum::BoxOutside},
        // Corners exactly on the near plane count as inside it.
        {"face on near plane from inside", {-0.5f, -0.5f, 8, 0.5f, 0.5f, 9}, Frustum::BoxInside},
        {"face on near plane from outside", {-0.5f, -0.5f, 9, 0.5f, 0.5f, 12}, Frustum::BoxIntersecting},
        {"flat box on near plane", {-0.5f, -0.5f, 9, 0.5f, 0.5f, 9}, Frustum::BoxInside},
        {"just beyond near plane", {-0.5f, -0.5f, 9.25f, 0.5f, 0.5f, 12}, Frustum::BoxOutside},
    };
    // The two corners may come in either order. A box around the whole volume is only
    // intersecting. A box that one plane puts wholly outside is outside even when it is wider than
    // the volume, as with z 0..6 below the far plane at 7.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const float* b = c.box;
        EXPECT_EQ(frustum.BoxInFrustum(b[0], b[1], b[2], b[3], b[4], b[5]), c.expected);
    }
}

TEST(Frustum, PointsAgreeWithClipSpaceOfATurnedCamera) {
    // Independent reference: a point is inside when its clip coordinates
    // satisfy -w < x, y, z < w.
    Matrix4 projection, turn, move;
    projection.SetPerspective(60, 1.5f, 1, 20);
    turn.SetRotationEuler(10, 30, -5);
    move.SetTranslation({-2, 1, 3});
    const Matrix4 view = turn * move;
    Frustum frustum;
    frustum.ExtractFrustum(projection.Data(), view.Data());

    std::mt19937 rng(3);
    // Coordinates up to 20 on each axis, the far distance, give both outcomes; the fixed seed
    // makes the run repeatable.
    std::uniform_real_distribution<float> coordinate(-20, 20);
    int inside = 0, outside = 0;
    for (int i = 0; i < 4000; ++i) {
        const Vector4 p(coordinate(rng), coordinate(rng), coordinate(rng), 1);
        const Vector4 clip = projection * (view * p);
        const float margin = std::min({clip.w - std::fabs(clip.x), clip.w - std::fabs(clip.y),
                                       clip.w - std::fabs(clip.z)});
        if (std::fabs(margin) < 1e-3f) continue;  // too close to a plane to call
        const bool expected = margin > 0;
        EXPECT_EQ(frustum.PointInFrustum(p.x, p.y, p.z), expected) << p.x << " " << p.y << " " << p.z;
        // A zero-radius sphere and a one-point box must give the point's answer.
        EXPECT_EQ(frustum.SphereInFrustum(p.x, p.y, p.z, 0), expected);
        EXPECT_EQ(frustum.BoxInFrustum(p.x, p.y, p.z, p.x, p.y, p.z) != Frustum::BoxOutside, expected);
        (expected ? inside : outside)++;
    }
    // Both counts must be large, so the agreement cannot come from one outcome alone.
    EXPECT_GT(inside, 50);
    EXPECT_GT(outside, 50);
}

TEST(Frustum, DegenerateProjectionLeavesFinitePlanes) {
    Matrix4 projection, view;
    projection.SetPerspective(1, 1, -1, 1, 1, 3);  // left == right: the zero matrix
    Frustum frustum;
    frustum.ExtractFrustum(projection.Data(), view.Data());
    // The zero projection yields zero planes, not non-finite ones. Every point then lies on every
    // plane, which counts as outside.
    for (int i = 0; i < Frustum::PlaneCount; ++i) ExpectVectorNear(frustum.GetPlane(i), {0, 0, 0, 0}, 0);
    EXPECT_FALSE(frustum.PointInFrustum(0, 0, -2));
}
