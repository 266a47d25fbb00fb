/*
 * Checks the free geometry helpers behind collision against hand-worked values, most of them on
 * one shared 2 by 2 square. Each test walks a table of cases that covers the boundary points: a
 * point exactly on a plane, edge or corner, a sphere exactly one radius away, and a ray starting
 * on the face. It also covers degenerate input (collinear points, a zero vector, a zero-length
 * segment, a flat triangle), where the helpers must return a defined value instead of failing. A
 * tolerance of 0 means the result must be exact.
 */
#include "scene/math/Collision.h"

#include <gtest/gtest.h>

#include <cmath>

#include "MatrixExpect.h"
#include "scene/math/Angles.h"

namespace {

const float kPiFloat = static_cast<float>(kPi);

// A 2 by 2 square in the z = 0 plane, counter-clockwise seen from +z.
const Vector3 kSquare[4] = {{0, 0, 0}, {2, 0, 0}, {2, 2, 0}, {0, 2, 0}};

}  // namespace

TEST(Collision, AbsoluteValue) {
    // EXPECT_EQ compares with ==, and -0.0f == 0, so the sign of a zero result is not checked.
    const float cases[][2] = {{-2.5f, 2.5f}, {3, 3}, {0, 0}, {-0.0f, 0}};
    for (const auto& c : cases) EXPECT_EQ(Absolute(c[0]), c[1]);
}

TEST(Collision, PolygonNormalFollowsWinding) {
    ExpectVectorNear(PolygonNormal(kSquare), {0, 0, 1}, 0);
    const Vector3 clockwise[3] = {{0, 0, 5}, {0, 10, 5}, {10, 0, 5}};
    ExpectVectorNear(PolygonNormal(clockwise), {0, 0, -1}, 0);
    // The expected normal is the normalized cross product of the first two edges: (0,0,3) ×
    // (3,3,0) = (−9,9,0), which has length 9√2.
    const Vector3 tilted[3] = {{0, 0, 0}, {0, 0, 3}, {3, 3, 0}};
    ExpectVectorNear(PolygonNormal(tilted), {-0.70710678f, 0.70710678f, 0}, 1e-6f);
    // Collinear points give a zero normal rather than NaN.
    const Vector3 collinear[3] = {{0, 0, 0}, {1, 1, 1}, {2, 2, 2}};
    ExpectVectorNear(PolygonNormal(collinear), {0, 0, 0}, 0);
}

TEST(Collision, PlaneDistanceIsTheOffsetThroughAPoint) {
    // The offset is −(n·p): (0,1,0)·(5,3,2) = 3 gives −3, and (0,0,−1)·(1,1,4) = −4 gives 4.
    EXPECT_EQ(PlaneDistance({0, 1, 0}, {5, 3, 2}), -3.0f);
    EXPECT_EQ(PlaneDistance({0, 0, -1}, {1, 1, 4}), 4.0f);
}

TEST(Collision, AngleBetweenVectors) {
    struct Case {
        Vector3 a, b;
        float radians;
    };
    // A zero-length input gives 0 instead of NaN.
    const Case cases[] = {
        {{1, 0, 0}, {0, 3, 0}, kPiFloat / 2},
        {{1, 1, 0}, {1, 0, 0}, kPiFloat / 4},
        {{2, 2, 2}, {1, 1, 1}, 0},
        // Opposite: the rounded cosine falls just below -1.
        {{1, 1, 1}, {-1, -1, -1}, kPiFloat},
        {{0.1f, 0.7f, 0.3f}, {-0.1f, -0.7f, -0.3f}, kPiFloat},
        {{0, 0, 0}, {1, 0, 0}, 0},
    };
    // acos is steep near 0 and pi, where float inputs carry about 1e-4 rad.
    for (const Case& c : cases) EXPECT_NEAR(AngleBetweenVectors(c.a, c.b), c.radians, 1e-3f);
}

TEST(Collision, ClosestPointOnSegmentClampsToTheEnds) {
    const Vector3 a(0, 0, 0), b(10, 0, 0);
    // (5,3,0) projects to the middle of the segment. Points past either end clamp to it, and a
    // zero-length segment returns its single point.
    ExpectVectorNear(ClosestPointOnSegment(a, b, {5, 3, 0}), {5, 0, 0}, 0);
    ExpectVectorNear(ClosestPointOnSegment(a, b, {0, 3, 0}), a, 0);
    ExpectVectorNear(ClosestPointOnSegment(a, b, {-2, 1, 0}), a, 0);
    ExpectVectorNear(ClosestPointOnSegment(a, b, {10, -1, 4}), b, 0);
    ExpectVectorNear(ClosestPointOnSegment(a, b, {12, 1, 0}), b, 0);
    ExpectVectorNear(ClosestPointOnSegment(b, b, {1, 2, 3}), b, 0);
}

// The plane is n·p + d = 0. With d = −1.5 it is y = 1.5, which y = 1 and y = 2 straddle.
TEST(Collision, SegmentCrossesPlaneOnlyStrictly) {
    const Vector3 up(0, 1, 0);
    EXPECT_TRUE(SegmentCrossesPlane(up, 0, {0, -1, 0}, {3, 1, 0}));
    EXPECT_FALSE(SegmentCrossesPlane(up, 0, {0, 0, 0}, {0, 1, 0}));  // one end on the plane
    EXPECT_FALSE(SegmentCrossesPlane(up, 0, {0, 1, 0}, {0, 2, 0}));
    EXPECT_TRUE(SegmentCrossesPlane(up, -1.5f, {0, 1, 0}, {0, 2, 0}));
}

TEST(Collision, LinePlaneIntersection) {
    const Vector3 up(0, 1, 0);
    // Plane y = 2: the line (1,0,1)→(1,4,1) meets it halfway along.
    ExpectVectorNear(LinePlaneIntersection(up, -2, {1, 0, 1}, {1, 4, 1}), {1, 2, 1}, 0);
    ExpectVectorNear(LinePlaneIntersection(up, -2, {0, 0, 0}, {2, 1, 0}), {4, 2, 0}, 0);  // beyond b
    ExpectVectorNear(LinePlaneIntersection(up, -2, {0, 5, 0}, {1, 5, 0}), {0, 5, 0}, 0);  // parallel
}

TEST(Collision, InsidePolygon) {
    EXPECT_TRUE(InsidePolygon({1, 1, 0}, kSquare, 4));
    EXPECT_TRUE(InsidePolygon({1.99f, 0.01f, 0}, kSquare, 4));
    EXPECT_FALSE(InsidePolygon({3, 1, 0}, kSquare, 4));
    EXPECT_FALSE(InsidePolygon({-0.2f, 1, 0}, kSquare, 4));
    // The 1% allowance also admits points a hair outside an edge.
    EXPECT_TRUE(InsidePolygon({-0.01f, 1, 0}, kSquare, 4));
    // With a count of three only the first three corners count, the triangle below the diagonal y
    // = x. (0.5, 0.5) lies on that diagonal and still counts, while (1.5, 1.9) lies above it.
    EXPECT_TRUE(InsidePolygon({0.5f, 0.5f, 0}, kSquare, 3));
    EXPECT_FALSE(InsidePolygon({1.5f, 1.9f, 0}, kSquare, 3));
    EXPECT_FALSE(InsidePolygon({1, 1, 0}, kSquare, 2));
}

TEST(Collision, SegmentHitsPolygon) {
    EXPECT_TRUE(SegmentHitsPolygon(kSquare, 4, {1, 1, -1}, {1, 1, 1}));
    // The segment meets z = 0 three quarters of the way along, at (1.5,1.5,0), inside the square.
    EXPECT_TRUE(SegmentHitsPolygon(kSquare, 4, {0, 0, 3}, {2, 2, -1}));
    EXPECT_FALSE(SegmentHitsPolygon(kSquare, 4, {3, 1, -1}, {3, 1, 1}));  // crosses the plane beside it
    EXPECT_FALSE(SegmentHitsPolygon(kSquare, 4, {1, 1, 1}, {1, 1, 2}));   // stops short
    EXPECT_FALSE(SegmentHitsPolygon(kSquare, 2, {1, 1, -1}, {1, 1, 1}));
}

TEST(Collision, ClassifySphereAgainstPlane) {
    struct Case {
        float z, radius;
        SphereSide side;
    };
    // The distance is the signed z. Exactly one radius away (z = ±1) falls on a side, not in
    // Intersects.
    const Case cases[] = {
        {5, 1, SphereSide::InFront}, {1, 1, SphereSide::InFront},   {0.5f, 1, SphereSide::Intersects},
        {0, 1, SphereSide::Intersects}, {-0.5f, 1, SphereSide::Intersects}, {-1, 1, SphereSide::Behind},
        {-5, 1, SphereSide::Behind},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.z);
        float distance = 0;
        EXPECT_EQ(ClassifySphere({7, -3, c.z}, c.radius, {0, 0, 1}, 0, &distance), c.side);
        EXPECT_EQ(distance, c.z);
    }
    // A plane z = 2 moved off the origin.
    EXPECT_EQ(ClassifySphere({0, 0, 2.5f}, 1, {0, 0, 1}, -2, nullptr), SphereSide::Intersects);
}

TEST(Collision, SpherePolygonCollisionPushesTheSphereClear) {
    struct Case {
        const char* name;
        Vector3 centre;
        bool hit;
        Vector3 push;
    };
    // The push is radius minus distance along the normal: 1 − 0.5 gives 0.5 for the sphere in
    // front, and −(1 − 0.25) gives −0.75 for the sphere behind. Beside the square, the edge point
    // (2,1,0) is √0.5 ≈ 0.71 away, inside the radius, so the push is the same as straight over the
    // middle.
    const Case cases[] = {
        {"over the middle, in front", {1, 1, 0.5f}, true, {0, 0, 0.5f}},
        {"over the middle, behind", {1, 1, -0.25f}, true, {0, 0, -0.75f}},
        {"centre in the plane", {1, 1, 0}, true, {0, 0, 1}},
        {"beside, reaching an edge", {2.5f, 1, 0.5f}, true, {0, 0, 0.5f}},
        {"beside, out of reach", {3.5f, 1, 0}, false, {0, 0, 0}},
        {"too far in front", {1, 1, 2}, false, {0, 0, 0}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The 9s show that the push is written on misses too, as zero.
        Vector3 push(9, 9, 9);
        EXPECT_EQ(SpherePolygonCollision(kSquare, 4, c.centre, 1, &push), c.hit);
        ExpectVectorNear(push, c.push, 1e-6f);
    }
}

TEST(Collision, RayTriangleHitsOnlyFrontFacesAhead) {
    // Faces +z.
    const Vector3 v0(0, 0, 0), v1(1, 0, 0), v2(0, 1, 0);
    struct Case {
        const char* name;
        Vector3 origin, direction;
        bool hit;
        float t;
    };
    // t is counted in direction lengths, so doubling the direction halves it. The slanted ray
    // reaches (0.25,0.25,0) after one step. Hits from behind the face, behind the origin or
    // edge-on are rejected.
    const Case cases[] = {
        {"straight on", {0.25f, 0.25f, 5}, {0, 0, -1}, true, 5},
        {"scaled direction", {0.25f, 0.25f, 5}, {0, 0, -2}, true, 2.5f},
        {"slanted", {1.25f, 0.25f, 1}, {-1, 0, -1}, true, 1},
        {"starting on the face", {0.25f, 0.25f, 0}, {0, 0, -1}, true, 0},
        {"on the long edge", {0.5f, 0.5f, 5}, {0, 0, -1}, true, 5},
        {"on a corner", {0, 0, 5}, {0, 0, -1}, true, 5},
        {"beside", {0.75f, 0.75f, 5}, {0, 0, -1}, false, 0},
        {"from behind", {0.25f, 0.25f, -5}, {0, 0, 1}, false, 0},
        {"pointing away", {0.25f, 0.25f, 5}, {0, 0, 1}, false, 0},
        {"triangle behind the origin", {0.25f, 0.25f, -5}, {0, 0, -1}, false, 0},
        {"edge-on", {-1, 0.25f, 0}, {1, 0, 0}, false, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        float t = -1;
        EXPECT_EQ(RayTriangle(c.origin, c.direction, v0, v1, v2, &t), c.hit);
        if (c.hit) {
            EXPECT_NEAR(t, c.t, 1e-6f);
        }
    }
    // The third corner lies on the first edge, so the triangle is flat. A null t pointer is
    // accepted.
    EXPECT_FALSE(RayTriangle({0, 0, 5}, {0, 0, -1}, v0, v1, {2, 0, 0}, nullptr));  // degenerate
}
