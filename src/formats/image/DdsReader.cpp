#include "formats/image/DdsReader.h"

#include <algorithm>

#include "formats/io/ByteReader.h"
#include "formats/image/DxtDecoder.h"
#include "formats/image/ImageLimits.h"

namespace {

// The "DDS " magic, then a 124-byte header; offsets below are inside the
// header.
constexpr size_t kMagicSize = 4;
constexpr size_t kHeaderSize = 124;
constexpr size_t kHeightOffset = 8;
constexpr size_t kWidthOffset = 12;
constexpr size_t kMipCountOffset = 24;
constexpr size_t kFourCcOffset = 80;

constexpr uint32_t FourCc(char a, char b, char c, char d) {
    return uint32_t(uint8_t(a)) | uint32_t(uint8_t(b)) << 8 | uint32_t(uint8_t(c)) << 16 | uint32_t(uint8_t(d)) << 24;
}

// Levels in a full chain down to 1 x 1.
uint32_t FullChainLength(uint32_t width, uint32_t height) {
    uint32_t levels = 1;
    for (uint32_t side = std::max(width, height); side > 1; side /= 2) ++levels;
    return levels;
}

}  // namespace

DecodeResult<DdsError> DecodeDds(const uint8_t* data, size_t size, ImageData& image) {
    image = ImageData();
    ByteReader in(data, size);
    if (in.U32le() != FourCc('D', 'D', 'S', ' ')) return {DdsError::NotDds, 0};
    ByteReader header = in.Sub(kHeaderSize);
    if (in.Failed()) return {DdsError::HeaderCut, kMagicSize};
    header.Seek(kHeightOffset);
    uint32_t height = header.U32le();
    header.Seek(kWidthOffset);
    uint32_t width = header.U32le();
    header.Seek(kMipCountOffset);
    uint32_t mipCount = header.U32le();
    header.Seek(kFourCcOffset);
    uint32_t fourCc = header.U32le();

    DxtFormat dxt;
    if (fourCc == FourCc('D', 'X', 'T', '1')) {
        dxt = DxtFormat::Dxt1;
        image.format = kGlCompressedRgbaDxt1;
        image.components = 3;
    } else if (fourCc == FourCc('D', 'X', 'T', '3')) {
        dxt = DxtFormat::Dxt3;
        image.format = kGlCompressedRgbaDxt3;
        image.components = 4;
    } else if (fourCc == FourCc('D', 'X', 'T', '5')) {
        dxt = DxtFormat::Dxt5;
        image.format = kGlCompressedRgbaDxt5;
        image.components = 4;
    } else {
        return {DdsError::NotDxt, kMagicSize + kFourCcOffset, static_cast<int32_t>(fourCc)};
    }

    // The picture's decoded size bounds the work, whatever the blocks say.
    size_t decodedBytes;
    if (!DecodedImageSize(width, height, 4, decodedBytes)) return {DdsError::TooLarge, kMagicSize + kHeightOffset};
    uint32_t levelCount = std::min(std::max(mipCount, 1u), FullChainLength(width, height));

    const size_t dataSize = in.Remaining();
    size_t offset = 0;
    uint32_t w = width, h = height;
    for (uint32_t level = 0; level < levelCount; ++level) {
        size_t levelSize = DxtLevelSize(dxt, w, h);
        if (levelSize > dataSize - offset) return {DdsError::LevelCut, in.Position() + offset};
        image.levels.push_back({int32_t(w), int32_t(h), offset, levelSize});
        offset += levelSize;
        w = std::max(w / 2, 1u);
        h = std::max(h / 2, 1u);
    }
    image.pixels.assign(data + in.Position(), data + in.Position() + offset);
    image.width = int32_t(width);
    image.height = int32_t(height);
    image.mipLevels = int32_t(levelCount);
    image.bottomRowFirst = false;
    return {};
}

std::string DdsMessage(DecodeResult<DdsError> result, const std::string& path) {
    static const DecodeErrorText kTexts[] = {HERON_DDS_ERRORS(HERON_DECODE_ERROR_TEXT)};
    return DecodeMessage(kTexts, result, path);
}
