#pragma once
#include <cstdint>
#include <vector>

#include "scene/mesh/Edge.h"
#include "scene/mesh/Face.h"

// The edge rule in its plainest form: scan the list from the back for the
// newest single entry with the same ends; cancel it if it runs the other
// way, or else append. Tests hold EdgeList to it and the benchmark measures
// against it.
inline void ListScanAddEdge(std::vector<Edge>& list, uint32_t x, uint32_t y) {
    for (auto e = list.rbegin(); e != list.rend(); ++e) {
        if (!e->single || !((e->a == x && e->b == y) || (e->a == y && e->b == x))) continue;
        if (e->a == y) {
            e->single = false;
            return;
        }
        break;
    }
    list.push_back({x, y, true});
}

inline void ListScanAddFaceEdges(std::vector<Edge>& list, const Face& face) {
    uint32_t i0 = static_cast<uint32_t>(face.vertexIndex[0]);
    uint32_t i1 = static_cast<uint32_t>(face.vertexIndex[1]);
    uint32_t i2 = static_cast<uint32_t>(face.vertexIndex[2]);
    ListScanAddEdge(list, i0, i1);
    ListScanAddEdge(list, i1, i2);
    ListScanAddEdge(list, i2, i0);
}
