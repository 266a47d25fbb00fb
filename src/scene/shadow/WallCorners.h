#pragma once
#include <cstdint>
#include <vector>

#include "scene/math/Vector3.h"

// Shadow geometry is rebuilt every frame into the storage of the last build:
// a corner overwrites the entry at index, or is appended past the end, and
// the storage never shrinks.
inline void PutCorner(std::vector<Vector3>& corners, uint32_t& index, Vector3 corner) {
    if (index < corners.size())
        corners[index] = corner;
    else
        corners.push_back(corner);
    ++index;
}

// One wall from the edge a to b out to farA and farB, as the triangles
// (a, b, farA) and (b, farB, farA). Walked from a to b as the casting face
// walks the edge, its front faces into the shadow.
inline void PutWallCorners(std::vector<Vector3>& corners, uint32_t& index, Vector3 a, Vector3 b, Vector3 farA,
                           Vector3 farB) {
    for (Vector3 corner : {a, b, farA, b, farB, farA}) PutCorner(corners, index, corner);
}
