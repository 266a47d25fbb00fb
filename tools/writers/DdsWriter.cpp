/*
 * Writes the DDS header for DXT data, then encodes the picture level by level with DxtEncoder.
 * Each further level is made by HalfSize from the one before. Write saves only when Encode
 * returned bytes.
 */
#include "writers/DdsWriter.h"

#include <algorithm>

#include "formats/image/DdsFormat.h"
#include "formats/io/ByteWriter.h"
#include "formats/io/FileData.h"

namespace {

uint32_t FourCc(DxtFormat format) {
    // Any format other than Dxt1 or Dxt3 takes the '5' code.
    const char last = format == DxtFormat::Dxt1 ? '1' : format == DxtFormat::Dxt3 ? '3' : '5';
    return DdsFourCc('D', 'X', 'T', last);
}


} // namespace

RgbaImage DdsWriter::HalfSize(const RgbaImage& image) {
    RgbaImage half(std::max(image.width / 2, 1u), std::max(image.height / 2, 1u));
    for (uint32_t y = 0; y < half.height; ++y) {
        for (uint32_t x = 0; x < half.width; ++x) {
            // Clamping to the last column and row lets a 1-pixel-wide or 1-pixel-high source still
            // supply all four samples. A width of 1 gives x0 = x1 = 0.
            const uint32_t x0 = std::min(2 * x, image.width - 1), x1 = std::min(2 * x + 1, image.width - 1);
            const uint32_t y0 = std::min(2 * y, image.height - 1), y1 = std::min(2 * y + 1, image.height - 1);
            for (int c = 0; c < 4; ++c) {
                const uint32_t sum = image.At(x0, y0)[c] + image.At(x1, y0)[c] + image.At(x0, y1)[c] + image.At(x1, y1)[c];
                // Adding 2 rounds to the nearest value. Samples 1, 1, 2, 2 sum to 6 and give 8 / 4
                // = 2.
                half.At(x, y)[c] = static_cast<uint8_t>((sum + 2) / 4);
            }
        }
    }
    return half;
}

std::vector<uint8_t> DdsWriter::Encode(const RgbaImage& image, DxtFormat format, bool mipmaps) {
    if (image.width == 0 || image.height == 0 || image.width > kMaxSide || image.height > kMaxSide ||
        image.pixels.size() != static_cast<size_t>(image.width) * image.height * 4)
        return {};
    // The level count comes from DdsFullChainLength; without mipmaps only level 0 is written.
    const uint32_t levels = mipmaps ? DdsFullChainLength(image.width, image.height) : 1;

    ByteWriter out;
    out.U32(kDdsMagic);
    out.U32(kDdsHeaderSize);
    out.U32(kDdsFlagCaps | kDdsFlagHeight | kDdsFlagWidth | kDdsFlagPixelFormat | kDdsFlagMipCount |
            kDdsFlagLinearSize);
    out.U32(image.height);
    out.U32(image.width);
    // The linear-size field holds the compressed size of level 0 only.
    out.U32(static_cast<uint32_t>(DxtEncoder::EncodedSize(image.width, image.height, format)));
    out.U32(0); // depth
    out.U32(levels);
    // These are the header's eleven reserved words.
    out.Zeros(11 * 4);
    out.U32(kDdsPixelFormatSize);
    out.U32(kDdsPixelFourCc);
    out.U32(FourCc(format));
    out.Zeros(5 * 4); // bit count and masks: unused for compressed data
    // The complex and mipmap caps are set only when the file holds more than one level.
    out.U32(kDdsCapsTexture | (levels > 1 ? kDdsCapsComplex | kDdsCapsMipmap : 0));
    out.Zeros(4 * 4); // caps 2 to 4, reserved

    RgbaImage level = image;
    for (uint32_t i = 0; i < levels; ++i) {
        out.Bytes(DxtEncoder::Encode(level, format));
        // The last level is not halved, since no later level would use the result.
        if (i + 1 < levels) level = HalfSize(level);
    }
    return out.Take();
}

bool DdsWriter::Write(const std::string& path, const RgbaImage& image, DxtFormat format, bool mipmaps) {
    const std::vector<uint8_t> bytes = Encode(image, format, mipmaps);
    return !bytes.empty() && WriteFileData(path, bytes);
}
