#include "demodata/SceneMeshes.h"

#include <cmath>
#include <functional>

#include "demodata/SurfaceBuilder.h"
#include "scene/math/Angles.h"

namespace {

// Appends a planar quad (corners counter-clockwise seen from its front) with
// texture coordinates proportional to its size.
void AddQuad(Model3dsObject& object, const Vector3 (&corner)[4], const Vector2 (&uv)[4]) {
    const uint16_t base = static_cast<uint16_t>(object.vertices.size());
    for (int i = 0; i < 4; ++i) {
        object.vertices.push_back(corner[i]);
        object.texCoords.push_back(uv[i]);
    }
    object.faces.push_back({base, static_cast<uint16_t>(base + 1), static_cast<uint16_t>(base + 2)});
    object.faces.push_back({base, static_cast<uint16_t>(base + 2), static_cast<uint16_t>(base + 3)});
}

// A quad on a plane of constant x, y or z, spanning [lo, hi] in the other two
// axes, facing the given direction (+1 or -1); the texture repeats every
// `tile` model units along each of the two axes, and u follows the second
// axis when uAlongSecond is set (so brick courses stay horizontal).
void AddAxisQuad(Model3dsObject& object, int axis, float at, float lo0, float hi0, float lo1, float hi1, int facing,
                 float tile0, float tile1, bool uAlongSecond = false) {
    auto point = [&](float a, float b) {
        return axis == 0 ? Vector3(at, a, b) : axis == 1 ? Vector3(b, at, a) : Vector3(a, b, at);
    };
    // (a, b) axes: x -> (y, z), y -> (z, x), z -> (x, y); a x b is the plane's + normal.
    Vector3 corner[4] = {point(lo0, lo1), point(hi0, lo1), point(hi0, hi1), point(lo0, hi1)};
    Vector2 uv[4] = {Vector2(lo0 / tile0, lo1 / tile1), Vector2(hi0 / tile0, lo1 / tile1),
                     Vector2(hi0 / tile0, hi1 / tile1), Vector2(lo0 / tile0, hi1 / tile1)};
    if (uAlongSecond) {
        for (Vector2& t : uv) t = Vector2(t.y, t.x);
    }
    if (facing < 0) {
        std::swap(corner[1], corner[3]);
        std::swap(uv[1], uv[3]);
    }
    AddQuad(object, corner, uv);
}

Model3dsObject ToObject(const char* name, const SurfaceMesh& mesh, const char* material) {
    Model3dsObject object;
    object.name = name;
    object.materialName = material;
    object.vertices = mesh.positions;
    object.texCoords = mesh.texCoords; // one per vertex: the tube has no seam
    for (const SurfaceMesh::Triangle& t : mesh.triangles)
        object.faces.push_back({static_cast<uint16_t>(t.vertex[0]), static_cast<uint16_t>(t.vertex[1]),
                                static_cast<uint16_t>(t.vertex[2])});
    return object;
}

} // namespace

Model3dsScene SceneMeshes::Cube(const char* textureFile) {
    Model3dsScene scene;
    scene.materials.push_back({"block", {200, 200, 210}, textureFile});
    Model3dsObject cube;
    cube.name = "kocka";
    cube.materialName = "block";
    for (int axis = 0; axis < 3; ++axis) {
        for (int facing : {1, -1}) AddAxisQuad(cube, axis, 0.5f * facing, -0.5f, 0.5f, -0.5f, 0.5f, facing, 1.0f, 1.0f);
    }
    // Map each face over the whole texture rather than by position.
    for (size_t i = 0; i < cube.texCoords.size(); ++i) {
        static const Vector2 kCorners[4] = {Vector2(0, 0), Vector2(1, 0), Vector2(1, 1), Vector2(0, 1)};
        cube.texCoords[i] = kCorners[i % 4];
    }
    scene.objects.push_back(cube);
    return scene;
}

Model3dsScene SceneMeshes::Surroundings(const char* floorTexture, const char* wallTexture) {
    // Model units: the demo scales x and z by 5 and y by 9.
    const float floorY = kFloorWorldY / kSurroundingsScaleY;
    const float stepY = (kFloorWorldY + 3.0f) / kSurroundingsScaleY;
    const float topY = 20.0f / kSurroundingsScaleY;
    const float back = -11.0f, stepEdge = -10.0f, front = 14.0f;
    const float tileXZ = 4.0f, tileY = 20.0f / kSurroundingsScaleY;

    Model3dsScene scene;
    scene.materials.push_back({"floor", {210, 200, 180}, floorTexture});
    scene.materials.push_back({"wall", {200, 170, 140}, wallTexture});

    Model3dsObject floor;
    floor.name = "floor";
    floor.materialName = "floor";
    AddAxisQuad(floor, 1, floorY, back, front, stepEdge, front, 1, tileXZ, tileXZ);   // floor: z, x
    AddAxisQuad(floor, 1, stepY, back, front, back, stepEdge, 1, tileXZ, tileXZ);     // step top
    AddAxisQuad(floor, 0, stepEdge, floorY, stepY, back, front, 1, tileY, tileXZ, true); // step riser: y, z
    // Stairs in the middle of the room, rising towards -x, where the figure's
    // and the rings' shadows run across treads and risers.
    const float stairsBack = -37.0f / 5.0f, stairsNear = 0.0f, stairsFar = 32.0f / 5.0f;
    float below = floorY;
    for (int k = 1; k <= 3; ++k) {
        const float top = (kFloorWorldY + 1.5f * k) / kSurroundingsScaleY;
        const float edge = (-28.0f - 3.0f * (k - 1)) / 5.0f;
        AddAxisQuad(floor, 1, top, stairsNear, stairsFar, stairsBack, edge, 1, tileXZ, tileXZ);      // tread
        AddAxisQuad(floor, 0, edge, below, top, stairsNear, stairsFar, 1, tileY, tileXZ, true);      // riser
        AddAxisQuad(floor, 2, stairsNear, stairsBack, edge, below, top, -1, tileXZ, tileY);          // near end
        AddAxisQuad(floor, 2, stairsFar, stairsBack, edge, below, top, 1, tileXZ, tileY);            // far end
        below = top;
    }
    scene.objects.push_back(floor);

    Model3dsObject walls;
    walls.name = "walls";
    walls.materialName = "wall";
    AddAxisQuad(walls, 0, back, stepY, topY, back, front, 1, tileY, tileXZ, true); // back wall, faces +x
    AddAxisQuad(walls, 2, back, back, front, floorY, topY, 1, tileXZ, tileY);      // side wall, faces +z
    scene.objects.push_back(walls);
    return scene;
}

Model3dsScene SceneMeshes::Rings(const char* textureFile) {
    constexpr float kMajor = 5.0f, kMinor = 2.9f, kTube = 0.7f;
    constexpr int kSteps = 40, kSides = 8;
    // Scaled by 2 the lowest point sits on the top of the block below, y -22.
    const float centreY = -11.0f + kMajor + kTube;

    Model3dsScene scene;
    scene.materials.push_back({"brass", {220, 180, 90}, textureFile});
    // Ellipse k lies in a coordinate plane with its long axis along the next
    // axis: (x, y), (y, z), (z, x).
    for (int k = 0; k < 3; ++k) {
        std::vector<Vector3> centre, normal;
        for (int i = 0; i < kSteps; ++i) {
            const double t = 2.0 * kPi * i / kSteps;
            const float p = static_cast<float>(kMajor * std::cos(t)), q = static_cast<float>(kMinor * std::sin(t));
            const float np = p / (kMajor * kMajor), nq = q / (kMinor * kMinor);
            const float nl = std::sqrt(np * np + nq * nq);
            float c[3] = {0, 0, 0}, n[3] = {0, 0, 0};
            c[k] = p;
            c[(k + 1) % 3] = q;
            n[k] = np / nl;
            n[(k + 1) % 3] = nq / nl;
            centre.emplace_back(c[0], c[1] + centreY, c[2]);
            normal.emplace_back(n[0], n[1], n[2]);
        }
        static const char* kNames[3] = {"ring1", "ring2", "ring3"};
        scene.objects.push_back(ToObject(kNames[k], SurfaceBuilder::Tube(centre, normal, kTube, kSides), "brass"));
    }
    return scene;
}
