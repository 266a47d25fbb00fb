/*
 * Frees all blocks on destruction; each new block doubles the next one's planned size up to 4 MB,
 * so large documents need few allocations.
 */
#include "formats/XmlArena.h"

#include <cstdlib>
#include <new>

namespace {
constexpr size_t kMaxBlockSize = 4 * 1024 * 1024;
}  // namespace

XmlArena::~XmlArena() {
    for (char* block : blocks_) std::free(block);
}

char* XmlArena::NewBlock(size_t size) {
    // A request larger than the planned size gets a block of exactly its size.
    size_t blockSize = size > nextBlockSize_ ? size : nextBlockSize_;
    if (nextBlockSize_ < kMaxBlockSize) nextBlockSize_ *= 2;
    char* block = static_cast<char*>(std::malloc(blockSize));
    if (!block) throw std::bad_alloc();
    blocks_.push_back(block);
    cursor_ = block;
    limit_ = block + blockSize;
    return block;
}
