#include "formats/image/BmpReader.h"

#include "formats/io/ByteReader.h"
#include "formats/image/BmpFormat.h"
#include "formats/image/ImageLimits.h"

namespace {

enum Compression : uint32_t { kRgb = 0, kRle8 = 1, kRle4 = 2 };

using Result = DecodeResult<BmpError>;

struct BmpInfo {
    uint32_t headerSize = 0;
    int64_t width = 0;
    int64_t height = 0;   // negative: rows stored top row first
    uint32_t bits = 0;
    uint32_t compression = kRgb;
    uint32_t coloursUsed = 0;
};

// Palette entries past those in the file stay black, so any index is safe.
struct Palette {
    uint8_t rgb[256 * 3] = {};

    void Put(uint8_t* pixel, unsigned index) const {
        pixel[0] = rgb[index * 3];
        pixel[1] = rgb[index * 3 + 1];
        pixel[2] = rgb[index * 3 + 2];
    }
};

// The file's header size tells an OS/2 file (12) from a Windows one (40 or
// more, the V4 and V5 headers extending the same first 40 bytes).
bool ReadInfo(ByteReader& in, BmpInfo& info) {
    info.headerSize = in.U32le();
    if (info.headerSize == kBmpOs2HeaderSize) {
        info.width = in.U16le();
        info.height = in.U16le();
        in.Skip(2);
        info.bits = in.U16le();
    } else if (info.headerSize >= kBmpWindowsHeaderSize) {
        info.width = in.S32le();
        info.height = in.S32le();
        in.Skip(2);
        info.bits = in.U16le();
        info.compression = in.U32le();
        in.Skip(12);
        info.coloursUsed = in.U32le();
    } else {
        return false;
    }
    return !in.Failed();
}

// B, G, R entries of 4 bytes (Windows) or 3 (OS/2) right after the header.
bool ReadPalette(const uint8_t* data, size_t size, const BmpInfo& info, Palette& palette) {
    uint32_t count = 1u << info.bits;
    if (info.coloursUsed > 0 && info.coloursUsed < count) count = info.coloursUsed;
    const size_t entrySize = info.headerSize == kBmpOs2HeaderSize ? 3 : 4;
    ByteReader in(data, size);
    in.Skip(kBmpFileHeaderSize);
    in.Skip(info.headerSize);
    for (uint32_t i = 0; i < count; ++i) {
        ByteReader entry = in.Sub(entrySize);
        palette.rgb[i * 3 + 2] = entry.U8();
        palette.rgb[i * 3 + 1] = entry.U8();
        palette.rgb[i * 3] = entry.U8();
    }
    return !in.Failed();
}

size_t RowStride(uint32_t width, uint32_t bits) { return ((size_t(width) * bits + 31) / 32) * 4; }

// Rows are padded to 4 bytes; the last row's padding may be missing, its
// pixels may not.
bool HasAllRows(const ByteReader& in, uint32_t width, uint32_t height, uint32_t bits) {
    const size_t stride = RowStride(width, bits), used = (size_t(width) * bits + 7) / 8;
    return in.Remaining() / stride >= height - 1 && in.Remaining() - (height - 1) * stride >= used;
}

Result DecodeUncompressed(ByteReader in, const BmpInfo& info, const Palette& palette, ImageData& image) {
    const uint32_t width = uint32_t(image.width), height = uint32_t(image.height);
    const size_t stride = RowStride(width, info.bits);
    const uint8_t* rows = in.Data() + in.Position();
    const bool topDown = info.height < 0;
    for (uint32_t r = 0; r < height; ++r) {
        const uint8_t* row = rows + r * stride;
        uint8_t* out = &image.pixels[size_t(topDown ? height - 1 - r : r) * width * 3];
        for (uint32_t x = 0; x < width; ++x, out += 3) {
            switch (info.bits) {
                case 1: palette.Put(out, (row[x / 8] >> (7 - x % 8)) & 1); break;
                case 4: palette.Put(out, (row[x / 2] >> (x % 2 ? 0 : 4)) & 15); break;
                case 8: palette.Put(out, row[x]); break;
                default: {
                    const uint8_t* p = row + size_t(x) * (info.bits / 8);
                    out[0] = p[2], out[1] = p[1], out[2] = p[0];
                }
            }
        }
    }
    return {};
}

// RLE8 and RLE4. Runs are clipped at the end of their row; escapes: 0,0 ends
// the line, 0,1 the picture, 0,2 moves right and up by the next two bytes,
// 0,n copies n pixels padded to an even byte count. A picture whose data ends
// before its last row is full is refused.
Result DecodeRunLength(ByteReader in, const BmpInfo& info, const Palette& palette, ImageData& image) {
    const uint32_t width = uint32_t(image.width), height = uint32_t(image.height);
    const bool rle4 = info.compression == kRle4;
    uint64_t x = 0, y = 0;
    auto put = [&](unsigned index) {
        if (x < width) palette.Put(&image.pixels[(y * width + x) * 3], index);
        ++x;
    };
    // A refusal points at the code (count and second byte) whose run failed.
    while (y < height && !(y == height - 1 && x >= width)) {
        const size_t code = in.Position();
        const uint8_t count = in.U8(), second = in.U8();
        if (in.Failed()) return {BmpError::RunsCut, code};
        if (count > 0) {
            for (unsigned i = 0; i < count; ++i)
                put(rle4 ? (i % 2 ? second & 15 : second >> 4) : second);
        } else if (second == 0) {
            x = 0;
            ++y;
        } else if (second == 1) {
            break;
        } else if (second == 2) {
            x += in.U8();
            y += in.U8();
        } else {
            const size_t bytes = rle4 ? (second + 1u) / 2 : second;
            ByteReader run = in.Sub(bytes);
            // RLE4 counts pixels: two to a byte, high nibble first.
            uint8_t pair = 0;
            for (unsigned i = 0; i < second; ++i) {
                if (!rle4) {
                    put(run.U8());
                    continue;
                }
                if (i % 2 == 0) pair = run.U8();
                put(i % 2 ? pair & 15 : pair >> 4);
            }
            if (bytes % 2) in.Skip(1);
        }
        if (in.Failed()) return {BmpError::RunsCut, code};
    }
    return {};
}

}  // namespace

Result DecodeBmp(const uint8_t* data, size_t size, ImageData& image) {
    image = ImageData();
    ByteReader in(data, size);
    if (in.U8() != 'B' || in.U8() != 'M') return {BmpError::NotBmp, 0};
    in.Skip(8);
    const uint32_t pixelOffset = in.U32le();
    BmpInfo info;
    // Every refusal of the information header's fields points at its start.
    if (!ReadInfo(in, info)) return {in.Failed() ? BmpError::HeaderCut : BmpError::UnknownHeader, kBmpFileHeaderSize};

    if (info.compression > kRle4) return {BmpError::BadCompression, kBmpFileHeaderSize, info.compression};
    const bool rle = info.compression != kRgb;
    if ((info.compression == kRle8 && info.bits != 8) || (info.compression == kRle4 && info.bits != 4) ||
        (rle && info.height < 0))
        return {BmpError::RleMismatch, kBmpFileHeaderSize, info.compression};
    if (info.bits != 1 && info.bits != 4 && info.bits != 8 && info.bits != 24 && info.bits != 32)
        return {BmpError::BadBitCount, kBmpFileHeaderSize, info.bits};
    if (info.width <= 0 || info.height == 0) return {BmpError::BadSize, kBmpFileHeaderSize};
    const int64_t height = info.height < 0 ? -info.height : info.height;
    size_t bytes;
    if (info.width > kMaxImageSide || height > kMaxImageSide ||
        !DecodedImageSize(uint32_t(info.width), uint32_t(height), 3, bytes))
        return {BmpError::TooLarge, kBmpFileHeaderSize};

    Palette palette;
    if (info.bits <= 8 && !ReadPalette(data, size, info, palette))
        return {BmpError::PaletteCut, kBmpFileHeaderSize + info.headerSize};
    if (!in.Seek(pixelOffset)) return {BmpError::NoPixelData, kBmpPixelOffsetAt};

    ByteReader pixelData(data + pixelOffset, size - pixelOffset);
    if (!rle && !HasAllRows(pixelData, uint32_t(info.width), uint32_t(height), info.bits))
        return {BmpError::RowsCut, pixelOffset};
    image.width = int32_t(info.width);
    image.height = int32_t(height);
    image.pixels.resize(bytes);
    Result result = rle ? DecodeRunLength(pixelData, info, palette, image)
                        : DecodeUncompressed(pixelData, info, palette, image);
    if (!result.Ok()) {
        image = ImageData();
        result.offset += pixelOffset;
        return result;
    }
    image.format = kGlRgb;
    image.components = 3;
    image.bottomRowFirst = true;
    return result;
}

std::string BmpMessage(DecodeResult<BmpError> result, const std::string& path) {
    static const DecodeErrorText kTexts[] = {HERON_BMP_ERRORS(HERON_DECODE_ERROR_TEXT)};
    return DecodeMessage(kTexts, result, path);
}
