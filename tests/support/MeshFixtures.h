#pragma once
#include <cstdint>
#include <utility>
#include <vector>

#include "scene/mesh/Face.h"
#include "scene/mesh/SubObject.h"

// A face over three vertex indices, the rest of its fields left default.
inline Face Triangle(int a, int b, int c) {
    Face f;
    f.vertexIndex[0] = a;
    f.vertexIndex[1] = b;
    f.vertexIndex[2] = c;
    return f;
}

#include "scene/shadow/ShadowLight.h"

// A point light at light over receivers spread far round it.
inline ShadowScene PointShadowScene(Vector3 light, Box receivers = Box({-500, -500, -500}, {500, 500, 500})) {
    ShadowScene scene;
    const float position[4] = {light.x, light.y, light.z, 1.0f};
    scene.light = MakeShadowLight(position);
    scene.receivers = receivers;
    return scene;
}

// A sub-object of the corners and faces given, its counts filled in.
inline SubObject SubObjectOf(std::vector<Vector3> vertices, std::vector<Face> faces) {
    SubObject mesh;
    mesh.vertices = std::move(vertices);
    mesh.faces = std::move(faces);
    mesh.numVertices = static_cast<int32_t>(mesh.vertices.size());
    mesh.numFaces = static_cast<int32_t>(mesh.faces.size());
    return mesh;
}

// Adds a box with corners of its own, every face counter-clockwise seen from
// outside: closed, each edge shared by two faces. Without its top (+y)
// side it is an open box.
inline void AddBox(SubObject& mesh, Vector3 min, Vector3 max, bool withTop = true) {
    int base = static_cast<int>(mesh.vertices.size());
    for (int i = 0; i < 8; ++i)
        mesh.vertices.push_back({i & 1 ? max.x : min.x, i & 2 ? max.y : min.y, i & 4 ? max.z : min.z});
    const int quads[6][4] = {{0, 4, 6, 2}, {1, 3, 7, 5}, {0, 1, 5, 4}, {2, 6, 7, 3}, {0, 2, 3, 1}, {4, 5, 7, 6}};
    const int top = 3;
    for (int q = 0; q < 6; ++q) {
        if (!withTop && q == top) continue;
        mesh.faces.push_back(Triangle(base + quads[q][0], base + quads[q][1], base + quads[q][2]));
        mesh.faces.push_back(Triangle(base + quads[q][0], base + quads[q][2], base + quads[q][3]));
    }
    mesh.numVertices = static_cast<int32_t>(mesh.vertices.size());
    mesh.numFaces = static_cast<int32_t>(mesh.faces.size());
}
