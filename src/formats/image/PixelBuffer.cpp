#include "formats/image/PixelBuffer.h"

#if defined(__linux__)
#include <sys/mman.h>
#endif

namespace {

constexpr size_t kHugePage = size_t(2) << 20;

}  // namespace

void ReservePixels(std::vector<uint8_t>& pixels, size_t size) {
    pixels.clear();
    if (pixels.capacity() >= size) return;
    pixels.reserve(size);
#if defined(__linux__) && defined(MADV_HUGEPAGE)
    if (size >= 4 * kHugePage) {
        // The storage is untouched until the rows are written; only whole
        // huge pages inside it can be advised.
        const uintptr_t start = reinterpret_cast<uintptr_t>(pixels.data());
        const uintptr_t first = (start + kHugePage - 1) & ~(kHugePage - 1);
        const uintptr_t last = (start + size) & ~(kHugePage - 1);
        if (last > first) madvise(reinterpret_cast<void*>(first), last - first, MADV_HUGEPAGE);
    }
#endif
}
