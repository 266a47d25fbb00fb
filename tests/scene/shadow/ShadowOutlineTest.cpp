#include "scene/shadow/ShadowOutline.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <filesystem>
#include <random>
#include <string>
#include <vector>

#include "ExternalTools.h"
#include "MeshFixtures.h"
#include "TorusMesh.h"
#include "formats/model/ImportMd2.h"
#include "scene/shadow/ShadowExtrusion.h"
#include "scene/shadow/ShadowVolume.h"

namespace {

// Worked in double precision, so that the checks do not add rounding of
// their own to what they check.
struct Point {
    double x, y, z;
};

Point ToPoint(Vector3 v) { return {v.x, v.y, v.z}; }
Point Minus(Point a, Point b) { return {a.x - b.x, a.y - b.y, a.z - b.z}; }
double Dot(Point a, Point b) { return a.x * b.x + a.y * b.y + a.z * b.z; }
Point Cross(Point a, Point b) { return {a.y * b.z - a.z * b.y, a.z * b.x - a.x * b.z, a.x * b.y - a.y * b.x}; }

// Where the segment from p to q passes through the triangle: 0 when it
// does not, else +1 or -1 by the side of the triangle it enters from (its
// back or its front).
int Crossing(Point p, Point q, Vector3 a3, Vector3 b3, Vector3 c3) {
    Point a = ToPoint(a3), d = Minus(q, p), e1 = Minus(ToPoint(b3), a), e2 = Minus(ToPoint(c3), a);
    Point h = Cross(d, e2);
    double det = Dot(e1, h);
    if (std::fabs(det) < 1e-14) return 0;
    Point s = Minus(p, a);
    double u = Dot(s, h) / det;
    if (u < 0.0 || u > 1.0) return 0;
    Point r = Cross(s, e1);
    double v = Dot(d, r) / det;
    if (v < 0.0 || u + v > 1.0) return 0;
    double t = Dot(e2, r) / det;
    if (t <= 0.0 || t >= 1.0) return 0;
    return Dot(Cross(e1, e2), d) < 0.0 ? 1 : -1;
}

// One placed mesh and its shadow from one light.
struct Scene {
    SubObject mesh;
    ShadowCaster caster;
    ShadowScene shadow;
    ShadowVolume volume;
};

void Build(Scene& scene) {
    scene.caster = MakeShadowCaster({&scene.mesh.vertices}, scene.mesh.vertices.size(), scene.mesh.faces);
    BuildFromPositions(scene.volume, scene.caster, scene.mesh.vertices.data(), scene.mesh.vertices.size(),
                       scene.shadow, Vector3(0, 0, 0), Vector3(1, 1, 1), 0.0f);
}

// The truth: a point is in shadow when the way to the light crosses a face
// that casts. For a directional light the way is long enough to leave the
// scene.
bool ShadowedInTruth(const Scene& scene, Point point) {
    const ShadowLight& light = scene.shadow.light;
    Point towardLight = ToPoint(light.position);
    if (light.directional) {
        towardLight = {point.x + 1e4 * towardLight.x, point.y + 1e4 * towardLight.y, point.z + 1e4 * towardLight.z};
    }
    const ShadowVolume& v = scene.volume;
    for (size_t t = 0; t < v.castingCorners.size(); t += 3)
        if (Crossing(towardLight, point, v.worldVertices[v.castingCorners[t]],
                     v.worldVertices[v.castingCorners[t + 1]], v.worldVertices[v.castingCorners[t + 2]]))
            return true;
    return false;
}

// What a depth-pass count of the walls makes of a point the eye sees.
int CountTo(const Vector3* corners, uint32_t count, Point eye, Point point) {
    int sum = 0;
    for (uint32_t i = 0; i < count; i += 3) sum += Crossing(eye, point, corners[i], corners[i + 1], corners[i + 2]);
    return sum;
}

// Whether the eye sees the point: no face of the mesh lies between.
bool Seen(const Scene& scene, Point eye, Point point) {
    for (const Face& face : scene.mesh.faces)
        if (Crossing(eye, point, scene.mesh.vertices[face.vertexIndex[0]], scene.mesh.vertices[face.vertexIndex[1]],
                     scene.mesh.vertices[face.vertexIndex[2]]))
            return false;
    return true;
}

struct Agreement {
    int seen = 0;
    int outlineWrong = 0;
    int fullWrong = 0;
};

// Points in a box round the caster and on a floor under it, and points just
// off its faces, each looked at from a few eyes outside the scene.
Agreement CompareWithTruth(const Scene& scene, double floorY, int samples) {
    const ShadowVolume& v = scene.volume;
    const Box& box = v.caster;
    double size = std::max({box.max.x - box.min.x, box.max.y - box.min.y, box.max.z - box.min.z});
    const Point centre = {0.5 * (box.min.x + box.max.x), 0.5 * (box.min.y + box.max.y), 0.5 * (box.min.z + box.max.z)};
    const Point eyes[] = {{centre.x + 3 * size, centre.y + 2 * size, centre.z + 4 * size},
                          {centre.x - 4 * size, centre.y + 1 * size, centre.z - 2 * size},
                          {centre.x + 1 * size, centre.y + 5 * size, centre.z - 3 * size}};
    std::mt19937 random(7);
    std::uniform_real_distribution<double> unit(0.0, 1.0);
    Agreement agreement;
    for (int i = 0; i < samples; ++i) {
        Point point;
        int kind = i % 3;
        if (kind == 0) {
            point = {centre.x + (unit(random) - 0.5) * 2 * size, centre.y + (unit(random) - 0.5) * 2 * size,
                     centre.z + (unit(random) - 0.5) * 2 * size};
        } else if (kind == 1) {
            point = {centre.x + (unit(random) - 0.5) * 6 * size, floorY, centre.z + (unit(random) - 0.5) * 6 * size};
        } else {
            const Face& face = scene.mesh.faces[random() % scene.mesh.faces.size()];
            Point a = ToPoint(scene.mesh.vertices[face.vertexIndex[0]]);
            Point b = ToPoint(scene.mesh.vertices[face.vertexIndex[1]]);
            Point c = ToPoint(scene.mesh.vertices[face.vertexIndex[2]]);
            double r = unit(random), s = unit(random);
            if (r + s > 1.0) r = 1.0 - r, s = 1.0 - s;
            Point n = Cross(Minus(b, a), Minus(c, a));
            double length = std::sqrt(Dot(n, n));
            if (length == 0.0) continue;
            double off = (random() % 2 ? 1e-3 : -1e-3) * size / length;
            point = {a.x + r * (b.x - a.x) + s * (c.x - a.x) + off * n.x, a.y + r * (b.y - a.y) + s * (c.y - a.y) + off * n.y,
                     a.z + r * (b.z - a.z) + s * (c.z - a.z) + off * n.z};
        }
        // Shadows reach as far as the receivers.
        const Box& receivers = scene.shadow.receivers;
        if (point.x < receivers.min.x || point.y < receivers.min.y || point.z < receivers.min.z ||
            point.x > receivers.max.x || point.y > receivers.max.y || point.z > receivers.max.z)
            continue;
        const Point& eye = eyes[i % 3];
        if (!Seen(scene, eye, point)) continue;
        bool truth = ShadowedInTruth(scene, point);
        ++agreement.seen;
        agreement.outlineWrong +=
            (CountTo(v.outline.Corners(), v.outline.CornerCount(), eye, point) != 0) != truth;
        agreement.fullWrong += (CountTo(v.volumeVertices.data(), v.volumeVertexCount, eye, point) != 0) != truth;
    }
    return agreement;
}

void ExpectAgreesWithTruth(const Scene& scene, double floorY, int samples = 3000) {
    ASSERT_TRUE(scene.volume.outline.Built());
    Agreement agreement = CompareWithTruth(scene, floorY, samples);
    EXPECT_GT(agreement.seen, samples / 4);
    EXPECT_EQ(agreement.fullWrong, 0) << "the full walls disagree: the check itself is off";
    EXPECT_EQ(agreement.outlineWrong, 0) << "of " << agreement.seen << " points seen";
}

ShadowScene Lit(Vector3 xyz, float w) {
    ShadowScene scene;
    const float position[4] = {xyz.x, xyz.y, xyz.z, w};
    scene.light = MakeShadowLight(position);
    scene.receivers = Box({-60, -12, -60}, {60, 60, 60});
    return scene;
}

// A slab held over a wide block: the slab's shadow falls on the block, and
// past its edges on the floor below.
SubObject SlabOverBlock() {
    SubObject mesh;
    AddBox(mesh, {-2, 3, -1}, {2, 3.5f, 1});
    AddBox(mesh, {-6, -10, -5}, {6, 0, 5});
    return mesh;
}

TEST(ShadowOutline, ShadowsWhatTheFullWallsShadowWhereverTheEyeCanSee) {
    struct Case {
        std::string name;
        SubObject mesh;
        ShadowScene shadow;
    };
    TorusMesh torus = Torus(24, 12, 1.2f);
    std::vector<Vector3> tilted;
    for (Vector3 p : torus.vertices) tilted.push_back({p.x, 0.8f * p.y + 0.6f * p.z + 4, -0.6f * p.y + 0.8f * p.z});
    const Case cases[] = {
        {"slab over a block, point light", SlabOverBlock(), Lit({3, 20, 2}, 1)},
        {"slab over a block, directional light", SlabOverBlock(), Lit({0.3f, 1, 0.2f}, 0)},
        {"tilted torus, point light", SubObjectOf(tilted, torus.faces), Lit({-8, 15, 5}, 1)},
        {"tilted torus, low directional light", SubObjectOf(tilted, torus.faces), Lit({1, 0.4f, 0.3f}, 0)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Scene scene{c.mesh, {}, c.shadow, {}};
        Build(scene);
        ExpectAgreesWithTruth(scene, -11.0);
    }
}

TEST(ShadowOutline, CurtainsStopOnTheFaceBehind) {
    // Straight under a light far above, the slab's shadow falls wholly on
    // the block's top: no wall of the slab need reach past it.
    Scene scene{SlabOverBlock(), {}, Lit({0, 50, 0}, 1), {}};
    Build(scene);
    const ShadowOutline& outline = scene.volume.outline;
    ASSERT_TRUE(outline.Built());
    ASSERT_GT(outline.CornerCount(), 0u);
    int slabTriangles = 0;
    for (uint32_t i = 0; i < outline.CornerCount(); i += 3) {
        const Vector3* triangle = outline.Corners() + i;
        if (std::max({triangle[0].y, triangle[1].y, triangle[2].y}) < 2.0f) continue;
        ++slabTriangles;
        // Each corner lies on the slab or on the block's top.
        for (int k = 0; k < 3; ++k) {
            if (triangle[k].y >= 2.0f) continue;
            EXPECT_NEAR(triangle[k].y, 0.0f, 1e-4f) << "triangle " << i / 3 << " ends off the block's top";
        }
    }
    EXPECT_GE(slabTriangles, 4);
    ExpectAgreesWithTruth(scene, -11.0);
}

TEST(ShadowOutline, ModelFaultsCastOneShadow) {
    // A face repeated with corners of its own in the same places, and a face
    // wound the wrong way on the top: edges single twice over, and three
    // faces on an edge.
    SubObject doubled = SlabOverBlock();
    int base = static_cast<int>(doubled.vertices.size());
    for (int k = 0; k < 3; ++k) doubled.vertices.push_back(doubled.vertices[doubled.faces[6].vertexIndex[k]]);
    doubled.faces.push_back(Triangle(base, base + 1, base + 2));
    SubObject fin = SlabOverBlock();
    fin.vertices.push_back({0, 6, 0});
    const Face& top = fin.faces[6];
    fin.faces.push_back(Triangle(top.vertexIndex[0], top.vertexIndex[1], static_cast<int>(fin.vertices.size()) - 1));
    for (SubObject* mesh : {&doubled, &fin}) {
        mesh->numVertices = static_cast<int32_t>(mesh->vertices.size());
        mesh->numFaces = static_cast<int32_t>(mesh->faces.size());
        Scene scene{*mesh, {}, Lit({3, 20, 2}, 1), {}};
        Build(scene);
        ExpectAgreesWithTruth(scene, -11.0);
    }
}

TEST(ShadowOutline, ALightAmongTheCasterLeavesTheFullWalls) {
    Scene scene{SlabOverBlock(), {}, Lit({0, 1.5f, 0}, 1), {}};
    Build(scene);
    EXPECT_FALSE(scene.volume.outline.Built());
    EXPECT_EQ(scene.volume.outline.CornerCount(), 0u);
    EXPECT_GT(scene.volume.volumeVertexCount, 0u);
}

TEST(ShadowOutline, AnimatedFiguresFromAssimpsTestModels) {
    std::vector<std::filesystem::path> files = ThirdPartyFiles(".md2");
    if (files.empty()) GTEST_SKIP() << "assimp-testmodels is not installed";
    for (const std::filesystem::path& file : files) {
        Md2Loader loader;
        ModelData data;
        if (!ImportMd2(loader, data, file.string(), nullptr) || data.subObjects.empty()) continue;
        std::vector<const std::vector<Vector3>*> poses;
        for (const SubObject& frame : data.subObjects) poses.push_back(&frame.vertices);
        const SubObject& first = data.subObjects[0];
        for (size_t frame = 0; frame < data.subObjects.size(); frame += 37) {
            SCOPED_TRACE(file.filename().string() + " frame " + std::to_string(frame));
            Scene scene{SubObjectOf(data.subObjects[frame].vertices, first.faces), {}, Lit({-80, 120, 40}, 1), {}};
            scene.shadow.receivers = Box({-500, -30, -500}, {500, 60, 500});
            scene.caster = MakeShadowCaster(poses, first.vertices.size(), first.faces);
            BuildFromPositions(scene.volume, scene.caster, scene.mesh.vertices.data(), scene.mesh.vertices.size(),
                               scene.shadow, Vector3(0, 0, 0), Vector3(1, 1, 1), 0.0f);
            ExpectAgreesWithTruth(scene, scene.volume.caster.min.y - 1.0, 1500);
        }
    }
}

}  // namespace
