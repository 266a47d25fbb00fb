#include "writers/DdsWriter.h"

#include <algorithm>

#include "formats/io/ByteWriter.h"
#include "formats/io/FileData.h"

namespace {

constexpr uint32_t kHeaderSize = 124;
constexpr uint32_t kPixelFormatSize = 32;
constexpr uint32_t kFlagCaps = 0x1, kFlagHeight = 0x2, kFlagWidth = 0x4, kFlagPixelFormat = 0x1000;
constexpr uint32_t kFlagMipCount = 0x20000, kFlagLinearSize = 0x80000;
constexpr uint32_t kPixelFourCc = 0x4;
constexpr uint32_t kCapsComplex = 0x8, kCapsTexture = 0x1000, kCapsMipmap = 0x400000;

uint32_t FourCc(DxtFormat format) {
    const char* code = format == DxtFormat::Dxt1 ? "DXT1" : format == DxtFormat::Dxt3 ? "DXT3" : "DXT5";
    return static_cast<uint32_t>(code[0]) | static_cast<uint32_t>(code[1]) << 8 |
           static_cast<uint32_t>(code[2]) << 16 | static_cast<uint32_t>(code[3]) << 24;
}

uint32_t LevelCount(uint32_t width, uint32_t height) {
    uint32_t levels = 1;
    while (width > 1 || height > 1) {
        width = std::max(width / 2, 1u);
        height = std::max(height / 2, 1u);
        ++levels;
    }
    return levels;
}

} // namespace

RgbaImage DdsWriter::HalfSize(const RgbaImage& image) {
    RgbaImage half(std::max(image.width / 2, 1u), std::max(image.height / 2, 1u));
    for (uint32_t y = 0; y < half.height; ++y) {
        for (uint32_t x = 0; x < half.width; ++x) {
            const uint32_t x0 = std::min(2 * x, image.width - 1), x1 = std::min(2 * x + 1, image.width - 1);
            const uint32_t y0 = std::min(2 * y, image.height - 1), y1 = std::min(2 * y + 1, image.height - 1);
            for (int c = 0; c < 4; ++c) {
                const uint32_t sum = image.At(x0, y0)[c] + image.At(x1, y0)[c] + image.At(x0, y1)[c] + image.At(x1, y1)[c];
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
    const uint32_t levels = mipmaps ? LevelCount(image.width, image.height) : 1;

    ByteWriter out;
    out.U8('D');
    out.U8('D');
    out.U8('S');
    out.U8(' ');
    out.U32(kHeaderSize);
    out.U32(kFlagCaps | kFlagHeight | kFlagWidth | kFlagPixelFormat | kFlagMipCount | kFlagLinearSize);
    out.U32(image.height);
    out.U32(image.width);
    out.U32(static_cast<uint32_t>(DxtEncoder::EncodedSize(image.width, image.height, format)));
    out.U32(0); // depth
    out.U32(levels);
    out.Zeros(11 * 4);
    out.U32(kPixelFormatSize);
    out.U32(kPixelFourCc);
    out.U32(FourCc(format));
    out.Zeros(5 * 4); // bit count and masks: unused for compressed data
    out.U32(kCapsTexture | (levels > 1 ? kCapsComplex | kCapsMipmap : 0));
    out.Zeros(4 * 4); // caps 2 to 4, reserved

    RgbaImage level = image;
    for (uint32_t i = 0; i < levels; ++i) {
        out.Bytes(DxtEncoder::Encode(level, format));
        if (i + 1 < levels) level = HalfSize(level);
    }
    return out.Take();
}

bool DdsWriter::Write(const std::string& path, const RgbaImage& image, DxtFormat format, bool mipmaps) {
    const std::vector<uint8_t> bytes = Encode(image, format, mipmaps);
    return !bytes.empty() && WriteFileData(path, bytes);
}
