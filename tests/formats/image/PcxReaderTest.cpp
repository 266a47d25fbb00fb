#include "formats/image/PcxReader.h"

#include <gtest/gtest.h>

#include "formats/image/PcxFormat.h"
#include "formats/io/ByteWriter.h"
#include "ImageMagick.h"
#include "MalformedImage.h"
#include "TruncationSweep.h"
#include "ReaderAgainstImageMagick.h"

namespace {

// A 128-byte header; the 16-colour palette holds colour i = (i, 16 + i, 32 + i).
ByteWriter PcxHeader(uint8_t bits, uint8_t planes, uint16_t width, uint16_t height, uint16_t bytesPerLine) {
    ByteWriter b;
    b.U8(10).U8(5).U8(1).U8(bits).U16(0).U16(0).U16(width - 1).U16(height - 1).U16(72).U16(72);
    for (uint8_t i = 0; i < 16; ++i) b.U8(i).U8(16 + i).U8(32 + i);
    b.U8(0).U8(planes).U16(bytesPerLine).U16(1).Zeros(58);
    return b;
}

// The end palette of 8-bit files: colour i = (i, 255 - i, 7).
ByteWriter& EndPalette(ByteWriter& b) {
    b.U8(kPcxEndPaletteMarker);
    for (int i = 0; i < 256; ++i) b.U8(uint8_t(i)).U8(uint8_t(255 - i)).U8(7);
    return b;
}

DecodeResult<PcxError> Decode(const std::vector<uint8_t>& bytes, ImageData& image) {
    return DecodePcx(bytes.data(), bytes.size(), image);
}

}  // namespace

TEST(PcxReader, OneBitUsesTheFirstTwoHeaderColours) {
    // 10 x 2, two bytes per line; one run of 4 x 0xA5 spans both lines.
    auto b = PcxHeader(1, 1, 10, 2, 2).Bytes({0xC4, 0xA5});
    ImageData image;
    ASSERT_TRUE(Decode(b.Data(), image).Ok());
    ASSERT_EQ(image.pixels.size(), 10u * 2 * 3);
    const int bits[10] = {1, 0, 1, 0, 0, 1, 0, 1, 1, 0};
    for (int x = 0; x < 10; ++x) {
        EXPECT_EQ(image.pixels[x * 3], bits[x]) << x;
        EXPECT_EQ(image.pixels[x * 3 + 1], 16 + bits[x]) << x;
    }
}

TEST(PcxReader, FourPlanesAddUpToASixteenColourIndex) {
    // 8 x 1: plane p has only bit 7 - p set, so pixel p has index 2^p.
    auto b = PcxHeader(1, 4, 8, 1, 1).Bytes({0x80, 0x40, 0x20, 0x10});
    ImageData image;
    ASSERT_TRUE(Decode(b.Data(), image).Ok());
    const uint8_t expected[8] = {1, 2, 4, 8, 0, 0, 0, 0};
    for (int x = 0; x < 8; ++x) EXPECT_EQ(image.pixels[x * 3], expected[x]) << x;
}

TEST(PcxReader, EightBitsIndexTheEndPaletteBottomRowFirst) {
    // 3 x 2 with 4 bytes per line: the fourth byte of each line is padding;
    // a run of length 0 (0xC0) is passed over.
    auto b = PcxHeader(8, 1, 3, 2, 4).Bytes({1, 2, 3, 0xC0, 9, 0x55, 4, 5, 6, 0x55});
    EndPalette(b);
    ImageData image;
    ASSERT_TRUE(Decode(b.Data(), image).Ok());
    EXPECT_EQ(image.pixels, (std::vector<uint8_t>{4, 251, 7, 5, 250, 7, 6, 249, 7, 1, 254, 7, 2, 253, 7, 3, 252, 7}));
    EXPECT_TRUE(image.bottomRowFirst);
}

TEST(PcxReader, TwentyFourBitsReadRedGreenBluePlanes) {
    // 2 x 1: a run of 4 crosses from the green plane into the blue one.
    auto b = PcxHeader(8, 3, 2, 1, 2).Bytes({10, 20, 0xC4, 30});
    ImageData image;
    ASSERT_TRUE(Decode(b.Data(), image).Ok());
    EXPECT_EQ(image.pixels, (std::vector<uint8_t>{10, 30, 30, 20, 30, 30}));
}

TEST(PcxReader, RefusesMalformedFiles) {
    auto badVersion = PcxHeader(8, 3, 1, 1, 1).Bytes({1, 2, 3}).Data();
    badVersion[0] = 5;
    auto badMarker = PcxHeader(8, 1, 1, 1, 1).Bytes({1});
    EndPalette(badMarker);
    auto badMarkerBytes = badMarker.Data();
    badMarkerBytes[128 + 1] = 0x0B;
    auto reversed = PcxHeader(8, 3, 1, 1, 1).Data();
    reversed[4] = 9;  // x min past x max
    // Header fields: bits at 3, the window from 4, bytes per line at 66; the
    // data starts at 128.
    const std::vector<MalformedImage<PcxError>> cases = {
        {"short header", std::vector<uint8_t>(100, 10), PcxError::HeaderCut, 0},
        {"bad version", badVersion, PcxError::BadVersion, 0, 5},
        {"colormap marker", badMarkerBytes, PcxError::BadColormap, 129, 0x0B},
        {"two bits", PcxHeader(2, 1, 4, 1, 1).Zeros(4).Data(), PcxError::UnknownBitcount, 3, 2},
        {"packed four bits", PcxHeader(4, 1, 2, 1, 1).Zeros(4).Data(), PcxError::UnknownBitcount, 3, 4},
        {"32 bits", PcxHeader(8, 4, 1, 1, 1).Zeros(4).Data(), PcxError::UnknownBitcount, 3, 32},
        {"x min past x max", reversed, PcxError::BadWindow, 4},
        {"too wide", PcxHeader(8, 3, 20000, 1, 20000).Data(), PcxError::TooLarge, 4},
        {"too many bytes", PcxHeader(8, 3, 16384, 16384, 16384).Data(), PcxError::TooLarge, 4},
        {"line shorter than width", PcxHeader(8, 3, 8, 1, 4).Zeros(64).Data(), PcxError::ShortLines, 66},
        {"one bit line too short", PcxHeader(1, 1, 9, 1, 1).Zeros(8).Data(), PcxError::ShortLines, 66},
        // A run of five, then nothing where the next run should start.
        {"data ends early", PcxHeader(8, 3, 4, 4, 4).Bytes({0xC5, 1}).Data(), PcxError::DataCut, 130},
        {"no end palette", PcxHeader(8, 1, 1, 1, 1).Zeros(100).Data(), PcxError::NoEndPalette, 128},
        {"run value missing", PcxHeader(8, 3, 1, 1, 1).Bytes({0xC3}).Data(), PcxError::DataCut, 129},
    };
    ExpectRefused(cases, DecodePcx);
}

TEST(PcxReader, EightBitDataStopsAtTheEndPalette) {
    // The data ends one byte short; the palette behind it must not be read as pixels.
    auto b = PcxHeader(8, 1, 2, 1, 2).Bytes({1});
    EndPalette(b);
    ImageData image;
    DecodeResult<PcxError> result = Decode(b.Data(), image);
    EXPECT_EQ(result.error, PcxError::DataCut);
    EXPECT_EQ(result.offset, 129u);
}

// The engine's own lines, word for word, then where and why.
TEST(PcxReader, MessagesAreTheEngineLinesThenTheFileOffsetAndReason) {
    EXPECT_EQ(PcxMessage({PcxError::BadColormap, 1280, 0x0B}, "s.pcx"),
              "error: colormap's first byte must be 0x0c! (0xb)\n"
              "  in \"s.pcx\" at byte 1280: colour map marker missing\n");
    EXPECT_EQ(PcxMessage({PcxError::BadVersion, 0, 5}, "s.pcx"),
              "error: bad version number! (5)\n  in \"s.pcx\" at byte 0: the first byte is not 10\n");
    EXPECT_EQ(PcxMessage({PcxError::UnknownBitcount, 3, 2}, "s.pcx"),
              "error: unknown 2 bitcount pcx files\n"
              "  in \"s.pcx\" at byte 3: bits per pixel and planes of no kind the reader knows\n");
    EXPECT_EQ(PcxMessage({PcxError::DataCut, 130}, "s.pcx"),
              "error: \"s.pcx\" is truncated or damaged!\n"
              "  in \"s.pcx\" at byte 130: the pixel data ends before the last line\n");
    EXPECT_EQ(PcxMessage({}, "s.pcx"), "");
}

class PcxAgainstImageMagick : public ::testing::TestWithParam<const char*> {};

// ImageMagick writes 8-bit PCX files with one plane and a palette or three
// colour planes; its decode is top row first, ours bottom row first.
TEST_P(PcxAgainstImageMagick, DecodesLikeImageMagick) {
    ExpectBottomUpRgbLikeImageMagick("-alpha off " + std::string(GetParam()) + " PCX:", "pcx", false, DecodePcx,
                                     PcxMessage);
}

INSTANTIATE_TEST_SUITE_P(Variants, PcxAgainstImageMagick,
                         ::testing::Values("-type TrueColor", "-type Palette", "-colors 16 -type Palette",
                                           "-monochrome"));

TEST(PcxReader, EveryTruncationIsRefused) {
    auto b = PcxHeader(8, 1, 3, 2, 4).Bytes({1, 2, 3, 0xC2, 9, 4, 5, 6});
    EndPalette(b);
    ImageData image;
    ASSERT_TRUE(Decode(b.Data(), image).Ok());
    ExpectEveryTruncationRefused(b.Data(), [](const std::vector<uint8_t>& cut) {
        ImageData decoded;
        return Decode(cut, decoded).Ok();
    });
}
