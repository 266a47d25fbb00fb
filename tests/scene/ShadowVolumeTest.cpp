#include "scene/ShadowVolume.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <map>
#include <tuple>
#include <vector>

#include "scene/VectorMath.h"

namespace {

Face Triangle(int a, int b, int c) {
    Face f;
    f.vertexIndex[0] = a;
    f.vertexIndex[1] = b;
    f.vertexIndex[2] = c;
    return f;
}

SubObject Mesh(std::vector<Vector3> vertices, std::vector<Face> faces) {
    SubObject mesh;
    mesh.vertices = std::move(vertices);
    mesh.faces = std::move(faces);
    mesh.numVertices = static_cast<int32_t>(mesh.vertices.size());
    mesh.numFaces = static_cast<int32_t>(mesh.faces.size());
    return mesh;
}

// A triangle in the y = 0 plane, counter-clockwise seen from above: its
// normal is +y.
SubObject FloorTriangle() {
    return Mesh({{0, 0, 0}, {0, 0, 1}, {1, 0, 0}}, {Triangle(0, 1, 2)});
}

// A cube with shared corners, every face counter-clockwise seen from
// outside: closed, each edge shared by two faces.
SubObject Cube() {
    std::vector<Vector3> v;
    for (int i = 0; i < 8; ++i) v.push_back({i & 1 ? 1.0f : -1.0f, i & 2 ? 1.0f : -1.0f, i & 4 ? 1.0f : -1.0f});
    const int quads[6][4] = {{0, 4, 6, 2}, {1, 3, 7, 5}, {0, 1, 5, 4}, {2, 6, 7, 3}, {0, 2, 3, 1}, {4, 5, 7, 6}};
    std::vector<Face> faces;
    for (const auto& q : quads) {
        faces.push_back(Triangle(q[0], q[1], q[2]));
        faces.push_back(Triangle(q[0], q[2], q[3]));
    }
    return Mesh(v, faces);
}

const Vector3 kOrigin(0, 0, 0);
const Vector3 kUnit(1, 1, 1);

// Far ends lie thousands of units out, so the tolerance grows with the value.
void ExpectVector(Vector3 expected, Vector3 actual, const char* what) {
    auto tolerance = [](float v) { return 1e-5f * std::max(1.0f, std::fabs(v)); };
    EXPECT_NEAR(expected.x, actual.x, tolerance(expected.x)) << what;
    EXPECT_NEAR(expected.y, actual.y, tolerance(expected.y)) << what;
    EXPECT_NEAR(expected.z, actual.z, tolerance(expected.z)) << what;
}

Vector3 FarEnd(Vector3 p, Vector3 light) {
    return {p.x + 1000 * (p.x - light.x), p.y + 1000 * (p.y - light.y), p.z + 1000 * (p.z - light.z)};
}

void ExpectWall(const ShadowVolume& volume, int wall, Vector3 a, Vector3 b, Vector3 light) {
    SCOPED_TRACE(::testing::Message() << "wall " << wall);
    const Vector3* c = &volume.volumeVertices[6 * wall];
    Vector3 farA = FarEnd(a, light), farB = FarEnd(b, light);
    ExpectVector(a, c[0], "A");
    ExpectVector(b, c[1], "B");
    ExpectVector(farA, c[2], "A'");
    ExpectVector(b, c[3], "B");
    ExpectVector(farB, c[4], "B'");
    ExpectVector(farA, c[5], "A'");
}

// The silhouette as (a, b) corner pairs, read back from the walls.
std::vector<std::pair<Vector3, Vector3>> Walls(const ShadowVolume& volume) {
    std::vector<std::pair<Vector3, Vector3>> walls;
    for (uint32_t i = 0; i < volume.volumeVertexCount; i += 6)
        walls.push_back({volume.volumeVertices[i], volume.volumeVertices[i + 1]});
    return walls;
}

}  // namespace

TEST(ShadowVolume, StartsEmptyAndUnbuilt) {
    ShadowVolume volume;
    EXPECT_EQ(volume.volumeVertexCount, 0u);
    EXPECT_TRUE(volume.volumeVertices.empty());
    EXPECT_TRUE(volume.firstBuild);
    EXPECT_EQ(volume.rebuildInterval, 1u);
    EXPECT_EQ(volume.rebuildCounter, 0u);
    EXPECT_EQ(volume.edges.EdgeCount(), 0u);
}

TEST(ShadowVolume, OneLitTriangleGivesThreeWallsInEdgeOrder) {
    SubObject mesh = FloorTriangle();
    ShadowVolume volume;
    Vector3 light(0.2f, 10, 0.3f);
    BuildFromSubObject(volume, mesh, light, kOrigin, kUnit, 0);
    ASSERT_EQ(volume.volumeVertexCount, 18u);
    const std::vector<Vector3>& v = mesh.vertices;
    ExpectWall(volume, 0, v[0], v[1], light);
    ExpectWall(volume, 1, v[1], v[2], light);
    ExpectWall(volume, 2, v[2], v[0], light);
    ExpectVector(SubtractVectors(v[0], light), volume.extrusionDir, "B - light of the last wall");
}

TEST(ShadowVolume, PlacementMovesTheWallCorners) {
    SubObject mesh = FloorTriangle();
    ShadowVolume volume;
    Vector3 light(0, 50, 0);
    // Scale 2, a quarter turn about Y (x becomes -z), then up by 3.
    BuildFromSubObject(volume, mesh, light, {0, 3, 0}, {2, 2, 2}, 90);
    ASSERT_EQ(volume.volumeVertexCount, 18u);
    EXPECT_NEAR(volume.volumeVertices[1].x, 2.0f, 1e-5f);   // (0, 0, 1) placed
    EXPECT_NEAR(volume.volumeVertices[1].y, 3.0f, 1e-5f);
    EXPECT_NEAR(volume.volumeVertices[1].z, 0.0f, 1e-5f);
    EXPECT_NEAR(volume.volumeVertices[6 + 1].z, -2.0f, 1e-5f);  // (1, 0, 0) placed
}

TEST(ShadowVolume, LitRegionContributesOnlyItsBoundary) {
    // A unit square of two triangles sharing the diagonal (0, 2).
    SubObject mesh = Mesh({{0, 0, 0}, {0, 0, 1}, {1, 0, 1}, {1, 0, 0}}, {Triangle(0, 1, 2), Triangle(0, 2, 3)});
    ShadowVolume volume;
    Vector3 light(0.5f, 20, 0.5f);
    BuildFromSubObject(volume, mesh, light, kOrigin, kUnit, 0);
    ASSERT_EQ(volume.volumeVertexCount, 24u);
    const std::vector<Vector3>& v = mesh.vertices;
    ExpectWall(volume, 0, v[0], v[1], light);
    ExpectWall(volume, 1, v[1], v[2], light);
    ExpectWall(volume, 2, v[2], v[3], light);
    ExpectWall(volume, 3, v[3], v[0], light);
}

TEST(ShadowVolume, ClosedMeshSilhouetteIsAClosedLoop) {
    // Seen from any light, every corner on a closed mesh's silhouette is as
    // often the start of a wall as its end.
    const Vector3 lights[] = {{40, 60, 25}, {0, 30, 0}, {-7, 2, 90}, {5, -40, -3}};
    for (Vector3 light : lights) {
        SCOPED_TRACE(::testing::Message() << light.x << " " << light.y << " " << light.z);
        SubObject cube = Cube();
        ShadowVolume volume;
        BuildFromSubObject(volume, cube, light, {3, 1, -2}, {2, 1, 3}, 30);
        ASSERT_GT(volume.volumeVertexCount, 0u);
        EXPECT_EQ(volume.volumeVertexCount % 6, 0u);
        std::map<std::tuple<float, float, float>, int> balance;
        for (const auto& wall : Walls(volume)) {
            ++balance[{wall.first.x, wall.first.y, wall.first.z}];
            --balance[{wall.second.x, wall.second.y, wall.second.z}];
        }
        for (const auto& corner : balance) EXPECT_EQ(corner.second, 0);
    }
}

TEST(ShadowVolume, NoFaceReachingTheThresholdGivesAnEmptyVolume) {
    struct Case {
        const char* name;
        Vector3 light;
    } cases[] = {
        {"light at the origin", {0, 0, 0}},
        {"light perpendicular to the normal", {50, 0, -20}},
        {"light below the face", {0, -10, 0}},
        {"just under the threshold", {0, 0.09f, 0}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        SubObject mesh = FloorTriangle();
        ShadowVolume volume;
        BuildFromSubObject(volume, mesh, c.light, kOrigin, kUnit, 0);
        EXPECT_EQ(volume.volumeVertexCount, 0u);
        EXPECT_EQ(volume.edges.EdgeCount(), 0u);
    }
}

TEST(ShadowVolume, StoredNormalsAreTestedStrictlyAboveTheThreshold) {
    SubObject mesh = FloorTriangle();
    ShadowVolume volume;
    // The normal is (0, 1, 0), so the dot product is exactly 0.1.
    Vector3 light(0, 0.1f, 0);
    BuildFromSubObject(volume, mesh, light, kOrigin, kUnit, 0);
    EXPECT_EQ(volume.volumeVertexCount, 18u) << "fresh normals: at least 0.1 is lit";
    EXPECT_FALSE(volume.firstBuild);
    BuildFromSubObject(volume, mesh, light, {5, 5, 5}, kUnit, 0);
    EXPECT_EQ(volume.volumeVertexCount, 0u) << "stored normals: only more than 0.1 is lit";
}

TEST(ShadowVolume, TurningOrScalingTheModelRecomputesItsNormals) {
    // A wall facing +x, lit by a light far along +x.
    SubObject mesh = Mesh({{0, 0, 0}, {0, 1, 0}, {0, 0, 1}}, {Triangle(0, 1, 2)});
    Vector3 light(100, 0.5f, 0.5f);
    ShadowVolume volume;
    BuildFromSubObject(volume, mesh, light, kOrigin, kUnit, 0);
    EXPECT_EQ(volume.volumeVertexCount, 18u);
    BuildFromSubObject(volume, mesh, light, kOrigin, kUnit, 180);
    EXPECT_EQ(volume.volumeVertexCount, 0u) << "turned away from the light";
    ExpectVector({-1, 0, 0}, mesh.faces[0].normal, "normal after the turn");

    // A sloped face whose normal an uneven scale tilts past the light.
    SubObject slope = Mesh({{0, 0, 0}, {0, 1, 1}, {1, 0, 0}}, {Triangle(0, 1, 2)});
    ShadowVolume slopeVolume;
    Vector3 sideLight(0, 5, 1);
    BuildFromSubObject(slopeVolume, slope, sideLight, kOrigin, kUnit, 0);
    EXPECT_EQ(slopeVolume.volumeVertexCount, 18u);
    BuildFromSubObject(slopeVolume, slope, sideLight, kOrigin, {1, 10, 1}, 0);
    EXPECT_EQ(slopeVolume.volumeVertexCount, 0u) << "stretched up, the face looks mostly along -z";
}

TEST(ShadowVolume, MirroredModelKeepsItsLitFacesAndWallWinding) {
    SubObject mesh = FloorTriangle();
    ShadowVolume volume;
    Vector3 light(-0.2f, 10, 0.3f);
    BuildFromSubObject(volume, mesh, light, kOrigin, {-1, 1, 1}, 0);
    ASSERT_EQ(volume.volumeVertexCount, 18u) << "still faces the light above it";
    ExpectVector({0, 1, 0}, mesh.faces[0].normal, "normal");
    // Mirrored in x the triangle runs clockwise seen from the light, so each
    // wall runs from the edge's b end to its a end.
    Vector3 p0(0, 0, 0), p1(0, 0, 1), p2(-1, 0, 0);
    ExpectWall(volume, 0, p1, p0, light);
    ExpectWall(volume, 1, p2, p1, light);
    ExpectWall(volume, 2, p0, p2, light);
}

namespace {

struct Frames {
    SubObject frame0, frameB;
};

// Key frame 0 has the floor triangle facing up; in key frame B its corners
// 1 and 2 have swapped places, so it faces down.
Frames FlippingTriangle() {
    Frames f;
    f.frame0 = FloorTriangle();
    f.frameB.vertices = {{0, 0, 0}, {1, 0, 0}, {0, 0, 1}};
    return f;
}

}  // namespace

TEST(ShadowVolume, KeyFramesBuildOnTheSecondCallAndEveryIntervalAfter) {
    Frames f = FlippingTriangle();
    ShadowVolume volume;
    Vector3 light(0.2f, 10, 0.3f);
    BuildFromFrames(volume, f.frame0, f.frame0, f.frame0, 0, light, kOrigin, kUnit, 0);
    EXPECT_EQ(volume.volumeVertexCount, 0u) << "the first call only counts";
    EXPECT_TRUE(volume.firstBuild);
    EXPECT_EQ(volume.rebuildCounter, 1u);
    BuildFromFrames(volume, f.frame0, f.frame0, f.frame0, 0, light, kOrigin, kUnit, 0);
    EXPECT_EQ(volume.volumeVertexCount, 18u);
    EXPECT_FALSE(volume.firstBuild);
    EXPECT_EQ(volume.rebuildCounter, 1u);
    ExpectWall(volume, 0, f.frame0.vertices[0], f.frame0.vertices[1], light);

    // Every second call: the one between keeps the old walls.
    volume.rebuildInterval = 2;
    BuildFromFrames(volume, f.frame0, f.frame0, f.frameB, 1, light, kOrigin, kUnit, 0);
    EXPECT_EQ(volume.volumeVertexCount, 18u);
    BuildFromFrames(volume, f.frame0, f.frame0, f.frameB, 1, light, kOrigin, kUnit, 0);
    EXPECT_EQ(volume.volumeVertexCount, 0u);
}

TEST(ShadowVolume, KeyFrameBuildFollowsThePoseBeingDrawn) {
    Frames f = FlippingTriangle();
    Vector3 light(0.2f, 10, 0.3f);
    struct Case {
        float t;
        uint32_t corners;
    } cases[] = {{0.0f, 18u}, {0.25f, 18u}, {0.75f, 0u}, {1.0f, 0u}};
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << "t = " << c.t);
        ShadowVolume volume;
        volume.rebuildCounter = volume.rebuildInterval;
        BuildFromFrames(volume, f.frame0, f.frame0, f.frameB, c.t, light, kOrigin, kUnit, 0);
        EXPECT_EQ(volume.volumeVertexCount, c.corners);
        if (c.corners) {
            // Corner 1 is a quarter of the way from (0, 0, 1) to (1, 0, 0).
            Vector3 blended(c.t, 0, 1 - c.t);
            ExpectVector(blended, volume.volumeVertices[1], "blended corner");
        }
    }
}

TEST(ShadowVolume, KeyFrameStorageKeepsItsLargestSize) {
    SubObject cube = Cube();
    ShadowVolume volume;
    volume.rebuildCounter = volume.rebuildInterval;
    BuildFromFrames(volume, cube, cube, cube, 0, {40, 60, 25}, kOrigin, kUnit, 0);
    uint32_t large = volume.volumeVertexCount;
    size_t stored = volume.volumeVertices.size();
    ASSERT_GT(large, 0u);
    EXPECT_EQ(stored, 6 * volume.edges.EdgeCount());
    // A light along one axis lights a single side: a smaller silhouette.
    BuildFromFrames(volume, cube, cube, cube, 0, {0, 60, 0}, kOrigin, kUnit, 0);
    EXPECT_EQ(volume.volumeVertexCount, 24u);
    EXPECT_EQ(volume.volumeVertices.size(), stored);
}
