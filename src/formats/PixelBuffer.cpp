#include "formats/PixelBuffer.h"

#if defined(__linux__)
#include <sys/mman.h>
#endif

namespace {

constexpr size_t kHugePage = size_t(2) << 20;

}  // namespace

void ResizePixels(std::vector<uint8_t>& pixels, size_t size) {
    pixels.clear();
#if defined(__linux__) && defined(MADV_HUGEPAGE)
    if (pixels.capacity() < size && size >= 4 * kHugePage) {
        // The storage exists but is untouched until the resize below writes
        // it; only whole huge pages inside it can be advised.
        pixels.reserve(size);
        pixels.resize(1);
        const uintptr_t start = reinterpret_cast<uintptr_t>(pixels.data());
        const uintptr_t first = (start + kHugePage - 1) & ~(kHugePage - 1);
        const uintptr_t last = (start + size) & ~(kHugePage - 1);
        if (last > first) madvise(reinterpret_cast<void*>(first), last - first, MADV_HUGEPAGE);
    }
#endif
    pixels.resize(size);
}
