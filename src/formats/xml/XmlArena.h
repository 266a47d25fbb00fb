#pragma once
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <vector>

// Bump allocator behind one XML tree: every node, name, value, text and node
// array of the tree lives in its blocks, so parsing costs a few large
// allocations instead of several per element. Every handle on a node of the
// tree holds a reference; the blocks are freed when the last handle goes.
// Memory of deleted parts stays until then, which suits documents that are
// parsed, read and dropped.
class XmlArena {
public:
    XmlArena() = default;
    ~XmlArena();
    XmlArena(const XmlArena&) = delete;
    XmlArena& operator=(const XmlArena&) = delete;

    void AddRef() { ++refCount_; }
    int References() const { return refCount_; }

    // The parsed document's text, which the tree's names point into, and how
    // many bytes of its file came before it (a byte-order mark): enough to
    // tell where in the file an element stood.
    void KeepDocument(const char* text, size_t length) {
        document_ = reinterpret_cast<uintptr_t>(text);
        documentLength_ = length;
    }
    void SetDocumentStart(size_t start) { documentStart_ = start; }
    // The file offset of `p`, a pointer into the document's text; 0 for
    // anything else.
    size_t FileOffset(const char* p) const {
        const uintptr_t at = reinterpret_cast<uintptr_t>(p);
        if (!document_ || at < document_ || at - document_ >= documentLength_) return 0;
        return documentStart_ + (at - document_);
    }
    // Deletes the arena when the last reference goes.
    void Release() {
        if (--refCount_ == 0) delete this;
    }

    // Raw bytes aligned for any of the tree's records.
    void* Allocate(size_t size) {
        size_t pad = static_cast<size_t>(-reinterpret_cast<uintptr_t>(cursor_)) & (kAlignment - 1);
        if (size + pad > static_cast<size_t>(limit_ - cursor_)) {
            // New blocks come from malloc, already aligned for every record.
            cursor_ = NewBlock(size) + size;
            return cursor_ - size;
        }
        char* p = cursor_ + pad;
        cursor_ = p + size;
        return p;
    }
    template <typename T>
    T* AllocateArray(size_t count) {
        return static_cast<T*>(Allocate(count * sizeof(T)));
    }
    // Room for a string of up to `length` bytes and its terminator; the caller
    // may give back the unused tail with ShrinkLast.
    char* AllocateString(size_t length) {
        size_t size = length + 1;
        if (size > static_cast<size_t>(limit_ - cursor_)) NewBlock(size);
        char* p = cursor_;
        cursor_ += size;
        return p;
    }
    // Gives back the tail of the most recent allocation, which now ends at
    // `end`.
    void ShrinkLast(const char* end) { cursor_ = const_cast<char*>(end); }
    // A zero-terminated copy of `length` bytes.
    char* CopyString(const char* text, size_t length) {
        char* copy = AllocateString(length);
        CopyBytes(copy, text, length);
        copy[length] = '\0';
        return copy;
    }

    // memcpy without the call for the short names and values that make up
    // most of a document: overlapping moves cover 1 to 16 bytes, and nothing
    // outside [from, from + length) is read.
    static void CopyBytes(char* to, const char* from, size_t length) {
        if (length >= 8 && length <= 16) {
            uint64_t head, tail;
            std::memcpy(&head, from, 8);
            std::memcpy(&tail, from + length - 8, 8);
            std::memcpy(to, &head, 8);
            std::memcpy(to + length - 8, &tail, 8);
        } else if (length >= 4 && length < 8) {
            uint32_t head, tail;
            std::memcpy(&head, from, 4);
            std::memcpy(&tail, from + length - 4, 4);
            std::memcpy(to, &head, 4);
            std::memcpy(to + length - 4, &tail, 4);
        } else if (length > 0 && length < 4) {
            to[0] = from[0];
            to[length / 2] = from[length / 2];
            to[length - 1] = from[length - 1];
        } else if (length > 0) {
            std::memcpy(to, from, length);
        }
    }

private:
    static constexpr size_t kAlignment = alignof(std::max_align_t);

    // Starts a block of at least `size` bytes and answers its start.
    char* NewBlock(size_t size);

    struct Block {
        char* memory;
        size_t size;
    };
    std::vector<Block> blocks_;
    char* cursor_ = nullptr;
    char* limit_ = nullptr;
    size_t nextBlockSize_ = 16 * 1024;
    int refCount_ = 0;
    uintptr_t document_ = 0;
    size_t documentLength_ = 0;
    size_t documentStart_ = 0;
};
