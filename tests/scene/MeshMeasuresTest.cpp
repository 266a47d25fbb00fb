/*
 * Tests the mesh measures. A vertex normal comes from the face normals meeting at the vertex, and
 * a flag picks the sign that each model reader needs. Box bounds are found per sub-object and then
 * over the whole model. The centre and radius are then derived from those bounds, so the three
 * calls must run in that order. Empty meshes keep the starting bounds of plus and minus 999999 and
 * get a zero centre and radius.
 */
#include "scene/MeshMeasures.h"

#include <gtest/gtest.h>

#include "MatrixExpect.h"
#include "MeshFixtures.h"

namespace {

// Two faces sharing vertices 0 and 2, with face normals (0, 0, 2) and
// (0, 0, 4) from the readers' (p0 - p2) x (p2 - p1); vertex 4 is unused.
SubObject TwoFacesAndAStrayVertex() {
    SubObject mesh;
    // Vertex 4 belongs to no face, so its normal must come out zero.
    mesh.vertices = {{0, 0, 0}, {1, 0, 0}, {0, 2, 0}, {2, 2, 0}, {9, 9, 9}};
    mesh.faces = {Triangle(0, 2, 1), Triangle(0, 2, 3)};
    return mesh;
}

TEST(MeshMeasures, VertexNormalsHaveOppositeSignsForTheTwoReaders) {
    SubObject mesh = TwoFacesAndAStrayVertex();
    ComputeVertexNormals(mesh, mesh.faces, false);
    // There is one normal per vertex, including the unused one. Vertex 0 sums (0, 0, 2) and (0, 0,
    // 4) to (0, 0, 6), which comes out as the unit (0, 0, 1).
    ASSERT_EQ(mesh.normals.size(), 5u);
    ExpectVectorNear(mesh.normals[0], Vector3{0, 0, 1}, 1e-6f);
    ExpectVectorNear(mesh.normals[1], Vector3{0, 0, 1}, 1e-6f);
    ComputeVertexNormals(mesh, mesh.faces, true);
    ExpectVectorNear(mesh.normals[0], Vector3{0, 0, -1}, 1e-6f);
    ExpectVectorNear(mesh.normals[3], Vector3{0, 0, -1}, 1e-6f);
}

TEST(MeshMeasures, UnusedAndCancellingVerticesGetZeroNormals) {
    SubObject mesh = TwoFacesAndAStrayVertex();
    // The same triangle twice in opposite windings: its normals sum to zero.
    mesh.faces = {Triangle(0, 2, 1), Triangle(1, 2, 0)};
    ComputeVertexNormals(mesh, mesh.faces, true);
    for (const Vector3& n : mesh.normals) ExpectVectorNear(n, Vector3{0, 0, 0}, 1e-6f);
}

TEST(MeshMeasures, BoundsCentreAndRadius) {
    ModelData model;
    model.subObjects.resize(2);
    model.subObjects[0].vertices = {{-1, 0, 0}, {1, 2, 0}};
    model.subObjects[1].vertices = {{3, -2, 4}, {1, 0, 0}};
    // Model bounds are taken from the sub-objects' bounds, and the centre from the model's bounds,
    // so this order is needed.
    for (SubObject& mesh : model.subObjects) ComputeSubObjectBounds(mesh);
    ComputeModelBounds(model);
    ComputeCenterAndRadius(model);
    ExpectVectorNear(model.subObjects[0].boundsMin, Vector3{-1, 0, 0}, 1e-6f);
    ExpectVectorNear(model.subObjects[0].boundsMax, Vector3{1, 2, 0}, 1e-6f);
    ExpectVectorNear(model.boundsMin, Vector3{-1, -2, 0}, 1e-6f);
    ExpectVectorNear(model.boundsMax, Vector3{3, 2, 4}, 1e-6f);
    // The centre is the middle of the model box: ((-1 + 3) / 2, (-2 + 2) / 2, (0 + 4) / 2) = (1,
    // 0, 1).
    ExpectVectorNear(model.center, Vector3{1, 0, 1}, 1e-6f);
    EXPECT_NEAR(model.radius, 4.1231056f, 1e-5f);  // sqrt(17), to (3, -2, 4)
}

TEST(MeshMeasures, EmptyMeshesKeepTheStartingBoundsAndAZeroCentre) {
    ModelData model;
    model.subObjects.resize(1);
    ComputeSubObjectBounds(model.subObjects[0]);
    ComputeModelBounds(model);
    ComputeCenterAndRadius(model);
    // With no vertices, the minimum stays above the maximum; the centre is still zero and the
    // radius 0 rather than being taken from that inverted box.
    ExpectVectorNear(model.subObjects[0].boundsMin, Vector3{999999, 999999, 999999}, 1e-6f);
    ExpectVectorNear(model.boundsMax, Vector3{-999999, -999999, -999999}, 1e-6f);
    ExpectVectorNear(model.center, Vector3{0, 0, 0}, 1e-6f);
    EXPECT_EQ(model.radius, 0.0f);
}

}  // namespace
