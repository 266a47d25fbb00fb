#include "formats/XmlArena.h"

#include <cstdint>
#include <cstdlib>
#include <new>

namespace {
constexpr size_t kAlignment = alignof(std::max_align_t);
constexpr size_t kMaxBlockSize = 4 * 1024 * 1024;
}  // namespace

XmlArena::~XmlArena() {
    for (char* block : blocks_) std::free(block);
}

char* XmlArena::NewBlock(size_t size) {
    size_t blockSize = size > nextBlockSize_ ? size : nextBlockSize_;
    if (nextBlockSize_ < kMaxBlockSize) nextBlockSize_ *= 2;
    char* block = static_cast<char*>(std::malloc(blockSize));
    if (!block) throw std::bad_alloc();
    blocks_.push_back(block);
    cursor_ = block;
    limit_ = block + blockSize;
    return block;
}

void* XmlArena::Allocate(size_t size) {
    uintptr_t at = (reinterpret_cast<uintptr_t>(cursor_) + kAlignment - 1) & ~(kAlignment - 1);
    char* p = reinterpret_cast<char*>(at);
    if (!cursor_ || size > static_cast<size_t>(limit_ - cursor_) ||
        size + (p - cursor_) > static_cast<size_t>(limit_ - cursor_)) {
        // malloc blocks are already aligned for every record.
        p = NewBlock(size);
    }
    cursor_ = p + size;
    return p;
}

char* XmlArena::AllocateString(size_t length) {
    size_t size = length + 1;
    if (!cursor_ || size > static_cast<size_t>(limit_ - cursor_)) NewBlock(size);
    char* p = cursor_;
    cursor_ += size;
    return p;
}

void XmlArena::ShrinkLast(const char* end) {
    // Only the newest allocation can give bytes back; end lies inside it.
    cursor_ = const_cast<char*>(end);
}
