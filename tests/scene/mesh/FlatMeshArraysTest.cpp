/*
 * Checks that ExpandToFlatArrays unrolls an indexed mesh into per-corner arrays, one entry per
 * face corner in face order. Each entry copies the position and normal, and the texture coordinate
 * only for a textured object.
 */
#include "scene/mesh/FlatMeshArrays.h"

#include <gtest/gtest.h>

namespace {

SubObject Quad(bool textured) {
    SubObject object;
    object.vertices = {{0, 0, 0}, {1, 0, 0}, {1, 1, 0}, {0, 1, 0}};
    // Each normal's z is its vertex index plus one, so a flattened normal shows which vertex it
    // came from.
    object.normals = {{0, 0, 1}, {0, 0, 2}, {0, 0, 3}, {0, 0, 4}};
    object.texCoords = {{0, 0}, {1, 0}, {1, 1}, {0, 1}};
    object.faces.resize(2);
    int corners[2][3] = {{0, 1, 2}, {2, 3, 0}};
    for (int f = 0; f < 2; ++f)
        for (int c = 0; c < 3; ++c) object.faces[f].vertexIndex[c] = corners[f][c];
    object.hasTexture = textured;
    return object;
}

TEST(FlatMeshArrays, CornersInFaceOrder) {
    FlatMeshArrays flat = ExpandToFlatArrays(Quad(true));
    ASSERT_EQ(flat.positions.size(), 6u);
    ASSERT_EQ(flat.normals.size(), 6u);
    ASSERT_EQ(flat.texCoords.size(), 6u);
    // Faces (0,1,2) and (2,3,0) give six corners, with vertices 0 and 2 each appearing twice.
    const int expected[6] = {0, 1, 2, 2, 3, 0};
    for (int k = 0; k < 6; ++k) {
        EXPECT_EQ(flat.positions[k].x, Quad(true).vertices[expected[k]].x);
        EXPECT_EQ(flat.positions[k].y, Quad(true).vertices[expected[k]].y);
        EXPECT_EQ(flat.normals[k].z, static_cast<float>(expected[k] + 1));
        EXPECT_EQ(flat.texCoords[k].x, Quad(true).texCoords[expected[k]].x);
    }
}

TEST(FlatMeshArrays, UntexturedObjectHasNoCoordinateArray) {
    FlatMeshArrays flat = ExpandToFlatArrays(Quad(false));
    EXPECT_EQ(flat.positions.size(), 6u);
    EXPECT_TRUE(flat.texCoords.empty());
}

}  // namespace
