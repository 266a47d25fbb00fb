/*
 * Tests MakeShadowCaster. It takes a list of pose vertex arrays, a vertex count and faces, and
 * welds vertices that sit at the same place in every pose. It gives three corner indices per kept
 * triangle and counts the open edges. Faces left with no area after welding are dropped. A cube
 * whose sides each have their own corners therefore comes out closed, while corners that meet in
 * only some poses stay apart.
 */
#include "scene/ShadowCaster.h"

#include <gtest/gtest.h>

#include <vector>

#include "MeshFixtures.h"

namespace {

ShadowCaster StaticCaster(const std::vector<Vector3>& vertices, const std::vector<Face>& faces) {
    return MakeShadowCaster({&vertices}, vertices.size(), faces);
}

}  // namespace

TEST(ShadowCaster, SeamCornersAreWeldedSoACubeWithFourCornersPerSideIsClosed) {
    // Every side has its own four corners, as a texture mapping leaves them.
    std::vector<Vector3> vertices;
    std::vector<Face> faces;
    // Each number picks cube corner x, y, z from bits 1, 2 and 4, each bit set meaning +1; corner
    // 6 is (-1, 1, 1).
    const int sides[6][4] = {{0, 4, 6, 2}, {1, 3, 7, 5}, {0, 1, 5, 4}, {2, 6, 7, 3}, {0, 2, 3, 1}, {4, 5, 7, 6}};
    for (const auto& side : sides) {
        // Each side appends its own four copies, 24 vertices in all, so only welding by position
        // can join the sides.
        int first = static_cast<int>(vertices.size());
        for (int corner : side)
            vertices.push_back({corner & 1 ? 1.0f : -1.0f, corner & 2 ? 1.0f : -1.0f, corner & 4 ? 1.0f : -1.0f});
        faces.push_back(Triangle(first, first + 1, first + 2));
        faces.push_back(Triangle(first, first + 2, first + 3));
    }
    ShadowCaster caster = StaticCaster(vertices, faces);
    EXPECT_TRUE(caster.IsClosed());
    EXPECT_EQ(caster.TriangleCount(), 12u);
    // Welded indices still point into the original vertex array.
    for (uint32_t index : caster.corners) EXPECT_LT(index, vertices.size());
}

TEST(ShadowCaster, OpenEdgesAreThoseOfASingleFace) {
    std::vector<Vector3> square = {{0, 0, 0}, {0, 0, 1}, {1, 0, 1}, {1, 0, 0}};
    // One triangle leaves its three edges open; two triangles sharing a diagonal leave the
    // square's four; no faces leave none.
    EXPECT_EQ(StaticCaster(square, {Triangle(0, 1, 2)}).openEdges, 3u);
    EXPECT_EQ(StaticCaster(square, {Triangle(0, 1, 2), Triangle(0, 2, 3)}).openEdges, 4u);
    EXPECT_EQ(StaticCaster(square, {}).openEdges, 0u);
}

TEST(ShadowCaster, CornersMeetingInOnlySomePosesStayApart) {
    // Corners 2 and 3 meet in the first pose but not in the second: a
    // figure whose hand touches its hip in one key frame.
    std::vector<Vector3> poseA = {{0, 0, 0}, {1, 0, 0}, {0, 1, 0}, {0, 1, 0}};
    std::vector<Vector3> poseB = {{0, 0, 0}, {1, 0, 0}, {0, 1, 0}, {0, 2, 0}};
    std::vector<Face> faces = {Triangle(0, 1, 2), Triangle(1, 0, 3)};
    ShadowCaster apart = MakeShadowCaster({&poseA, &poseB}, 4, faces);
    // In the second pose vertex 3 is away from vertex 2, so the second triangle keeps 3; with the
    // first pose alone, 3 is welded to 2.
    EXPECT_EQ(apart.corners, (std::vector<uint32_t>{0, 1, 2, 1, 0, 3}));
    ShadowCaster welded = MakeShadowCaster({&poseA}, 4, faces);
    EXPECT_EQ(welded.corners, (std::vector<uint32_t>{0, 1, 2, 1, 0, 2}));
}

TEST(ShadowCaster, FacesWeldedToNoAreaAreDropped) {
    std::vector<Vector3> vertices = {{0, 0, 0}, {1, 0, 0}, {1, 0, 0}, {0, 1, 0}};
    ShadowCaster caster = StaticCaster(vertices, {Triangle(0, 1, 2), Triangle(0, 1, 3)});
    // Vertices 1 and 2 share a place, so the first face welds to (0, 1, 1), has no area and is
    // dropped; only (0, 1, 3) remains.
    EXPECT_EQ(caster.corners, (std::vector<uint32_t>{0, 1, 3}));
}

TEST(ShadowCaster, OpenEdgesMessageNamesTheFileAndTheCount) {
    EXPECT_EQ(OpenEdgesMessage("Data/a.md2", 48),
              "Open edges in Data/a.md2: 48; its shadow is cast by both sides of its faces");
}
