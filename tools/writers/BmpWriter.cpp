/*
 * Turns an RgbaImage into a 24-bit BMP byte stream through ByteWriter, writing the fixed headers
 * first and then the pixel rows. Write touches the file only when Encode produced bytes.
 */
#include "writers/BmpWriter.h"

#include "formats/io/ByteWriter.h"
#include "formats/image/BmpFormat.h"
#include "formats/io/FileData.h"

namespace {

constexpr uint32_t kHeadersSize = kBmpFileHeaderSize + kBmpWindowsHeaderSize;
constexpr int32_t kPixelsPerMetre = 2835; // 72 dpi

} // namespace

std::vector<uint8_t> BmpWriter::Encode(const RgbaImage& image) {
    // The size check keeps the row loop from reading past a pixel buffer shorter than width ×
    // height × 4.
    if (image.width == 0 || image.height == 0 || image.width > kMaxSide || image.height > kMaxSide ||
        image.pixels.size() != static_cast<size_t>(image.width) * image.height * 4)
        return {};
    // Each row of 3-byte pixels is rounded up to a multiple of 4. A width of 5 gives 15 bytes, and
    // (15 + 3) & ~3 = 16.
    const uint32_t rowSize = (image.width * 3 + 3) & ~3u;
    const uint32_t dataSize = rowSize * image.height;

    ByteWriter out;
    out.U8('B');
    out.U8('M');
    out.U32(kHeadersSize + dataSize);
    out.U32(0);
    out.U32(kHeadersSize);
    out.U32(kBmpWindowsHeaderSize);
    out.S32(static_cast<int32_t>(image.width));
    out.S32(static_cast<int32_t>(image.height)); // positive: bottom row first
    out.U16(1);
    out.U16(24);
    out.U32(0); // no compression
    out.U32(dataSize);
    out.S32(kPixelsPerMetre);
    out.S32(kPixelsPerMetre);
    out.U32(0);
    out.U32(0);
    for (uint32_t row = 0; row < image.height; ++row) {
        // The positive height in the header means the first stored row is the bottom one, so rows
        // are read from y = height - 1 upward.
        const uint32_t y = image.height - 1 - row;
        for (uint32_t x = 0; x < image.width; ++x) {
            const uint8_t* p = image.At(x, y);
            // Alpha is dropped, and the first and third channels swap into BMP's B, G, R order.
            out.U8(p[2]);
            out.U8(p[1]);
            out.U8(p[0]);
        }
        out.Zeros(rowSize - image.width * 3);
    }
    return out.Take();
}

bool BmpWriter::Write(const std::string& path, const RgbaImage& image) {
    const std::vector<uint8_t> bytes = Encode(image);
    return !bytes.empty() && WriteFileData(path, bytes);
}
