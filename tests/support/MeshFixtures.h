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
