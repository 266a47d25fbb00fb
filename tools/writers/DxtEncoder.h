#pragma once
#include <cstddef>
#include <cstdint>
#include <vector>

#include "writers/RgbaImage.h"

enum class DxtFormat { Dxt1, Dxt3, Dxt5 };

// A small deterministic S3TC block compressor: per 4 x 4 block the colour
// end points are the darkest and brightest pixel (by luminance), each pixel
// takes the nearest of the four interpolated colours. DXT1 always uses the
// opaque four-colour mode; DXT3 stores 4-bit alpha, DXT5 interpolated alpha
// between the block's extremes. Blocks go row by row from the top; edge blocks
// of sizes that are not multiples of 4 repeat their last column and row.
class DxtEncoder {
public:
    static size_t BlockSize(DxtFormat format) { return format == DxtFormat::Dxt1 ? 8 : 16; }
    static size_t EncodedSize(uint32_t width, uint32_t height, DxtFormat format);
    static std::vector<uint8_t> Encode(const RgbaImage& image, DxtFormat format);
};
