/*
 * Checks that ComputeFaceNormal writes a unit normal into the face from its corners' positions in
 * the vertex list. An optional angle turns that normal about Y. A face with a repeated corner ends
 * with a zero normal, whatever it held before.
 */
#include "scene/mesh/FaceNormal.h"

#include <gtest/gtest.h>

#include <vector>

#include "MatrixExpect.h"
#include "MeshFixtures.h"

namespace {

const std::vector<Vector3> kVertices = {{0, 0, 0}, {0, 0, -3}, {2, 0, 0}, {5, 5, 5}};

TEST(FaceNormal, UnitNormalOfCounterClockwiseCorners) {
    Face f = Triangle(0, 2, 1);  // counter-clockwise seen from +y
    ComputeFaceNormal(f, kVertices);
    ExpectVectorNear(f.normal, Vector3{0, 1, 0}, 1e-6f);
    Face back = Triangle(0, 1, 2);
    ComputeFaceNormal(back, kVertices);
    ExpectVectorNear(back.normal, Vector3{0, -1, 0}, 1e-6f);
}

TEST(FaceNormal, RotatedFormTurnsAboutY) {
    // A face whose normal is +x, turned by the model's angle about Y.
    std::vector<Vector3> v = {{0, 0, 0}, {0, 1, 0}, {0, 0, 1}};
    struct Case {
        float angle;
        Vector3 expected;
    } cases[] = {{0.0f, {1, 0, 0}}, {90.0f, {0, 0, -1}}, {180.0f, {-1, 0, 0}}, {-90.0f, {0, 0, 1}}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.angle);
        Face f = Triangle(0, 1, 2);
        ComputeFaceNormal(f, v, c.angle);
        ExpectVectorNear(f.normal, c.expected, 1e-6f);
    }
}

TEST(FaceNormal, DegenerateFaceKeepsItsZeroNormal) {
    Face f = Triangle(0, 2, 2);
    // Seeding a non-zero normal shows the call overwrites it with zero rather than leaving it as
    // it was.
    f.normal = {7, 7, 7};
    ComputeFaceNormal(f, kVertices, 30.0f);
    EXPECT_EQ(f.normal.x, 0.0f);
    EXPECT_EQ(f.normal.y, 0.0f);
    EXPECT_EQ(f.normal.z, 0.0f);
}

}  // namespace
