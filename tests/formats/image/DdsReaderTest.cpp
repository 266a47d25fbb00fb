#include "formats/image/DdsReader.h"

#include <gtest/gtest.h>

#include "formats/image/DdsFormat.h"
#include "formats/io/ByteWriter.h"
#include "ImageMagick.h"
#include "MalformedImage.h"
#include "TruncationSweep.h"
#include "formats/image/DxtDecoder.h"

namespace {

// "DDS " and a 124-byte header with the fields the reader uses.
ByteWriter DdsHeader(uint32_t width, uint32_t height, uint32_t mipCount, const char* fourCc) {
    ByteWriter b;
    b.U32(kDdsMagic).U32(kDdsHeaderSize).U32(kDdsFlagCaps | kDdsFlagHeight | kDdsFlagWidth | kDdsFlagPixelFormat);
    b.U32(height).U32(width).U32(0).U32(0).U32(mipCount).Zeros(44);
    b.U32(kDdsPixelFormatSize).U32(kDdsPixelFourCc).FixedText(fourCc, 4).Zeros(20).U32(kDdsCapsTexture).Zeros(16);
    return b;
}

DecodeResult<DdsError> Decode(const std::vector<uint8_t>& bytes, ImageData& image) {
    return DecodeDds(bytes.data(), bytes.size(), image);
}

}  // namespace

TEST(DdsReader, KeepsEveryStoredLevel) {
    // 256 x 256 DXT1 with 9 levels: 32768 bytes at level 0 down to 8 at level 8.
    size_t total = 0;
    for (uint32_t side = 256; side >= 1; side /= 2) total += DxtLevelSize(DxtFormat::Dxt1, side, side);
    auto file = DdsHeader(256, 256, 9, "DXT1").Zeros(total).Data();
    ImageData image;
    ASSERT_TRUE(Decode(file, image).Ok());
    ASSERT_EQ(image.levels.size(), 9u);
    EXPECT_EQ(image.levels[0].size, 32768u);
    EXPECT_EQ(image.levels[8].size, 8u);
    EXPECT_EQ(image.levels[8].width, 1);
    EXPECT_EQ(image.levels[8].offset, total - 8);
    EXPECT_EQ(image.pixels.size(), total);
    EXPECT_EQ(image.format, 0x83F1u);
    EXPECT_EQ(image.components, 3);
    EXPECT_EQ(image.mipLevels, 9);
}

TEST(DdsReader, LevelCountsAreSane) {
    struct Case {
        uint32_t width, height, mipCount;
        const char* fourCc;
        size_t dataSize;
        size_t levels;
    } const cases[] = {
        {8, 8, 0, "DXT5", 64, 1},            // a count of 0 means one level
        {8, 4, 99, "DXT3", 32 + 16 + 16 + 16, 4},  // cut to the full chain 8x4, 4x2, 2x1, 1x1
        {5, 3, 2, "DXT1", 16 + 8, 2},        // odd sides round up to whole blocks
    };
    for (const auto& c : cases) {
        ImageData image;
        ASSERT_TRUE(Decode(DdsHeader(c.width, c.height, c.mipCount, c.fourCc).Zeros(c.dataSize).Data(), image).Ok());
        EXPECT_EQ(image.levels.size(), c.levels) << c.width << "x" << c.height;
        EXPECT_EQ(image.mipLevels, int32_t(c.levels));
    }
}

TEST(DdsReader, RefusesMalformedFiles) {
    // The header follows the 4-byte magic: height at 12, the code at 84; the
    // levels start at 128.
    const std::vector<MalformedImage<DdsError>> cases = {
        {"empty", {}, DdsError::NotDds, 0},
        {"bad magic", ByteWriter().FixedText("DDX ", 4).Zeros(124).Data(), DdsError::NotDds, 0},
        {"short header", ByteWriter().FixedText("DDS ", 4).Zeros(100).Data(), DdsError::HeaderCut, 4},
        {"ATI2", DdsHeader(4, 4, 1, "ATI2").Zeros(16).Data(), DdsError::NotDxt, 84, 843666497},
        {"width 0", DdsHeader(0, 4, 1, "DXT1").Data(), DdsError::TooLarge, 12},
        {"too wide", DdsHeader(32768, 4, 1, "DXT1").Data(), DdsError::TooLarge, 12},
        {"too many bytes", DdsHeader(16384, 16384, 1, "DXT5").Data(), DdsError::TooLarge, 12},
        {"level 0 past data", DdsHeader(8, 8, 1, "DXT1").Zeros(31).Data(), DdsError::LevelCut, 128},
        // Levels of 64 and 16 bytes fit; the third, 16 more, does not.
        {"level 2 past data", DdsHeader(8, 8, 3, "DXT5").Zeros(64 + 16 + 15).Data(), DdsError::LevelCut, 208},
    };
    ExpectRefused(cases, DecodeDds);
}

// Every level is there in full or the file is refused.
TEST(DdsReader, EveryTruncationIsRefused) {
    const auto full = DdsHeader(8, 8, 3, "DXT5").Zeros(64 + 16 + 16).Data();
    ImageData image;
    ASSERT_TRUE(Decode(full, image).Ok());
    ExpectEveryTruncationRefused(full, [](const std::vector<uint8_t>& cut) {
        ImageData decoded;
        return Decode(cut, decoded).Ok();
    });
}

// The engine's own lines, word for word, then where and why.
TEST(DdsReader, MessagesAreTheEngineLinesThenTheFileOffsetAndReason) {
    EXPECT_EQ(DdsMessage({DdsError::NotDxt, 84, 843666497}, "t.dds"),
              "the file \"t.dds\" doesn't appear to becompressed using DXT1, DXT3, or DXT5! [843666497]\n"
              "  in \"t.dds\" at byte 84: not compressed with DXT1, DXT3 or DXT5\n");
    EXPECT_EQ(DdsMessage({DdsError::NotDds}, "t.dds"),
              "the file \"t.dds\" doesn't appear to bea valid .dds file!\n"
              "  in \"t.dds\" at byte 0: no DDS signature\n");
}

class DdsAgainstImageMagick : public ::testing::TestWithParam<const char*> {};

// ImageMagick compresses the picture; our block decode of the first level
// must equal ImageMagick's decode of the same file.
TEST_P(DdsAgainstImageMagick, FirstLevelDecodesLikeImageMagick) {
    ImageMagick magick;
    if (!magick.Found()) GTEST_SKIP() << "ImageMagick's convert is not installed";
    TempFolder folder;
    const std::string compression = GetParam();
    // ImageMagick stores mip-maps only for sides that are powers of two.
    const struct {
        int width, height;
        size_t levels;
    } sizes[] = {{3, 3, 1}, {17, 10, 1}, {33, 18, 1}, {32, 16, 4}};
    for (auto [width, height, levels] : sizes) {
        std::string source = folder.File("source.png"), file = folder.File("picture.dds");
        ASSERT_TRUE(magick.MakeSource(source, width, height, true));
        ASSERT_TRUE(magick.Convert(ShellQuote(source) + " -define dds:compression=" + compression +
                                   " -define dds:mipmaps=3 DDS:" + ShellQuote(file)));
        auto bytes = ReadBytes(file);
        ImageData image;
        auto result = DecodeDds(bytes.data(), bytes.size(), image);
        ASSERT_TRUE(result.Ok()) << compression << " " << width << ": " << DdsMessage(result, file);
        ASSERT_EQ(image.levels.size(), levels);
        ASSERT_EQ(image.levels.back().width, width >> (levels - 1));
        const DxtFormat format = compression == "dxt1" ? DxtFormat::Dxt1
                                 : compression == "dxt3" ? DxtFormat::Dxt3 : DxtFormat::Dxt5;
        std::vector<uint8_t> rgba;
        ASSERT_TRUE(DecodeDxtLevel(format, image.pixels.data(), image.levels[0].size, uint32_t(width),
                                   uint32_t(height), rgba));
        auto expected = magick.Decode(file, "rgba");
        if (format != DxtFormat::Dxt5) {
            // ImageMagick 6 reads DXT1 as opaque, and neither writes nor reads
            // DXT3's 4-bit alpha in the standard order (DxtDecoderTest checks
            // that order): compare the colour bytes only.
            for (size_t i = 3; i < rgba.size(); i += 4) rgba[i] = expected[i];
        }
        EXPECT_EQ(rgba, expected) << compression << " " << width;
    }
}

INSTANTIATE_TEST_SUITE_P(Variants, DdsAgainstImageMagick, ::testing::Values("dxt1", "dxt3", "dxt5"));
