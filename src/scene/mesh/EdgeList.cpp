#include "scene/mesh/EdgeList.h"

#include <cstddef>
#include <utility>

namespace {

constexpr uint32_t kNoEntry = UINT32_MAX;
constexpr size_t kMinSlots = 64;

uint64_t UnorderedPair(uint32_t x, uint32_t y) {
    if (x > y) std::swap(x, y);
    return (static_cast<uint64_t>(x) << 32) | y;
}

// Fibonacci hashing: the top bits of the product spread neighbouring pairs,
// which is what meshes produce, over the whole table.
size_t HashSlot(uint64_t pair, int shift) {
    return static_cast<size_t>((pair * 0x9E3779B97F4A7C15ull) >> shift);
}

}  // namespace

uint32_t& EdgeList::SingleEntryOf(uint64_t pair) {
    // Keep the table at most half full so probe runs stay short.
    if ((static_cast<size_t>(slotsUsed_) + 1) * 2 > slots_.size()) Grow();
    size_t mask = slots_.size() - 1;
    for (size_t i = HashSlot(pair, hashShift_);; i = (i + 1) & mask) {
        Slot& slot = slots_[i];
        if (slot.generation != generation_) {
            slot = {pair, kNoEntry, generation_};
            ++slotsUsed_;
            return slot.singleEntry;
        }
        if (slot.pair == pair) return slot.singleEntry;
    }
}

void EdgeList::Grow() {
    std::vector<Slot> old;
    old.swap(slots_);
    size_t size = old.empty() ? kMinSlots : old.size() * 2;
    // Fresh slots carry generation 0, which no build uses.
    slots_.assign(size, Slot{});
    hashShift_ = 64;
    for (size_t s = size; s > 1; s >>= 1) --hashShift_;
    size_t mask = size - 1;
    for (const Slot& slot : old) {
        if (slot.generation != generation_) continue;
        size_t i = HashSlot(slot.pair, hashShift_);
        while (slots_[i].generation == generation_) i = (i + 1) & mask;
        slots_[i] = slot;
    }
}

void ClearEdges(EdgeList& list) {
    list.entries_.clear();
    list.openBelow_.clear();
    list.edgeCount_ = 0;
    list.slotsUsed_ = 0;
    if (++list.generation_ == 0) {
        // After 2^32 builds the stamps wrap: forget them all once.
        for (EdgeList::Slot& slot : list.slots_) slot.generation = 0;
        list.generation_ = 1;
    }
}

void AddEdge(EdgeList& list, uint32_t x, uint32_t y) {
    uint32_t& newest = list.SingleEntryOf(UnorderedPair(x, y));
    if (newest != kNoEntry && list.entries_[newest].a == y && list.entries_[newest].b == x) {
        // A face beside the one that added it walks it back: an inner edge.
        list.entries_[newest].single = false;
        newest = list.openBelow_[newest];
        return;
    }
    list.openBelow_.push_back(newest);
    newest = static_cast<uint32_t>(list.entries_.size());
    list.entries_.push_back({x, y, true});
    ++list.edgeCount_;
}

void AddTriangleEdges(EdgeList& list, uint32_t a, uint32_t b, uint32_t c) {
    AddEdge(list, a, b);
    AddEdge(list, b, c);
    AddEdge(list, c, a);
}

void AddFaceEdges(EdgeList& list, const Face& face) {
    AddTriangleEdges(list, static_cast<uint32_t>(face.vertexIndex[0]), static_cast<uint32_t>(face.vertexIndex[1]),
                     static_cast<uint32_t>(face.vertexIndex[2]));
}
