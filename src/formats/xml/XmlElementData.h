#pragma once
#include <cstring>
#include <new>
#include <type_traits>

#include "formats/xml/XmlArena.h"
#include "formats/xml/XmlElement.h"

// The node behind an XmlElement handle. The node and everything it points at
// live in its tree's arena. `refCount` counts the handles on the node plus
// one while a parent holds it; the arena counts the handles on all its nodes
// and goes with the last. `order` lists children, texts and clear sections in
// document order as index * 4 + kind (attributes come first and are not
// listed).

// A growable array in the arena; growth leaves the old block to the arena.
template <typename T>
struct XmlArray {
    static_assert(std::is_trivially_copyable<T>::value, "arena arrays are moved with memcpy");

    T* items = nullptr;
    int count = 0;
    int capacity = 0;

    T& operator[](int i) { return items[i]; }
    const T& operator[](int i) const { return items[i]; }
    bool Has(int i) const { return i >= 0 && i < count; }

    void Reserve(XmlArena& arena, int wanted) {
        if (wanted <= capacity) return;
        int grown = capacity < 4 ? 4 : capacity * 2;
        if (grown < wanted) grown = wanted;
        T* bigger = arena.AllocateArray<T>(static_cast<size_t>(grown));
        if (count) std::memcpy(bigger, items, sizeof(T) * count);
        items = bigger;
        capacity = grown;
    }
    void Push(XmlArena& arena, const T& value) {
        if (count == capacity) Reserve(arena, count + 1);
        items[count++] = value;
    }
    void Insert(XmlArena& arena, int at, const T& value) {
        Reserve(arena, count + 1);
        std::memmove(items + at + 1, items + at, sizeof(T) * (count - at));
        items[at] = value;
        ++count;
    }
    void Erase(int at) {
        std::memmove(items + at, items + at + 1, sizeof(T) * (count - at - 1));
        --count;
    }
    // Replaces the contents with an exact-size copy of `source`.
    void Assign(XmlArena& arena, const T* source, int n) {
        items = n ? arena.AllocateArray<T>(static_cast<size_t>(n)) : nullptr;
        // Element by element: the usual handful is quicker than a library call.
        for (int i = 0; i < n; ++i) items[i] = source[i];
        count = capacity = n;
    }
};

struct XmlElementData {
    const char* name = nullptr;
    size_t nameLength = 0;
    bool declaration = false;
    XmlElementData* parent = nullptr;
    XmlArray<XmlElementData*> children;
    XmlArray<const char*> texts;
    XmlArray<XmlClearSection> clears;
    XmlArray<XmlAttribute> attributes;
    XmlArray<int> order;
    int refCount = 0;
    XmlArena* arena = nullptr;
};

inline int OrderEntry(int index, XmlContentKind kind) { return index * 4 + static_cast<int>(kind); }

// A node in `arena` that nothing holds yet, named with a copy of the
// `nameLength` bytes at `name` (no name when null), kept right behind it.
XmlElementData* NewElementData(XmlArena& arena, const char* name, size_t nameLength, bool declaration);
// Appends a new child; the parent holds its reference. The parser's: the
// child's name is the `nameLength` bytes at `name` where they stand, in the
// parser's copy of the text in the arena, and the parser terminates it once
// it has read past it. Inline: it runs for every element of a document.
inline XmlElementData* AppendChildData(XmlElementData& parent, const char* name, size_t nameLength,
                                       bool declaration) {
    XmlArena& arena = *parent.arena;
    auto* child = new (arena.Allocate(sizeof(XmlElementData))) XmlElementData;
    child->name = name;
    child->nameLength = nameLength;
    child->declaration = declaration;
    child->parent = &parent;
    child->refCount = 1;
    child->arena = &arena;
    parent.order.Push(arena, OrderEntry(parent.children.count, XmlContentKind::Child));
    parent.children.Push(arena, child);
    return child;
}
// Drops a parent's or a handle's reference. A node nothing holds any more
// lets go of its children, whose parent links are cleared.
void DropReference(XmlElementData* data);
