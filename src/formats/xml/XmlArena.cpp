#include "formats/xml/XmlArena.h"

#include <cstdlib>
#include <new>

namespace {

constexpr size_t kMaxBlockSize = 4 * 1024 * 1024;

// Blocks of dropped trees, kept for the next tree made on the same thread:
// parsing one document after another then writes memory the process has
// touched already, instead of faulting in fresh pages that the allocator
// gave back to the system in between. At most kCachedBytes are kept.
class BlockCache {
public:
    static constexpr size_t kCachedBytes = 8 * 1024 * 1024;

    ~BlockCache() {
        for (const Entry& entry : entries_) std::free(entry.memory);
    }
    // The smallest kept block of at least `size` bytes; null when none.
    char* Take(size_t size, size_t* taken) {
        size_t best = entries_.size();
        for (size_t i = 0; i < entries_.size(); ++i)
            if (entries_[i].size >= size && (best == entries_.size() || entries_[i].size < entries_[best].size))
                best = i;
        if (best == entries_.size()) return nullptr;
        char* memory = entries_[best].memory;
        *taken = entries_[best].size;
        bytes_ -= *taken;
        entries_[best] = entries_.back();
        entries_.pop_back();
        return memory;
    }
    void Give(char* memory, size_t size) {
        if (bytes_ + size > kCachedBytes) {
            std::free(memory);
            return;
        }
        entries_.push_back({memory, size});
        bytes_ += size;
    }

private:
    struct Entry {
        char* memory;
        size_t size;
    };
    std::vector<Entry> entries_;
    size_t bytes_ = 0;
};

thread_local BlockCache blockCache;

}  // namespace

XmlArena::~XmlArena() {
    for (const Block& block : blocks_) blockCache.Give(block.memory, block.size);
}

char* XmlArena::NewBlock(size_t size) {
    size_t blockSize = size > nextBlockSize_ ? size : nextBlockSize_;
    if (nextBlockSize_ < kMaxBlockSize) nextBlockSize_ *= 2;
    char* block = blockCache.Take(blockSize, &blockSize);
    if (!block) block = static_cast<char*>(std::malloc(blockSize));
    if (!block) throw std::bad_alloc();
    blocks_.push_back({block, blockSize});
    cursor_ = block;
    limit_ = block + blockSize;
    return block;
}
