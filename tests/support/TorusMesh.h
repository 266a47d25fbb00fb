#pragma once
#include <cmath>
#include <cstdint>
#include <vector>

#include "scene/mesh/Face.h"
#include "scene/math/Angles.h"
#include "scene/math/Vector3.h"

// A torus of rings x segments quads, two triangles each: closed, every edge
// shared by exactly two faces, so lit regions have real interior edges.
// tubeRadius sets the tube's thickness; benchmarks vary it to animate.
struct TorusMesh {
    std::vector<Vector3> vertices;
    std::vector<Face> faces;
};

inline TorusMesh Torus(int rings, int segments, float tubeRadius = 1.0f) {
    TorusMesh mesh;
    const float pi = static_cast<float>(kPi);
    for (int r = 0; r < rings; ++r) {
        float u = 2 * pi * r / rings;
        for (int s = 0; s < segments; ++s) {
            float v = 2 * pi * s / segments;
            float d = 3.0f + tubeRadius * std::cos(v);
            mesh.vertices.push_back({d * std::cos(u), tubeRadius * std::sin(v), d * std::sin(u)});
        }
    }
    auto at = [&](int r, int s) { return (r % rings) * segments + (s % segments); };
    for (int r = 0; r < rings; ++r) {
        for (int s = 0; s < segments; ++s) {
            Face a, b;
            int quad[4] = {at(r, s), at(r + 1, s), at(r + 1, s + 1), at(r, s + 1)};
            a.vertexIndex[0] = quad[0], a.vertexIndex[1] = quad[1], a.vertexIndex[2] = quad[2];
            b.vertexIndex[0] = quad[0], b.vertexIndex[1] = quad[2], b.vertexIndex[2] = quad[3];
            mesh.faces.push_back(a);
            mesh.faces.push_back(b);
        }
    }
    return mesh;
}

// About the given number of triangles: 2 x rings x segments, segments = 2 x rings.
inline TorusMesh TorusOf(int64_t triangles, float tubeRadius = 1.0f) {
    int rings = static_cast<int>(std::lround(std::sqrt(static_cast<double>(triangles) / 4.0)));
    return Torus(rings, 2 * rings, tubeRadius);
}
