#include "scene/shadow/ShadowCaster.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <initializer_list>
#include <map>
#include <utility>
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
    const int sides[6][4] = {{0, 4, 6, 2}, {1, 3, 7, 5}, {0, 1, 5, 4}, {2, 6, 7, 3}, {0, 2, 3, 1}, {4, 5, 7, 6}};
    for (const auto& side : sides) {
        int first = static_cast<int>(vertices.size());
        for (int corner : side)
            vertices.push_back({corner & 1 ? 1.0f : -1.0f, corner & 2 ? 1.0f : -1.0f, corner & 4 ? 1.0f : -1.0f});
        faces.push_back(Triangle(first, first + 1, first + 2));
        faces.push_back(Triangle(first, first + 2, first + 3));
    }
    ShadowCaster caster = StaticCaster(vertices, faces);
    EXPECT_TRUE(caster.IsClosed());
    EXPECT_EQ(caster.TriangleCount(), 12u);
    for (uint32_t index : caster.corners) EXPECT_LT(index, vertices.size());
}

TEST(ShadowCaster, OpenEdgesAreThoseOfASingleFace) {
    std::vector<Vector3> square = {{0, 0, 0}, {0, 0, 1}, {1, 0, 1}, {1, 0, 0}};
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
    auto meshCorners = [](const ShadowCaster& caster) {
        return std::vector<uint32_t>(caster.corners.begin(), caster.corners.begin() + 6);
    };
    EXPECT_EQ(meshCorners(MakeShadowCaster({&poseA, &poseB}, 4, faces)), (std::vector<uint32_t>{0, 1, 2, 1, 0, 3}));
    EXPECT_EQ(meshCorners(MakeShadowCaster({&poseA}, 4, faces)), (std::vector<uint32_t>{0, 1, 2, 1, 0, 2}));
}

TEST(ShadowCaster, FacesWeldedToNoAreaAreDropped) {
    std::vector<Vector3> vertices = {{0, 0, 0}, {1, 0, 0}, {1, 0, 0}, {0, 1, 0}};
    ShadowCaster caster = StaticCaster(vertices, {Triangle(0, 1, 2), Triangle(0, 1, 3)});
    // The one face left, and the fan closing its rim: the face turned round.
    EXPECT_EQ(caster.corners, (std::vector<uint32_t>{0, 1, 3, 0, 3, 1}));
}

namespace {

// Every edge of the caster's triangles is walked once each way.
void ExpectClosed(const ShadowCaster& caster) {
    std::map<std::pair<uint32_t, uint32_t>, int> walks;
    for (size_t t = 0; t < caster.corners.size(); t += 3)
        for (int k = 0; k < 3; ++k) {
            uint32_t a = caster.corners[t + k], b = caster.corners[t + (k + 1) % 3];
            walks[{std::min(a, b), std::max(a, b)}] += a < b ? 1 : -1;
        }
    for (const auto& walk : walks) EXPECT_EQ(walk.second, 0) << walk.first.first << "-" << walk.first.second;
}

// The cube's sides as quads of shared corners, counter-clockwise outside.
const int kSides[6][4] = {{0, 4, 6, 2}, {1, 3, 7, 5}, {0, 1, 5, 4}, {2, 6, 7, 3}, {0, 2, 3, 1}, {4, 5, 7, 6}};

std::vector<Vector3> CubeCorners() {
    std::vector<Vector3> v;
    for (int i = 0; i < 8; ++i) v.push_back({i & 1 ? 1.0f : -1.0f, i & 2 ? 1.0f : -1.0f, i & 4 ? 1.0f : -1.0f});
    return v;
}

std::vector<Face> CubeSides(std::initializer_list<int> sides) {
    std::vector<Face> faces;
    for (int s : sides) {
        faces.push_back(Triangle(kSides[s][0], kSides[s][1], kSides[s][2]));
        faces.push_back(Triangle(kSides[s][0], kSides[s][2], kSides[s][3]));
    }
    return faces;
}

}  // namespace

TEST(ShadowCaster, APartWithOneHoleIsClosedByAFan) {
    // A box without its lid: the rim is one loop of four open edges.
    ShadowCaster box = StaticCaster(CubeCorners(), CubeSides({0, 1, 2, 4, 5}));
    EXPECT_EQ(box.openEdges, 4u);
    EXPECT_EQ(box.TriangleCount(), 12u) << "ten faces and a lid of two";
    ExpectClosed(box);
    for (uint8_t both : box.twoSided) EXPECT_EQ(both, 0);
}

TEST(ShadowCaster, APartWithSeveralHolesCastsFromBothSides) {
    // A square pipe, open at both ends: light passes through it.
    ShadowCaster pipe = StaticCaster(CubeCorners(), CubeSides({0, 1, 4, 5}));
    EXPECT_EQ(pipe.openEdges, 8u);
    EXPECT_EQ(pipe.TriangleCount(), 8u) << "no fan";
    for (uint8_t both : pipe.twoSided) EXPECT_EQ(both, 1);

    // A closed cube beside it keeps its faces one-sided.
    std::vector<Vector3> corners = CubeCorners();
    for (const Vector3& p : CubeCorners()) corners.push_back({p.x + 5, p.y, p.z});
    std::vector<Face> faces = CubeSides({0, 1, 4, 5});
    for (Face f : CubeSides({0, 1, 2, 3, 4, 5})) {
        for (int& i : f.vertexIndex) i += 8;
        faces.push_back(f);
    }
    ShadowCaster both = StaticCaster(corners, faces);
    ASSERT_EQ(both.TriangleCount(), 20u);
    for (size_t t = 0; t < 20; ++t) EXPECT_EQ(both.twoSided[t], t < 8 ? 1 : 0) << t;
}

TEST(ShadowCaster, OpenEdgesMessageNamesTheFileAndTheCount) {
    EXPECT_EQ(OpenEdgesMessage("Data/a.md2", 48), "Open edges in Data/a.md2: 48 (its shadow volume is closed over them)");
}
