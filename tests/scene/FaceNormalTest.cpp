/*
 * Tests ComputeFaceNormal, which sets a face's unit normal from its three indexed vertices and can
 * turn that normal about Y by a given angle. Counter-clockwise corners seen from +y give +y, and
 * the reversed order gives -y. A face with two equal corners gets a zero normal, replacing
 * whatever it held.
 */
#include "scene/FaceNormal.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

Face Triangle(int a, int b, int c) {
    Face f;
    f.vertexIndex[0] = a;
    f.vertexIndex[1] = b;
    f.vertexIndex[2] = c;
    return f;
}

void ExpectNear(Vector3 expected, Vector3 actual) {
    EXPECT_NEAR(expected.x, actual.x, 1e-6f);
    EXPECT_NEAR(expected.y, actual.y, 1e-6f);
    EXPECT_NEAR(expected.z, actual.z, 1e-6f);
}

const std::vector<Vector3> kVertices = {{0, 0, 0}, {0, 0, -3}, {2, 0, 0}, {5, 5, 5}};

TEST(FaceNormal, UnitNormalOfCounterClockwiseCorners) {
    // Corners (0, 0, 0), (2, 0, 0), (0, 0, -3) run counter-clockwise seen from above, so the
    // normal is +y; the reversed order below gives -y.
    Face f = Triangle(0, 2, 1);  // counter-clockwise seen from +y
    ComputeFaceNormal(f, kVertices);
    ExpectNear({0, 1, 0}, f.normal);
    Face back = Triangle(0, 1, 2);
    ComputeFaceNormal(back, kVertices);
    ExpectNear({0, -1, 0}, back.normal);
}

TEST(FaceNormal, RotatedFormTurnsAboutY) {
    // A face whose normal is +x, turned by the model's angle about Y.
    std::vector<Vector3> v = {{0, 0, 0}, {0, 1, 0}, {0, 0, 1}};
    // A quarter turn sends +x to -z, a half turn to -x, and -90 degrees to +z.
    struct Case {
        float angle;
        Vector3 expected;
    } cases[] = {{0.0f, {1, 0, 0}}, {90.0f, {0, 0, -1}}, {180.0f, {-1, 0, 0}}, {-90.0f, {0, 0, 1}}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.angle);
        Face f = Triangle(0, 1, 2);
        ComputeFaceNormal(f, v, c.angle);
        ExpectNear(c.expected, f.normal);
    }
}

TEST(FaceNormal, DegenerateFaceKeepsItsZeroNormal) {
    // Two corners are the same vertex, so the cross product is zero; the stale (7, 7, 7) must be
    // replaced by zero even with an angle given.
    Face f = Triangle(0, 2, 2);
    f.normal = {7, 7, 7};
    ComputeFaceNormal(f, kVertices, 30.0f);
    EXPECT_EQ(f.normal.x, 0.0f);
    EXPECT_EQ(f.normal.y, 0.0f);
    EXPECT_EQ(f.normal.z, 0.0f);
}

}  // namespace
