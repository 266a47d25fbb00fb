#pragma once
#include <cstdint>
#include <vector>

#include "scene/mesh/Edge.h"
#include "scene/mesh/Face.h"

// The edges of the casting faces of one shadow build, each face wound to
// face the light. An edge walked the other way by a later face cancels the
// single entry that holds it: the edge lies inside the casting region. An
// edge walked the same way again does not cancel; it piles up as an entry
// of its own. What stays single is the boundary of the casting region as a
// chain of walked edges, so the walls built on it close the volume however
// the faces meet: on a well-made mesh every inner edge is walked once each
// way and cancels, and a mesh wound the wrong way somewhere or with three
// faces on an edge still gives a closed volume, never a leak. Cancelled
// entries stay in the list, so the silhouette is the single entries in list
// order.
//
// The entry to cancel is found through a hash of the unordered vertex pair
// rather than by scanning the list. The single entries of one pair all run
// the same way (a contrary one would have cancelled), and the hash keeps
// them as a stack, newest on top: the one cancelled is the newest single
// entry of the pair, as a scan from the back would find it.
//
// Storage survives ClearEdges, so a volume rebuilt every frame stops
// allocating once its list has reached its largest size.
class EdgeList {
public:
    const std::vector<Edge>& Entries() const { return entries_; }
    // Entries appended since the last ClearEdges.
    uint32_t EdgeCount() const { return edgeCount_; }

private:
    friend void ClearEdges(EdgeList& list);
    friend void AddEdge(EdgeList& list, uint32_t x, uint32_t y);

    // Open addressing with linear probing. A slot belongs to the current
    // build only when its generation matches, so clearing is one increment.
    struct Slot {
        uint64_t pair = 0;
        uint32_t singleEntry = 0;
        uint32_t generation = 0;
    };

    // The slot of an unordered pair, created empty when the pair is new.
    uint32_t& SingleEntryOf(uint64_t pair);
    void Grow();

    std::vector<Edge> entries_;
    // For each entry, the single entry of the same pair that was newest when
    // it was appended: the next one down the pair's stack.
    std::vector<uint32_t> openBelow_;
    uint32_t edgeCount_ = 0;
    std::vector<Slot> slots_;
    uint32_t slotsUsed_ = 0;
    uint32_t generation_ = 1;
    int hashShift_ = 64;
};

void ClearEdges(EdgeList& list);
// Cancels the newest single entry walked from y to x, or appends {x, y} as
// a new single entry when the pair has none running that way.
void AddEdge(EdgeList& list, uint32_t x, uint32_t y);
// The three edges of a triangle in walking order: (a, b), (b, c), (c, a).
void AddTriangleEdges(EdgeList& list, uint32_t a, uint32_t b, uint32_t c);
// The same for a face's three vertex indices.
void AddFaceEdges(EdgeList& list, const Face& face);
