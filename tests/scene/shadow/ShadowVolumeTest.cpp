#include "scene/shadow/ShadowVolume.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <map>
#include <random>
#include <tuple>
#include <vector>

#include "MeshFixtures.h"
#include "formats/model/XmlModel.h"
#include "scene/mesh/ModelPlacement.h"
#include "scene/math/VectorMath.h"

namespace {

ShadowCaster CasterOf(const SubObject& mesh) {
    return MakeShadowCaster({&mesh.vertices}, mesh.vertices.size(), mesh.faces);
}

// The mesh's faces as they are, read as part of a closed mesh: a face
// turned away from the light casts nothing.
ShadowCaster FrontOnly(const SubObject& mesh) {
    ShadowCaster caster;
    for (const Face& face : mesh.faces)
        for (int index : face.vertexIndex) caster.corners.push_back(static_cast<uint32_t>(index));
    caster.twoSided.assign(mesh.faces.size(), 0);
    return caster;
}

// A triangle in the y = 0 plane, counter-clockwise seen from above: its
// normal is +y. On its own it is an open mesh.
SubObject FloorTriangle() {
    return SubObjectOf({{0, 0, 0}, {0, 0, 1}, {1, 0, 0}}, {Triangle(0, 1, 2)});
}

// The cube from -1 to 1; without its top (+y) side an open box.
SubObject Cube(bool withTop = true) {
    SubObject mesh;
    AddBox(mesh, {-1, -1, -1}, {1, 1, 1}, withTop);
    return mesh;
}

const Vector3 kOrigin(0, 0, 0);
const Vector3 kUnit(1, 1, 1);
// Every receiver of these scenes: a floor at y = -20 and room above it.
const Box kRoom({-100, -20, -100}, {100, 100, 100});

// The room lit by a GL light position (x, y, z, w).
ShadowScene LitRoom(Vector3 xyz, float w) {
    ShadowScene scene;
    const float position[4] = {xyz.x, xyz.y, xyz.z, w};
    scene.light = MakeShadowLight(position);
    scene.receivers = kRoom;
    return scene;
}

ShadowScene PointScene(Vector3 light) { return LitRoom(light, 1.0f); }
ShadowScene DirectionalScene(Vector3 towardLight) { return LitRoom(towardLight, 0.0f); }

void ExpectVector(Vector3 expected, Vector3 actual, const char* what) {
    auto tolerance = [](float v) { return 1e-4f * std::max(1.0f, std::fabs(v)); };
    EXPECT_NEAR(expected.x, actual.x, tolerance(expected.x)) << what;
    EXPECT_NEAR(expected.y, actual.y, tolerance(expected.y)) << what;
    EXPECT_NEAR(expected.z, actual.z, tolerance(expected.z)) << what;
}

// far lies on the ray from a point light through corner, beyond the corner.
void ExpectOnRay(Vector3 light, Vector3 corner, Vector3 far) {
    Vector3 ray = SubtractVectors(corner, light), out = SubtractVectors(far, corner);
    Vector3 across = CrossProduct(ray, out);
    EXPECT_LT(VectorLength(across), 1e-3f * VectorLength(ray) * VectorLength(out) + 1e-4f) << "off the ray";
    EXPECT_GT(DotProduct(ray, out), 0.0f) << "towards the light";
}

void ExpectWall(const ShadowVolume& volume, int wall, Vector3 a, Vector3 b) {
    SCOPED_TRACE(::testing::Message() << "wall " << wall);
    const Vector3* c = &volume.volumeVertices[6 * wall];
    ExpectVector(a, c[0], "A");
    ExpectVector(b, c[1], "B");
    ExpectVector(b, c[3], "B");
    ExpectVector(c[2], c[5], "A' twice");
}

// Every triangle of walls and caps, as exact corners.
std::vector<std::array<Vector3, 3>> Triangles(const ShadowVolume& volume) {
    std::vector<std::array<Vector3, 3>> triangles;
    for (uint32_t i = 0; i < volume.volumeVertexCount; i += 3)
        triangles.push_back({volume.volumeVertices[i], volume.volumeVertices[i + 1], volume.volumeVertices[i + 2]});
    for (uint32_t i = 0; i < volume.capVertexCount; i += 3)
        triangles.push_back({volume.capVertices[i], volume.capVertices[i + 1], volume.capVertices[i + 2]});
    return triangles;
}

using Point = std::tuple<float, float, float>;
Point Key(Vector3 p) { return {p.x, p.y, p.z}; }

// Walls and caps close the volume: every edge is walked once each way
// (counting multiplicity), and the faces' fronts look inward, which makes
// the enclosed signed volume negative.
void ExpectClosedAndInward(const ShadowVolume& volume) {
    std::map<std::pair<Point, Point>, int> walks;
    double signedVolume = 0.0;
    for (const auto& t : Triangles(volume)) {
        for (int k = 0; k < 3; ++k) {
            Point p = Key(t[k]), q = Key(t[(k + 1) % 3]);
            if (p < q)
                ++walks[{p, q}];
            else
                --walks[{q, p}];
        }
        signedVolume += DotProduct(t[0], CrossProduct(t[1], t[2])) / 6.0;
    }
    int open = 0;
    for (const auto& walk : walks) open += walk.second != 0;
    EXPECT_EQ(open, 0) << "edges not closed";
    EXPECT_LT(signedVolume, 0.0) << "faces look outward";
}

}  // namespace

TEST(ShadowVolume, StartsEmptyAndUnbuilt) {
    ShadowVolume volume;
    EXPECT_EQ(volume.volumeVertexCount, 0u);
    EXPECT_EQ(volume.capVertexCount, 0u);
    EXPECT_TRUE(volume.volumeVertices.empty());
    EXPECT_TRUE(volume.firstBuild);
    EXPECT_EQ(volume.rebuildInterval, 1u);
    EXPECT_EQ(volume.rebuildCounter, 0u);
    EXPECT_EQ(volume.edges.EdgeCount(), 0u);
}

TEST(ShadowVolume, OneLitTriangleGivesThreeWallsEndingAtTheFloorAndTwoCaps) {
    SubObject mesh = FloorTriangle();
    ShadowVolume volume;
    Vector3 light(0.2f, 10, 0.3f);
    BuildFromSubObject(volume, CasterOf(mesh), mesh, PointScene(light), kOrigin, kUnit, 0);
    ASSERT_EQ(volume.volumeVertexCount, 18u);
    const std::vector<Vector3>& v = mesh.vertices;
    ExpectWall(volume, 0, v[0], v[1]);
    ExpectWall(volume, 1, v[1], v[2]);
    ExpectWall(volume, 2, v[2], v[0]);
    for (int wall = 0; wall < 3; ++wall) {
        const Vector3* c = &volume.volumeVertices[6 * wall];
        ExpectOnRay(light, c[0], c[2]);
        ExpectOnRay(light, c[1], c[4]);
        // The rays reach the bottom of the receivers first: the walls end
        // there, past the floor, and not a long way further.
        EXPECT_FLOAT_EQ(c[2].y, kRoom.min.y);
        EXPECT_FLOAT_EQ(c[4].y, kRoom.min.y);
    }
    ExpectVector(SubtractVectors(v[0], light), volume.extrusionDir, "away from the light at the last b end");

    // The near cap is the face run the other way round, to face into the
    // volume; the far cap is its corners carried out to the floor.
    ASSERT_EQ(volume.capVertexCount, 6u);
    ExpectVector(v[0], volume.capVertices[0], "near cap");
    ExpectVector(v[2], volume.capVertices[1], "near cap");
    ExpectVector(v[1], volume.capVertices[2], "near cap");
    for (int k = 0; k < 3; ++k) {
        ExpectOnRay(light, v[k], volume.capVertices[3 + k]);
        EXPECT_FLOAT_EQ(volume.capVertices[3 + k].y, kRoom.min.y);
    }
}

TEST(ShadowVolume, PlacementMovesTheWallCorners) {
    SubObject mesh = FloorTriangle();
    ShadowVolume volume;
    // Scale 2, a quarter turn about Y (x becomes -z), then up by 3.
    BuildFromSubObject(volume, CasterOf(mesh), mesh, PointScene({0, 50, 0}), {0, 3, 0}, {2, 2, 2}, 90);
    ASSERT_EQ(volume.volumeVertexCount, 18u);
    ExpectVector({2, 3, 0}, volume.volumeVertices[1], "(0, 0, 1) placed");
    ExpectVector({0, 3, -2}, volume.volumeVertices[6 + 1], "(1, 0, 0) placed");
    ExpectVector({0, 3, -2}, volume.caster.min, "placed box");
    ExpectVector({2, 3, 0}, volume.caster.max, "placed box");
}

TEST(ShadowVolume, LitRegionContributesOnlyItsBoundary) {
    // A unit square of two triangles sharing the diagonal (0, 2).
    SubObject mesh = SubObjectOf({{0, 0, 0}, {0, 0, 1}, {1, 0, 1}, {1, 0, 0}}, {Triangle(0, 1, 2), Triangle(0, 2, 3)});
    ShadowVolume volume;
    BuildFromSubObject(volume, CasterOf(mesh), mesh, PointScene({0.5f, 20, 0.5f}), kOrigin, kUnit, 0);
    ASSERT_EQ(volume.volumeVertexCount, 24u);
    const std::vector<Vector3>& v = mesh.vertices;
    ExpectWall(volume, 0, v[0], v[1]);
    ExpectWall(volume, 1, v[1], v[2]);
    ExpectWall(volume, 2, v[2], v[3]);
    ExpectWall(volume, 3, v[3], v[0]);
}

TEST(ShadowVolume, FacesCountAsLitByWhereTheLightReallyIs) {
    // A wall facing +x standing at x = 10. The light position's direction
    // alone would call it lit from (5, 0, 0), behind it, and unlit from
    // (-5, 0, 0) for a wall at x = -10, in front of it.
    SubObject wall = SubObjectOf({{10, -1, -1}, {10, 1, -1}, {10, 0, 1}}, {Triangle(0, 1, 2)});
    SubObject farWall = SubObjectOf({{-10, -1, -1}, {-10, 1, -1}, {-10, 0, 1}}, {Triangle(0, 1, 2)});
    struct Case {
        const char* name;
        const SubObject& mesh;
        ShadowScene scene;
        bool lit;
    } cases[] = {
        {"point light in front", wall, PointScene({20, 0, 0}), true},
        {"point light behind, on the position's side", wall, PointScene({5, 0, 0}), false},
        {"point light in front, against the position's side", farWall, PointScene({-5, 0, 0}), true},
        {"point light in the face's plane", wall, PointScene({10, 5, 0}), false},
        {"point light just in front", wall, PointScene({10.05f, 0, 0}), true},
        {"directional light shining onto it", farWall, DirectionalScene({1, 0.5f, 0}), true},
        {"directional light from behind", wall, DirectionalScene({-1, 0.5f, 0}), false},
        {"directional light grazing it", wall, DirectionalScene({0, 1, 0}), false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ShadowVolume volume;
        BuildFromSubObject(volume, FrontOnly(c.mesh), c.mesh, c.scene, kOrigin, kUnit, 0);
        EXPECT_EQ(volume.volumeVertexCount, c.lit ? 18u : 0u);
        EXPECT_EQ(volume.capVertexCount, c.lit ? 6u : 0u);
    }
}

TEST(ShadowVolume, DirectionalLightGivesParallelWalls) {
    SubObject cube = Cube();
    ShadowVolume volume;
    const Vector3 towardLight(3, 5, 1);
    BuildFromSubObject(volume, CasterOf(cube), cube, DirectionalScene(towardLight), {0, 10, 0}, {2, 2, 2}, 25);
    ASSERT_GT(volume.volumeVertexCount, 0u);
    for (uint32_t i = 0; i < volume.volumeVertexCount; i += 6) {
        const Vector3* c = &volume.volumeVertices[i];
        for (auto [near, far] : {std::pair{c[0], c[2]}, std::pair{c[1], c[4]}}) {
            Vector3 out = SubtractVectors(far, near);
            EXPECT_LT(VectorLength(CrossProduct(out, towardLight)), 1e-3f * VectorLength(out) * VectorLength(towardLight));
            EXPECT_LT(DotProduct(out, towardLight), 0.0f);
        }
    }
}

TEST(ShadowVolume, VolumesAreClosedAndLookInward) {
    struct Case {
        const char* name;
        SubObject mesh;
        Vector3 position, scale;
        float angle;
        ShadowScene scene;
    };
    std::vector<Case> cases = {
        {"cube, point light", Cube(), {3, 1, -2}, {2, 1, 3}, 30, PointScene({40, 60, 25})},
        {"cube, point light close by", Cube(), {0, 0, 0}, kUnit, 0, PointScene({0.5f, 1.5f, 0.2f})},
        {"cube, mirrored", Cube(), {0, 5, 0}, {-1, 1, 1}, 10, PointScene({-7, 20, 9})},
        {"cube, directional light", Cube(), {0, 5, 0}, {2, 2, 2}, 40, DirectionalScene({-3, 4, 2})},
        {"floor triangle lit from above", FloorTriangle(), kOrigin, kUnit, 0, PointScene({0.2f, 10, 0.3f})},
        {"floor triangle lit from below", FloorTriangle(), {0, 5, 0}, kUnit, 0, PointScene({0.2f, -10, 0.3f})},
        {"open box, light looking in", Cube(false), {0, 0, 0}, kUnit, 0, PointScene({0.3f, 6, -0.2f})},
        {"open box, light beside", Cube(false), {0, 0, 0}, kUnit, 0, PointScene({9, 2, 1})},
        {"open box, directional", Cube(false), {0, 0, 0}, kUnit, 0, DirectionalScene({1, 3, -2})},
    };
    for (Case& c : cases) {
        SCOPED_TRACE(c.name);
        ShadowVolume volume;
        BuildFromSubObject(volume, CasterOf(c.mesh), c.mesh, c.scene, c.position, c.scale, c.angle);
        ASSERT_GT(volume.volumeVertexCount, 0u);
        EXPECT_EQ(volume.volumeVertexCount % 6, 0u);
        EXPECT_EQ(volume.capVertexCount % 6, 0u);
        ExpectClosedAndInward(volume);
        // Everything the volume spans lies in its reach.
        for (const auto& t : Triangles(volume))
            for (const Vector3& p : t) EXPECT_TRUE(volume.reach.Contains(Box(p, p)));
    }
}

TEST(ShadowVolume, ClosedMeshSilhouetteIsAClosedLoop) {
    // Seen from any light, every corner on a closed mesh's silhouette is as
    // often the start of a wall as its end.
    const Vector3 lights[] = {{40, 60, 25}, {0, 30, 0}, {-7, 2, 90}, {5, -40, -3}};
    for (Vector3 light : lights) {
        SCOPED_TRACE(::testing::Message() << light.x << " " << light.y << " " << light.z);
        SubObject cube = Cube();
        ShadowVolume volume;
        BuildFromSubObject(volume, CasterOf(cube), cube, PointScene(light), {3, 1, -2}, {2, 1, 3}, 30);
        ASSERT_GT(volume.volumeVertexCount, 0u);
        std::map<Point, int> balance;
        for (uint32_t i = 0; i < volume.volumeVertexCount; i += 6) {
            ++balance[Key(volume.volumeVertices[i])];
            --balance[Key(volume.volumeVertices[i + 1])];
        }
        for (const auto& corner : balance) EXPECT_EQ(corner.second, 0);
    }
}

TEST(ShadowVolume, OpenMeshesCastWithTheirHolesClosedOrFromBothSides) {
    // An open box lit from straight above casts with its lid closed over
    // it; a pipe (open at both ends) lit from the side casts from both
    // sides of its faces. Read as a closed mesh, neither casts from there:
    // no outward face of theirs looks at the light.
    SubObject box = Cube(false);
    SubObject pipe = Cube(false);
    pipe.faces.erase(pipe.faces.begin() + 4, pipe.faces.begin() + 6);  // the bottom (-y) side too
    struct Case {
        const char* name;
        const SubObject& mesh;
        Vector3 light;
    } cases[] = {{"open box", box, {0, 30, 0}}, {"pipe", pipe, {0, 30, 0}}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ShadowVolume volume;
        BuildFromSubObject(volume, CasterOf(c.mesh), c.mesh, PointScene(c.light), kOrigin, kUnit, 0);
        EXPECT_GT(volume.volumeVertexCount, 0u);
        ExpectClosedAndInward(volume);
        BuildFromSubObject(volume, FrontOnly(c.mesh), c.mesh, PointScene(c.light), kOrigin, kUnit, 0);
        EXPECT_EQ(volume.volumeVertexCount, 0u);
    }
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
    ShadowCaster caster = FrontOnly(f.frame0);
    ShadowScene scene = PointScene({0.2f, 10, 0.3f});
    ShadowVolume volume;
    BuildFromFrames(volume, caster, f.frame0, f.frame0, 0, scene, kOrigin, kUnit, 0);
    EXPECT_EQ(volume.volumeVertexCount, 0u) << "the first call only counts";
    EXPECT_TRUE(volume.firstBuild);
    EXPECT_EQ(volume.rebuildCounter, 1u);
    BuildFromFrames(volume, caster, f.frame0, f.frame0, 0, scene, kOrigin, kUnit, 0);
    EXPECT_EQ(volume.volumeVertexCount, 18u);
    EXPECT_FALSE(volume.firstBuild);
    EXPECT_EQ(volume.rebuildCounter, 1u);
    ExpectWall(volume, 0, f.frame0.vertices[0], f.frame0.vertices[1]);

    // Every second call: the one between keeps the old walls.
    volume.rebuildInterval = 2;
    BuildFromFrames(volume, caster, f.frame0, f.frameB, 1, scene, kOrigin, kUnit, 0);
    EXPECT_EQ(volume.volumeVertexCount, 18u);
    BuildFromFrames(volume, caster, f.frame0, f.frameB, 1, scene, kOrigin, kUnit, 0);
    EXPECT_EQ(volume.volumeVertexCount, 0u);
}

TEST(ShadowVolume, KeyFrameBuildFollowsThePoseBeingDrawn) {
    Frames f = FlippingTriangle();
    ShadowCaster caster = FrontOnly(f.frame0);
    struct Case {
        float t;
        uint32_t corners;
    } cases[] = {{0.0f, 18u}, {0.25f, 18u}, {0.75f, 0u}, {1.0f, 0u}};
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << "t = " << c.t);
        ShadowVolume volume;
        volume.rebuildCounter = volume.rebuildInterval;
        BuildFromFrames(volume, caster, f.frame0, f.frameB, c.t, PointScene({0.2f, 10, 0.3f}), kOrigin, kUnit, 0);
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
    ShadowCaster caster = CasterOf(cube);
    ShadowVolume volume;
    volume.rebuildCounter = volume.rebuildInterval;
    BuildFromFrames(volume, caster, cube, cube, 0, PointScene({40, 60, 25}), kOrigin, kUnit, 0);
    ASSERT_GT(volume.volumeVertexCount, 0u);
    size_t stored = volume.volumeVertices.size();
    size_t storedCaps = volume.capVertices.size();
    EXPECT_EQ(stored, 6 * volume.edges.EdgeCount());
    // A light along one axis lights a single side: a smaller silhouette.
    BuildFromFrames(volume, caster, cube, cube, 0, PointScene({0, 60, 0}), kOrigin, kUnit, 0);
    EXPECT_EQ(volume.volumeVertexCount, 24u);
    EXPECT_EQ(volume.capVertexCount, 12u);
    EXPECT_EQ(volume.volumeVertices.size(), stored);
    EXPECT_EQ(volume.capVertices.size(), storedCaps);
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
            face.normal =
                UnitOrZero(TriangleNormal(corners[face.index[0]], corners[face.index[1]], corners[face.index[2]]));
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

// An XML model's shadow as its model kind builds it: the first sub-object's
// triangles, cast with the caster made from them.
ShadowCaster XmlCaster(const XmlModel& model) {
    XmlTriangles mesh = FirstSubObjectTriangles(model);
    return MakeShadowCaster({&mesh.positions}, mesh.positions.size(), mesh.corners.data(), mesh.corners.size() / 3);
}

void BuildXml(ShadowVolume& volume, const ShadowCaster& caster, const XmlModel& model, const ShadowScene& scene,
              Vector3 position, Vector3 scale, float angle) {
    XmlTriangles mesh = FirstSubObjectTriangles(model);
    BuildFromPositions(volume, caster, mesh.positions.data(), mesh.positions.size(), scene, position, scale, angle);
}

}  // namespace

TEST(ShadowVolume, XmlQuadsCastAsTwoTrianglesOfTheirFirstThreeAndLastCorners) {
    XmlModel model = XmlStep();
    ShadowCaster caster = XmlCaster(model);
    // The quad (0, 1, 2, 3) is (0, 1, 2) and (2, 3, 0); the wall likewise.
    // The mesh's one hole, round its rim, is closed by a fan from corner 0.
    const std::vector<uint32_t> expected = {0, 1, 2, 2, 3, 0, 3, 2, 4, 0, 3, 5, 5, 6, 0,
                                            0, 2, 1, 0, 4, 2, 0, 3, 4, 0, 5, 3, 0, 6, 5};
    EXPECT_EQ(caster.corners, expected);
    EXPECT_EQ(caster.openEdges, 7u);

    // High over the floor and a little behind the wall: the floor's quad
    // and triangle are lit, and the fan's two triangles behind the wall.
    ShadowVolume volume;
    BuildXml(volume, caster, model, PointScene({0.5f, 20, -0.5f}), kOrigin, kUnit, 0);
    ExpectClosedAndInward(volume);
    EXPECT_EQ(volume.capVertexCount, 2u * 3 * 5) << "three floor triangles and two of the fan";
}

TEST(ShadowVolume, XmlWallsFollowTheWholePlacement) {
    XmlModel model = XmlStep();
    const ShadowScene scene = PointScene({-30, 40, 10});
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
    BuildXml(volume, XmlCaster(model), model, scene, position, scale, angle);
    BuildXml(reference, XmlCaster(placed), placed, scene, kOrigin, kUnit, 0);
    ASSERT_GT(reference.volumeVertexCount, 0u);
    ASSERT_EQ(volume.volumeVertexCount, reference.volumeVertexCount);
    for (uint32_t i = 0; i < reference.volumeVertexCount; ++i)
        ExpectVector(reference.volumeVertices[i], volume.volumeVertices[i], "placed corner");
    // The model keeps the normals it is drawn with.
    ExpectVector({0, 1, 0}, model.subObjects[0].faces[0].normal, "model-space normal");
}

TEST(ShadowVolume, MirroredModelKeepsItsLitFacesAndTurnsItsWalls) {
    // Mirrored in x the triangle runs clockwise seen from the light above,
    // so the walls run round it the other way: (0, 2), (2, 1), (1, 0).
    const Vector3 light(-0.2f, 10, 0.3f);
    const Vector3 p0(0, 0, 0), p1(0, 0, 1), p2(-1, 0, 0);
    SubObject mesh = FloorTriangle();
    ShadowCaster caster = FrontOnly(mesh);
    ShadowVolume volume;
    BuildFromSubObject(volume, caster, mesh, PointScene(light), kOrigin, {-1, 1, 1}, 0);
    ASSERT_EQ(volume.volumeVertexCount, 18u) << "still faces the light above it";
    ExpectWall(volume, 0, p0, p2);
    ExpectWall(volume, 1, p2, p1);
    ExpectWall(volume, 2, p1, p0);

    XmlModel model = XmlMesh({{{{0, 0, 0}, {0, 0, 1}, {1, 0, 0}}, {XmlPolygon(0, 1, 2)}}});
    ShadowVolume xmlVolume;
    BuildXml(xmlVolume, FrontOnly(mesh), model, PointScene(light), kOrigin, {-1, 1, 1}, 0);
    ASSERT_EQ(xmlVolume.volumeVertexCount, 18u);
    ExpectWall(xmlVolume, 0, p0, p2);
}

TEST(ShadowVolume, XmlOnlyTheFirstSubObjectCastsAShadow) {
    const ShadowScene scene = PointScene({0.5f, 20, 0.5f});
    std::vector<Vector3> floor = {{0, 0, 0}, {0, 0, 1}, {1, 0, 0}};
    XmlModel two = XmlMesh({{floor, {XmlPolygon(0, 1, 2)}}, {floor, {XmlPolygon(0, 1, 2)}}});
    ShadowVolume volume;
    BuildXml(volume, XmlCaster(two), two, scene, kOrigin, kUnit, 0);
    EXPECT_EQ(volume.volumeVertexCount, 18u);

    // An empty model, or one whose object has no faces, casts nothing; a
    // rebuild forgets the walls of the last one.
    BuildXml(volume, XmlCaster(XmlModel()), XmlModel(), scene, kOrigin, kUnit, 0);
    EXPECT_EQ(volume.volumeVertexCount, 0u);
    EXPECT_EQ(volume.capVertexCount, 0u);
    XmlModel bare = XmlMesh({{floor, {}}});
    BuildXml(volume, XmlCaster(bare), bare, scene, kOrigin, kUnit, 0);
    EXPECT_EQ(volume.volumeVertexCount, 0u);
}
