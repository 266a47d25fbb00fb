#pragma once
#include <cstddef>
#include <cstring>
#include <vector>

// Bump allocator behind one XML tree: every name, value, text and node array
// of the tree lives in its blocks, so parsing costs a few large allocations
// instead of several per element. Every node holds a reference; the blocks are
// freed when the last node of the tree goes. Memory of deleted parts stays
// until then, which suits documents that are parsed, read and dropped.
class XmlArena {
public:
    XmlArena() = default;
    ~XmlArena();
    XmlArena(const XmlArena&) = delete;
    XmlArena& operator=(const XmlArena&) = delete;

    void AddRef() { ++refCount_; }
    // Deletes the arena when the last reference goes.
    void Release() {
        if (--refCount_ == 0) delete this;
    }

    // Raw bytes aligned for any of the tree's records.
    void* Allocate(size_t size);
    template <typename T>
    T* AllocateArray(size_t count) {
        return static_cast<T*>(Allocate(count * sizeof(T)));
    }
    // Room for a string of up to `length` bytes and its terminator; the caller
    // may give back the unused tail with ShrinkLast.
    char* AllocateString(size_t length);
    // Returns the tail of the most recent allocation, which now ends at `end`.
    void ShrinkLast(const char* end);
    // A zero-terminated copy of `length` bytes.
    char* CopyString(const char* text, size_t length) {
        char* copy = AllocateString(length);
        std::memcpy(copy, text, length);
        copy[length] = '\0';
        return copy;
    }

private:
    char* NewBlock(size_t size);

    std::vector<char*> blocks_;
    char* cursor_ = nullptr;
    char* limit_ = nullptr;
    size_t nextBlockSize_ = 16 * 1024;
    int refCount_ = 0;
};
