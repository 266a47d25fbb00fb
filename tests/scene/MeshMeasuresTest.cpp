#include "scene/MeshMeasures.h"

#include <gtest/gtest.h>

namespace {

Face Triangle(int a, int b, int c) {
    Face f;
    f.vertexIndex[0] = a;
    f.vertexIndex[1] = b;
    f.vertexIndex[2] = c;
    return f;
}

void ExpectVector(Vector3 expected, Vector3 actual) {
    EXPECT_NEAR(expected.x, actual.x, 1e-6f);
    EXPECT_NEAR(expected.y, actual.y, 1e-6f);
    EXPECT_NEAR(expected.z, actual.z, 1e-6f);
}

// Two faces sharing vertices 0 and 2, with face normals (0, 0, 2) and
// (0, 0, 4) from the readers' (p0 - p2) x (p2 - p1); vertex 4 is unused.
SubObject TwoFacesAndAStrayVertex() {
    SubObject mesh;
    mesh.vertices = {{0, 0, 0}, {1, 0, 0}, {0, 2, 0}, {2, 2, 0}, {9, 9, 9}};
    mesh.faces = {Triangle(0, 2, 1), Triangle(0, 2, 3)};
    return mesh;
}

TEST(MeshMeasures, VertexNormalsHaveOppositeSignsForTheTwoReaders) {
    SubObject mesh = TwoFacesAndAStrayVertex();
    ComputeVertexNormals(mesh, mesh.faces, false);
    ASSERT_EQ(mesh.normals.size(), 5u);
    ExpectVector({0, 0, 1}, mesh.normals[0]);
    ExpectVector({0, 0, 1}, mesh.normals[1]);
    ComputeVertexNormals(mesh, mesh.faces, true);
    ExpectVector({0, 0, -1}, mesh.normals[0]);
    ExpectVector({0, 0, -1}, mesh.normals[3]);
}

TEST(MeshMeasures, UnusedAndCancellingVerticesGetZeroNormals) {
    SubObject mesh = TwoFacesAndAStrayVertex();
    // The same triangle twice in opposite windings: its normals sum to zero.
    mesh.faces = {Triangle(0, 2, 1), Triangle(1, 2, 0)};
    ComputeVertexNormals(mesh, mesh.faces, true);
    for (const Vector3& n : mesh.normals) ExpectVector({0, 0, 0}, n);
}

TEST(MeshMeasures, BoundsCentreAndRadius) {
    ModelData model;
    model.subObjects.resize(2);
    model.subObjects[0].vertices = {{-1, 0, 0}, {1, 2, 0}};
    model.subObjects[1].vertices = {{3, -2, 4}, {1, 0, 0}};
    for (SubObject& mesh : model.subObjects) ComputeSubObjectBounds(mesh);
    ComputeModelBounds(model);
    ComputeCenterAndRadius(model);
    ExpectVector({-1, 0, 0}, model.subObjects[0].boundsMin);
    ExpectVector({1, 2, 0}, model.subObjects[0].boundsMax);
    ExpectVector({-1, -2, 0}, model.boundsMin);
    ExpectVector({3, 2, 4}, model.boundsMax);
    ExpectVector({1, 0, 1}, model.center);
    EXPECT_NEAR(model.radius, 4.1231056f, 1e-5f);  // sqrt(17), to (3, -2, 4)
}

TEST(MeshMeasures, EmptyMeshesKeepTheStartingBoundsAndAZeroCentre) {
    ModelData model;
    model.subObjects.resize(1);
    ComputeSubObjectBounds(model.subObjects[0]);
    ComputeModelBounds(model);
    ComputeCenterAndRadius(model);
    ExpectVector({999999, 999999, 999999}, model.subObjects[0].boundsMin);
    ExpectVector({-999999, -999999, -999999}, model.boundsMax);
    ExpectVector({0, 0, 0}, model.center);
    EXPECT_EQ(model.radius, 0.0f);
}

}  // namespace
