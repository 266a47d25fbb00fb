/*
 * Computes a picture's decoded byte count, refusing sides or totals past the shared limits, so
 * readers can size buffers from header fields before allocating.
 */
#include "formats/image/ImageLimits.h"

bool DecodedImageSize(uint32_t width, uint32_t height, uint32_t bytesPerPixel, size_t& bytes) {
    bytes = 0;
    if (width == 0 || height == 0 || width > kMaxImageSide || height > kMaxImageSide) return false;
    if (bytesPerPixel == 0 || bytesPerPixel > 16) return false;
    // At most 2^14 * 2^14 * 2^4 = 2^32: fits in 64 bits with room to spare.
    uint64_t total = uint64_t(width) * height * bytesPerPixel;
    if (total > kMaxDecodedBytes) return false;
    bytes = static_cast<size_t>(total);
    return true;
}
