#include "scene/ShadowVolume.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <map>
#include <tuple>
#include <vector>

#include "MeshFixtures.h"
#include "formats/XmlModel.h"
#include "scene/ModelPlacement.h"
#include "scene/VectorMath.h"

namespace {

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

namespace {

XmlFace XmlPolygon(uint32_t a, uint32_t b, uint32_t c, uint32_t d = kXmlNoIndex) {
    XmlFace face;
    face.index[0] = a;
    face.index[1] = b;
    face.index[2] = c;
    face.index[3] = d;
    return face;
}

// One XML sub-object per entry of `objects`, each with its corners and
// faces; face normals as the model reader leaves them (from the first three
// corners).
XmlModel XmlMesh(const std::vector<std::pair<std::vector<Vector3>, std::vector<XmlFace>>>& objects) {
    XmlModel model;
    for (const auto& [corners, faces] : objects) {
        XmlSubObject object;
        for (Vector3 p : corners) {
            XmlVertex v;
            v.x = p.x;
            v.y = p.y;
            v.z = p.z;
            object.vertices.push_back(v);
        }
        object.faces = faces;
        for (XmlFace& face : object.faces) {
            Vector3 a = corners[face.index[0]];
            Vector3 n = CrossProduct(SubtractVectors(corners[face.index[1]], a), SubtractVectors(corners[face.index[2]], a));
            float length = VectorLength(n);
            face.normal = length != 0.0f ? DivideVector(n, length) : n;
        }
        object.numVertices = static_cast<uint32_t>(object.vertices.size());
        object.numFaces = static_cast<uint32_t>(object.faces.size());
        model.subObjects.push_back(object);
    }
    model.numSubObjects = static_cast<uint32_t>(model.subObjects.size());
    return model;
}

// A unit square quad and a triangle beside it in the y = 0 plane facing up,
// and a wall standing on the quad's far edge facing +z: a small open mesh
// with both face kinds and a shared edge.
XmlModel XmlStep() {
    return XmlMesh({{{{0, 0, 0}, {0, 0, 1}, {1, 0, 1}, {1, 0, 0}, {2, 0, 0}, {1, 1, 0}, {0, 1, 0}},
                     {XmlPolygon(0, 1, 2, 3), XmlPolygon(3, 2, 4), XmlPolygon(0, 3, 5, 6)}}});
}

// The position-only parallel extrusion: model normals, corners moved by the
// position alone, one direction from the last lit face. The placed builder
// must give exactly this for an unscaled, unturned model.
std::vector<Vector3> PositionOnlyWalls(const XmlModel& model, Vector3 light, Vector3 position) {
    const XmlSubObject& object = model.subObjects[0];
    auto corner = [&](uint32_t i) {
        return Vector3(object.vertices[i].x + position.x, object.vertices[i].y + position.y,
                       object.vertices[i].z + position.z);
    };
    EdgeList edges;
    Vector3 direction;
    for (const XmlFace& face : object.faces) {
        if (DotProduct(face.normal, light) < 0.1f) continue;
        direction = SubtractVectors(corner(face.index[0]), light);
        int n = face.index[3] == kXmlNoIndex ? 3 : 4;
        for (int i = 0; i < n; ++i) AddEdge(edges, face.index[i], face.index[(i + 1) % n]);
    }
    std::vector<Vector3> walls;
    for (const Edge& e : edges.Entries()) {
        if (!e.single) continue;
        Vector3 a = corner(e.a), b = corner(e.b);
        Vector3 farA(a.x + 1000 * direction.x, a.y + 1000 * direction.y, a.z + 1000 * direction.z);
        Vector3 farB(b.x + 1000 * direction.x, b.y + 1000 * direction.y, b.z + 1000 * direction.z);
        walls.insert(walls.end(), {a, b, farA, b, farB, farA});
    }
    return walls;
}

}  // namespace

TEST(ShadowVolume, XmlUnplacedModelGivesThePositionOnlyWalls) {
    const Vector3 lights[] = {{0.5f, 20, 0.5f}, {3, 4, 30}, {-10, 2, 5}, {0, -5, 0}};
    const Vector3 positions[] = {{0, 0, 0}, {4, -2, 7.5f}};
    XmlModel model = XmlStep();
    for (Vector3 light : lights) {
        for (Vector3 position : positions) {
            SCOPED_TRACE(::testing::Message() << "light " << light.x << " " << light.y << " " << light.z
                                              << ", position " << position.x);
            ShadowVolume volume;
            BuildFromXml(volume, model, light, position, kUnit, 0);
            std::vector<Vector3> expected = PositionOnlyWalls(model, light, position);
            ASSERT_EQ(volume.volumeVertexCount, expected.size());
            for (size_t i = 0; i < expected.size(); ++i) ExpectVector(expected[i], volume.volumeVertices[i], "corner");
        }
    }
}

TEST(ShadowVolume, XmlQuadAndTriangleShareOneExtrusionDirection) {
    XmlModel model = XmlStep();
    ShadowVolume volume;
    // High over the floor and a little behind the wall: the floor quad and
    // triangle are lit, the wall is not.
    Vector3 light(0.5f, 20, -0.5f);
    BuildFromXml(volume, model, light, kOrigin, kUnit, 0);
    // The quad's four edges and the triangle's three, less the shared one twice.
    ASSERT_EQ(volume.volumeVertexCount, 6u * 5);
    Vector3 direction = SubtractVectors({1, 0, 0}, light);  // the triangle's first corner
    ExpectVector(direction, volume.extrusionDir, "direction of the last lit face");
    for (uint32_t wall = 0; wall < 5; ++wall) {
        const Vector3* c = &volume.volumeVertices[6 * wall];
        ExpectVector({c[0].x + 1000 * direction.x, c[0].y + 1000 * direction.y, c[0].z + 1000 * direction.z}, c[2],
                     "A' along the one direction");
        ExpectVector({c[1].x + 1000 * direction.x, c[1].y + 1000 * direction.y, c[1].z + 1000 * direction.z}, c[4],
                     "B' along the one direction");
    }
    // The quad's edges in its walking order, its shared edge (2, 3) gone.
    const std::vector<Vector3>& w = volume.worldVertices;
    auto expectEdge = [&](uint32_t wall, uint32_t a, uint32_t b) {
        SCOPED_TRACE(::testing::Message() << "wall " << wall);
        ExpectVector(w[a], volume.volumeVertices[6 * wall], "A");
        ExpectVector(w[b], volume.volumeVertices[6 * wall + 1], "B");
    };
    expectEdge(0, 0, 1);
    expectEdge(1, 1, 2);
    expectEdge(2, 3, 0);
    expectEdge(3, 2, 4);
    expectEdge(4, 4, 3);
}

TEST(ShadowVolume, XmlWallsFollowTheWholePlacement) {
    XmlModel model = XmlStep();
    const Vector3 light(-30, 40, 10);
    const Vector3 position(5, 2, -3), scale(2, 0.5f, 3);
    const float angle = 90;
    // The same mesh with its corners placed by hand gives the same walls.
    TransformMatrix placement = PlacementMatrix(position, scale, angle);
    std::vector<Vector3> placedCorners;
    for (const XmlVertex& v : model.subObjects[0].vertices) {
        Vector3 p(v.x, v.y, v.z);
        placement.TransformPoint(p);
        placedCorners.push_back(p);
    }
    XmlModel placed = XmlMesh({{placedCorners, model.subObjects[0].faces}});

    ShadowVolume volume, reference;
    BuildFromXml(volume, model, light, position, scale, angle);
    BuildFromXml(reference, placed, light, kOrigin, kUnit, 0);
    ASSERT_GT(reference.volumeVertexCount, 0u);
    ASSERT_EQ(volume.volumeVertexCount, reference.volumeVertexCount);
    for (uint32_t i = 0; i < reference.volumeVertexCount; ++i)
        ExpectVector(reference.volumeVertices[i], volume.volumeVertices[i], "placed corner");
    // The model keeps the normals it is drawn with.
    ExpectVector({0, 1, 0}, model.subObjects[0].faces[0].normal, "model-space normal");

    // Turned half round, the wall facing +z faces -z: lit from -z only.
    ShadowVolume turned;
    BuildFromXml(turned, model, {0.5f, 0.5f, 30}, kOrigin, kUnit, 0);
    uint32_t facingLight = turned.volumeVertexCount;
    BuildFromXml(turned, model, {0.5f, 0.5f, 30}, kOrigin, kUnit, 180);
    EXPECT_LT(turned.volumeVertexCount, facingLight) << "the wall turned away from the light";
    BuildFromXml(turned, model, {0.5f, 0.5f, -30}, kOrigin, kUnit, 180);
    EXPECT_EQ(turned.volumeVertexCount, facingLight);
}

TEST(ShadowVolume, XmlMirroredModelKeepsItsWallWinding) {
    XmlModel model = XmlMesh({{{{0, 0, 0}, {0, 0, 1}, {1, 0, 0}}, {XmlPolygon(0, 1, 2)}}});
    ShadowVolume volume;
    Vector3 light(-0.2f, 10, 0.3f);
    BuildFromXml(volume, model, light, kOrigin, {-1, 1, 1}, 0);
    ASSERT_EQ(volume.volumeVertexCount, 18u) << "still faces the light above it";
    Vector3 p0(0, 0, 0), p1(0, 0, 1);
    ExpectVector(p1, volume.volumeVertices[0], "wall 0 runs from b");
    ExpectVector(p0, volume.volumeVertices[1], "to a");
}

TEST(ShadowVolume, XmlOnlyTheFirstSubObjectCastsAShadow) {
    const Vector3 light(0.5f, 20, 0.5f);
    std::vector<Vector3> floor = {{0, 0, 0}, {0, 0, 1}, {1, 0, 0}};
    XmlModel two = XmlMesh({{floor, {XmlPolygon(0, 1, 2)}}, {floor, {XmlPolygon(0, 1, 2)}}});
    ShadowVolume volume;
    BuildFromXml(volume, two, light, kOrigin, kUnit, 0);
    EXPECT_EQ(volume.volumeVertexCount, 18u);

    // An empty model, or one whose object has no faces, casts nothing; a
    // rebuild forgets the walls of the last one.
    BuildFromXml(volume, XmlModel(), light, kOrigin, kUnit, 0);
    EXPECT_EQ(volume.volumeVertexCount, 0u);
    EXPECT_TRUE(volume.volumeVertices.empty());
    BuildFromXml(volume, XmlMesh({{floor, {}}}), light, kOrigin, kUnit, 0);
    EXPECT_EQ(volume.volumeVertexCount, 0u);
}
