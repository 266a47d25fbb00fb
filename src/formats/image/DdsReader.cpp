/*
 * Checks a DDS file's magic, header and DXT four-character code, then records where each stored
 * mip level's compressed blocks lie without decoding them. The header is read through a 124-byte
 * sub-reader, and the level walk sizes each level with DxtLevelSize. The blocks of every accepted
 * level are copied into pixels in one piece, so each ImageLevel offset counts from the first byte
 * after the header.
 */
#include "formats/image/DdsReader.h"

#include <algorithm>

#include "formats/io/ByteReader.h"
#include "formats/image/DdsFormat.h"
#include "formats/image/DxtDecoder.h"
#include "formats/image/ImageLimits.h"

DecodeResult<DdsError> DecodeDds(const uint8_t* data, size_t size, ImageData& image) {
    // The output is reset first, so a refusal leaves an empty picture rather than fields from an
    // earlier decode.
    image = ImageData();
    ByteReader in(data, size);
    if (in.U32le() != kDdsMagic) return {DdsError::NotDds, 0};
    ByteReader header = in.Sub(kDdsHeaderSize);
    if (in.Failed()) return {DdsError::HeaderCut, kDdsMagicSize};
    header.Seek(kDdsHeightOffset);
    uint32_t height = header.U32le();
    header.Seek(kDdsWidthOffset);
    uint32_t width = header.U32le();
    header.Seek(kDdsMipCountOffset);
    uint32_t mipCount = header.U32le();
    header.Seek(kDdsFourCcOffset);
    uint32_t fourCc = header.U32le();

    DxtFormat dxt;
    if (fourCc == DdsFourCc('D', 'X', 'T', '1')) {
        dxt = DxtFormat::Dxt1;
        image.format = kGlCompressedRgbaDxt1;
        image.components = 3;
    } else if (fourCc == DdsFourCc('D', 'X', 'T', '3')) {
        dxt = DxtFormat::Dxt3;
        image.format = kGlCompressedRgbaDxt3;
        image.components = 4;
    } else if (fourCc == DdsFourCc('D', 'X', 'T', '5')) {
        dxt = DxtFormat::Dxt5;
        image.format = kGlCompressedRgbaDxt5;
        image.components = 4;
    } else {
        return {DdsError::NotDxt, kDdsMagicSize + kDdsFourCcOffset, static_cast<int32_t>(fourCc)};
    }

    // The picture's decoded size bounds the work, whatever the blocks say.
    size_t decodedBytes;
    if (!DecodedImageSize(width, height, 4, decodedBytes)) return {DdsError::TooLarge, kDdsMagicSize + kDdsHeightOffset};
    // Example: a 256 x 64 picture has a full chain of 9 levels, so a header count of 0 gives 1
    // level and a count of 20 gives 9.
    uint32_t levelCount = std::min(std::max(mipCount, 1u), DdsFullChainLength(width, height));

    const size_t dataSize = in.Remaining();
    size_t offset = 0;
    uint32_t w = width, h = height;
    for (uint32_t level = 0; level < levelCount; ++level) {
        size_t levelSize = DxtLevelSize(dxt, w, h);
        // offset never passes dataSize, so the subtraction cannot wrap.
        if (levelSize > dataSize - offset) return {DdsError::LevelCut, in.Position() + offset};
        image.levels.push_back({int32_t(w), int32_t(h), offset, levelSize});
        offset += levelSize;
        // Each level halves both sides, rounding down but never below 1: 5 x 3 becomes 2 x 1, then
        // 1 x 1.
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
