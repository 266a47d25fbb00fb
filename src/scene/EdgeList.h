#pragma once
#include <cstdint>
#include <vector>

#include "scene/Edge.h"
#include "scene/Face.h"

// The edges of the lit faces of one shadow build. An edge added a second
// time, in either direction, cancels the single entry that holds it; a third
// time appends a fresh single entry. Cancelled entries stay in the list, so
// once every lit face has been added the silhouette is the single entries in
// list order, each walked as its first lit face walked it.
//
// The entry to cancel is found through a hash of the unordered vertex pair
// rather than by scanning the list. That gives the same answer as taking the
// first single entry with the same ends: an entry is only appended when no
// single one exists for its pair, so each pair has at most one single entry
// at any time, and that is the one the hash remembers.
//
// AddOrientedEdge is the same rule for meshes whose faces are turned
// toward the light one by one (an open mesh casting from both sides of its
// faces): only an edge walked the other way cancels, and edges walked the
// same way pile up, each a wall of its own, so the walls always close the
// volume however the faces meet.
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
    friend void AddOrientedEdge(EdgeList& list, uint32_t x, uint32_t y);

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
    // For each entry, the single entry of the same pair appended before it
    // and still single when it was appended (oriented edges only stack up).
    std::vector<uint32_t> openBelow_;
    uint32_t edgeCount_ = 0;
    std::vector<Slot> slots_;
    uint32_t slotsUsed_ = 0;
    uint32_t generation_ = 1;
    int hashShift_ = 64;
};

void ClearEdges(EdgeList& list);
// Cancels the single entry holding the edge {x, y}, or appends {x, y} as a
// new single entry when there is none.
void AddEdge(EdgeList& list, uint32_t x, uint32_t y);
// Cancels a single entry walked from y to x, or appends {x, y} as a new
// single entry.
void AddOrientedEdge(EdgeList& list, uint32_t x, uint32_t y);
// The three edges of a triangle in walking order: (i0, i1), (i1, i2), (i2, i0).
void AddFaceEdges(EdgeList& list, const Face& face);
