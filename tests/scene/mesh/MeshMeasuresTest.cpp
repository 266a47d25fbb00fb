/*
 * Checks the mesh measures: per-vertex normals summed from face normals with an optional sign
 * flip, sub-object and model bounds, and the model's centre and radius. Fixed cases pin worked
 * numbers and the empty-mesh starting values. Random meshes, including -0, infinity and NaN
 * positions, compare both VertexNormalBuilder forms and the radius against the plain reference
 * functions.
 */
#include "scene/mesh/MeshMeasures.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <random>

#include "MatrixExpect.h"
#include "MeshFixtures.h"
#include "PlainMeshMeasures.h"

namespace {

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
    // Vertex 4 is used by no face but still gets a slot, one normal per vertex.
    ASSERT_EQ(mesh.normals.size(), 5u);
    // Vertex 0 sums (0,0,2) and (0,0,4) to (0,0,6), which normalises to (0,0,1). With the flag
    // set, the same sums give (0,0,-1).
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
    for (SubObject& mesh : model.subObjects) ComputeSubObjectBounds(mesh);
    ComputeModelBounds(model);
    ComputeCenterAndRadius(model);
    ExpectVectorNear(model.subObjects[0].boundsMin, Vector3{-1, 0, 0}, 1e-6f);
    ExpectVectorNear(model.subObjects[0].boundsMax, Vector3{1, 2, 0}, 1e-6f);
    ExpectVectorNear(model.boundsMin, Vector3{-1, -2, 0}, 1e-6f);
    ExpectVectorNear(model.boundsMax, Vector3{3, 2, 4}, 1e-6f);
    // The centre (1,0,1) is the midpoint of (-1,-2,0) and (3,2,4). The radius to (3,-2,4) is the
    // length of (2,-2,3), which is sqrt(4+4+9) = sqrt(17).
    ExpectVectorNear(model.center, Vector3{1, 0, 1}, 1e-6f);
    EXPECT_NEAR(model.radius, 4.1231056f, 1e-5f);  // sqrt(17), to (3, -2, 4)
}

TEST(MeshMeasures, EmptyMeshesKeepTheStartingBoundsAndAZeroCentre) {
    ModelData model;
    model.subObjects.resize(1);
    ComputeSubObjectBounds(model.subObjects[0]);
    ComputeModelBounds(model);
    ComputeCenterAndRadius(model);
    // An empty mesh leaves min at 999999 and max at -999999 on every axis, an inverted box, yet
    // the centre and radius come out zero.
    ExpectVectorNear(model.subObjects[0].boundsMin, Vector3{999999, 999999, 999999}, 1e-6f);
    ExpectVectorNear(model.boundsMax, Vector3{-999999, -999999, -999999}, 1e-6f);
    ExpectVectorNear(model.center, Vector3{0, 0, 0}, 1e-6f);
    EXPECT_EQ(model.radius, 0.0f);
}

// Random meshes of the kinds readers meet: whole-number grids that cancel
// exactly, spread-out floats, degenerate faces with a repeated corner, and
// positions of -0, infinity and NaN that a corrupt file can give.
struct RandomMesh {
    std::vector<Vector3> vertices;
    std::vector<Face> faces;
};

RandomMesh MakeRandomMesh(std::mt19937& random, int vertexCount, int faceCount, int kind) {
    std::uniform_int_distribution<int> grid(-3, 3), index(0, vertexCount - 1), pick(0, 15);
    std::uniform_real_distribution<float> spread(-1000.0f, 1000.0f);
    const float special[] = {-0.0f, std::numeric_limits<float>::infinity(), std::numeric_limits<float>::quiet_NaN(),
                             1e30f};
    RandomMesh mesh;
    for (int i = 0; i < vertexCount; ++i) {
        Vector3 v;
        // Kind 0 gives whole numbers from -3 to 3 and kind 1 gives spread floats. Kind 2 takes a
        // spread value when pick is non-zero (15 draws in 16); otherwise a second pick's low two
        // bits choose from special.
        for (float* c : {&v.x, &v.y, &v.z})
            *c = kind == 0 ? float(grid(random)) : kind == 1 || pick(random) ? spread(random) : special[pick(random) & 3];
        mesh.vertices.push_back(v);
    }
    for (int f = 0; f < faceCount; ++f) {
        Face face = Triangle(index(random), index(random), index(random));
        // About one face in 16 gets corner 2 equal to corner 0, a degenerate face.
        if (pick(random) == 0) face.vertexIndex[2] = face.vertexIndex[0];
        mesh.faces.push_back(face);
    }
    return mesh;
}

// One builder serves many meshes over the same faces, as for the key frames
// of an MD2 model; both of its forms give the plain rule's normals exactly.
TEST(MeshMeasures, VertexNormalsFollowThePlainRuleBitForBit) {
    std::mt19937 random(15);
    for (int kind = 0; kind < 3; ++kind) {
        for (bool negate : {false, true}) {
            SCOPED_TRACE(testing::Message() << "kind " << kind << ", negate " << negate);
            const RandomMesh first = MakeRandomMesh(random, 300, 500, kind);
            // The builder is made once from the first mesh's faces and vertex count. It is then
            // reused for four vertex sets: the first mesh's own and three fresh ones of the same
            // size.
            VertexNormalBuilder builder(first.faces, first.vertices.size(), negate);
            for (int frame = 0; frame < 4; ++frame) {
                const std::vector<Vector3> vertices =
                    frame == 0 ? first.vertices : MakeRandomMesh(random, 300, 0, kind).vertices;
                const std::vector<Vector3> expected = PlainVertexNormals(vertices, first.faces, negate);
                std::vector<Vector3> fast, portable;
                builder.Build(vertices, fast);
                builder.BuildPortable(vertices, portable);
                EXPECT_TRUE(SameVectors(fast, expected));
                EXPECT_TRUE(SameVectors(portable, expected));
            }
        }
    }
}

TEST(MeshMeasures, RadiusIsTheLargestPointDistance) {
    std::mt19937 random(16);
    for (int kind = 0; kind < 3; ++kind) {
        ModelData model;
        model.subObjects.resize(3);
        for (SubObject& mesh : model.subObjects) mesh.vertices = MakeRandomMesh(random, 101, 0, kind).vertices;
        ComputeCenterAndRadius(model);
        const float expected = PlainRadius(model);
        EXPECT_TRUE(SameFloat(model.radius, expected)) << model.radius << " " << expected;
    }
}

}  // namespace
