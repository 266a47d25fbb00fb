#include "formats/image/DxtDecoder.h"

#include <gtest/gtest.h>

#include "formats/io/ByteWriter.h"

namespace {

std::vector<uint8_t> DecodeOne(DxtFormat format, const std::vector<uint8_t>& block, uint32_t w = 4, uint32_t h = 4) {
    std::vector<uint8_t> rgba;
    EXPECT_TRUE(DecodeDxtLevel(format, block.data(), block.size(), w, h, rgba));
    return rgba;
}

// Colour block: white and black end points (c0 > c1: four colours), pixel i
// takes index i % 4.
ByteWriter& FourColours(ByteWriter& b) { return b.U16(0xFFFF).U16(0x0000).U32(0xE4E4E4E4); }

}  // namespace

TEST(DxtDecoder, Dxt1FourAndThreeColourBlocks) {
    ByteWriter four;
    auto rgba = DecodeOne(DxtFormat::Dxt1, FourColours(four).Data());
    const uint8_t grey[4] = {255, 0, 170, 85};
    for (int i = 0; i < 4; ++i) {
        EXPECT_EQ(rgba[i * 4], grey[i]) << i;
        EXPECT_EQ(rgba[i * 4 + 3], 255) << i;
    }
    // c0 <= c1: index 2 is the mean, index 3 transparent black.
    auto three = DecodeOne(DxtFormat::Dxt1, ByteWriter().U16(0x0000).U16(0xF800).U32(0xE4E4E4E4).Data());
    EXPECT_EQ(three[0], 0);
    EXPECT_EQ(three[4], 255);
    EXPECT_EQ(three[8], 127);
    EXPECT_EQ(std::vector<uint8_t>(three.begin() + 12, three.begin() + 16), (std::vector<uint8_t>{0, 0, 0, 0}));
}

TEST(DxtDecoder, Dxt3AlphaIsFourBitsPerPixelLowNibbleFirst) {
    ByteWriter b;
    b.U32(0x76543210).U32(0xFEDCBA98);
    auto rgba = DecodeOne(DxtFormat::Dxt3, FourColours(b).Data());
    for (int i = 0; i < 16; ++i) EXPECT_EQ(rgba[i * 4 + 3], i * 17) << i;
}

TEST(DxtDecoder, Dxt5AlphaInterpolatesBetweenEndPoints) {
    // a0 = 255 > a1 = 0: eight values; pixel i takes index i % 8.
    ByteWriter b;
    b.U8(255).U8(0).Bytes({0x88, 0xC6, 0xFA, 0x88, 0xC6, 0xFA});
    auto rgba = DecodeOne(DxtFormat::Dxt5, FourColours(b).Data());
    const uint8_t eight[8] = {255, 0, 218, 182, 145, 109, 72, 36};
    for (int i = 0; i < 16; ++i) EXPECT_EQ(rgba[i * 4 + 3], eight[i % 8]) << i;
    // a0 <= a1: six values, then 0 and 255.
    ByteWriter c;
    c.U8(0).U8(255).Bytes({0x88, 0xC6, 0xFA, 0x88, 0xC6, 0xFA});
    rgba = DecodeOne(DxtFormat::Dxt5, FourColours(c).Data());
    const uint8_t six[8] = {0, 255, 51, 102, 153, 204, 0, 255};
    for (int i = 0; i < 8; ++i) EXPECT_EQ(rgba[i * 4 + 3], six[i]) << i;
}

TEST(DxtDecoder, EdgeBlocksAreCutAndShortDataRefused) {
    // 5 x 1 needs two blocks; the second block's first column is pixel 4.
    ByteWriter b;
    b.U16(0x0000).U16(0x0000).U32(0);
    b.U16(0xFFFF).U16(0x0000).U32(0);
    auto rgba = DecodeOne(DxtFormat::Dxt1, b.Data(), 5, 1);
    ASSERT_EQ(rgba.size(), 20u);
    EXPECT_EQ(rgba[16], 255);
    EXPECT_EQ(rgba[12], 0);
    std::vector<uint8_t> out;
    EXPECT_FALSE(DecodeDxtLevel(DxtFormat::Dxt1, b.Data().data(), 15, 5, 1, out));
    EXPECT_FALSE(DecodeDxtLevel(DxtFormat::Dxt5, b.Data().data(), 16, 0, 1, out));
    EXPECT_TRUE(out.empty());
}
