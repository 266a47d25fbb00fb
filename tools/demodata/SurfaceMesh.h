#pragma once
#include <array>
#include <cstdint>
#include <vector>

#include "scene/math/Vector2.h"
#include "scene/math/Vector3.h"

// An indexed triangle surface with its own texture coordinate list.
// Triangles are counter-clockwise seen from outside (the cross product of
// their first two edges points out); positions are shared between the
// triangles of a closed surface, texture coordinates may split at seams.
struct SurfaceMesh {
    struct Triangle {
        std::array<uint32_t, 3> vertex;
        std::array<uint32_t, 3> texCoord;
    };
    std::vector<Vector3> positions;
    std::vector<Vector2> texCoords; // u right, v up, 0..1 over the part's texture area
    std::vector<Triangle> triangles;
};
