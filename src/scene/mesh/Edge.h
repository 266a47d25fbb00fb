#pragma once
#include <cstdint>

// One entry of an EdgeList: an edge of a lit face, stored in the direction
// in which the first lit face that added it walked it.
struct Edge {
    uint32_t a = 0;
    uint32_t b = 0;
    // True while an odd number of lit faces have contributed the edge: a
    // silhouette edge.
    bool single = false;
};
