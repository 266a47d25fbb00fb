#include "formats/image/TgaReader.h"

#include <gtest/gtest.h>

#include "formats/io/ByteWriter.h"
#include "ImageMagick.h"
#include "MalformedImage.h"
#include "TruncationSweep.h"

namespace {

// An 18-byte header: id length, image type, depth and descriptor; the rest 0.
ByteWriter TgaHeader(uint8_t type, uint16_t width, uint16_t height, uint8_t depth, uint8_t idLength = 0,
                      uint8_t descriptor = 0) {
    ByteWriter b;
    b.U8(idLength).U8(0).U8(type).Zeros(5).U16(0).U16(0).U16(width).U16(height).U8(depth).U8(descriptor);
    return b;
}

DecodeResult<TgaError> Decode(const std::vector<uint8_t>& bytes, TgaImage& image) {
    return DecodeTga(bytes.data(), bytes.size(), image);
}

}  // namespace

TEST(TgaReader, SwapsBlueAndRedAndKeepsAlphaInBothTypes) {
    // One 32-bit pixel stored B=1, G=2, R=3, A=4: raw, then as a run packet.
    auto raw = TgaHeader(2, 1, 1, 32).Bytes({1, 2, 3, 4}).Data();
    auto rle = TgaHeader(10, 1, 1, 32).Bytes({0x80, 1, 2, 3, 4}).Data();
    for (const auto& file : {raw, rle}) {
        TgaImage image;
        ASSERT_TRUE(Decode(file, image).Ok());
        EXPECT_EQ(image.pixels, (std::vector<uint8_t>{3, 2, 1, 4}));
        EXPECT_EQ(image.format, 0x1908u);
        EXPECT_EQ(image.bytesPerPixel, 4u);
        EXPECT_EQ(image.imageSize, 4u);
        EXPECT_EQ(image.info[4], 32);
    }
}

TEST(TgaReader, SkipsTheIdentificationField) {
    auto file = TgaHeader(2, 1, 1, 24, 5).Bytes({9, 9, 9, 9, 9}).Bytes({10, 20, 30}).Data();
    TgaImage image;
    ASSERT_TRUE(Decode(file, image).Ok());
    EXPECT_EQ(image.pixels, (std::vector<uint8_t>{30, 20, 10}));
    EXPECT_EQ(image.format, 0x1907u);
}

TEST(TgaReader, PacketsOfOneHundredTwentyEightPixelsCrossRows) {
    // 16 x 16 = 256 pixels: a run of 128 (header 255), then 128 raw pixels
    // (header 127) numbered by their blue byte.
    auto b = TgaHeader(10, 16, 16, 24);
    b.U8(255).Bytes({7, 8, 9});
    b.U8(127);
    for (int i = 0; i < 128; ++i) b.Bytes({uint8_t(i), 0, 0});
    TgaImage image;
    ASSERT_TRUE(Decode(b.Data(), image).Ok());
    ASSERT_EQ(image.pixels.size(), 256u * 3);
    EXPECT_EQ(image.pixels[127 * 3], 9);
    EXPECT_EQ(image.pixels[127 * 3 + 2], 7);
    for (int i = 0; i < 128; ++i) EXPECT_EQ(image.pixels[(128 + i) * 3 + 2], i);
}

TEST(TgaReader, TopLeftOriginStoresBottomRowFirst) {
    // Two rows of one pixel; the file stores the top one first.
    auto file = TgaHeader(2, 1, 2, 24, 0, 0x20).Bytes({0, 0, 1}).Bytes({0, 0, 2}).Data();
    TgaImage image;
    ASSERT_TRUE(Decode(file, image).Ok());
    EXPECT_EQ(image.pixels, (std::vector<uint8_t>{2, 0, 0, 1, 0, 0}));
}

TEST(TgaReader, RefusesMalformedFiles) {
    auto withOrigin = TgaHeader(2, 1, 1, 24).Data();
    withOrigin[8] = 1;
    auto colourMapped = TgaHeader(1, 1, 1, 24).Data();
    // The tested header bytes start at 1, the size at 12, the pixels at 18.
    const std::vector<MalformedImage<TgaError>> cases = {
        {"empty", {}, TgaError::NoComment, 0},
        {"short header", {0, 0, 2, 0}, TgaError::NoHeader, 1},
        {"no info", ByteWriter().U8(0).U8(0).U8(2).Zeros(9).Data(), TgaError::NoInfo, 12},
        {"x origin", withOrigin, TgaError::BadType, 1},
        {"colour mapped", colourMapped, TgaError::BadType, 1},
        {"grey", TgaHeader(3, 1, 1, 8).Data(), TgaError::BadType, 1},
        {"16 bits", TgaHeader(2, 1, 1, 16).Zeros(2).Data(), TgaError::BadInfo, 12},
        {"width 0", TgaHeader(2, 0, 1, 24).Data(), TgaError::BadInfo, 12},
        {"height 0", TgaHeader(10, 1, 0, 24).Data(), TgaError::BadInfo, 12},
        {"too large", TgaHeader(2, 20000, 20000, 32).Data(), TgaError::TooLarge, 12},
        {"too many bytes", TgaHeader(2, 16384, 16384, 32).Data(), TgaError::TooLarge, 12},
        {"short pixels", TgaHeader(2, 2, 2, 24).Zeros(11).Data(), TgaError::NoImageData, 18},
        // The identification field runs past the end, and the reader with it.
        {"id past end", TgaHeader(2, 1, 1, 24, 200).Zeros(3).Data(), TgaError::NoImageData, 21},
        {"run past last pixel", TgaHeader(10, 2, 1, 24).Bytes({0x82, 1, 2, 3}).Data(), TgaError::TooManyPixels, 18},
        {"raw past last pixel", TgaHeader(10, 1, 1, 24).Bytes({1}).Zeros(6).Data(), TgaError::TooManyPixels, 18},
        {"ends early", TgaHeader(10, 2, 1, 24).Bytes({0x80, 1, 2, 3}).Data(), TgaError::NoRleHeader, 22},
        {"run pixel cut", TgaHeader(10, 2, 1, 24).Bytes({0x81, 1, 2}).Data(), TgaError::NoRunPixel, 19},
        {"raw pixel cut", TgaHeader(10, 2, 1, 24).Bytes({1, 1, 2, 3, 4}).Data(), TgaError::NoImageData, 22},
    };
    ExpectRefused<TgaImage>(cases, DecodeTga);
}

// The engine's own lines, word for word, then where and why.
TEST(TgaReader, MessagesAreTheEngineLinesThenTheFileOffsetAndReason) {
    EXPECT_EQ(TgaMessage({TgaError::BadType, 1}, "a.tga"),
              "TGA file be type 2 or type 10, Invalid Image: a.tga\n"
              "  in \"a.tga\" at byte 1: not an uncompressed or run-length true-colour picture\n");
    EXPECT_EQ(TgaMessage({TgaError::NoComment}, "a.tga"),
              "Failed to read TGAcomment!\n  in \"a.tga\" at byte 0: the file is empty\n");
    EXPECT_EQ(TgaMessage({TgaError::TooManyPixels, 18}, "f.tga"),
              "Too many pixels read: f.tga\n  in \"f.tga\" at byte 18: a packet runs past the last pixel\n");
}

class TgaAgainstImageMagick : public ::testing::TestWithParam<const char*> {};

// ImageMagick writes the file; its own decode must equal ours byte for byte.
// It keeps rows in stored order whatever the origin bit says, so a file
// marked top-left must come out of our reader in the reverse order.
TEST_P(TgaAgainstImageMagick, DecodesLikeImageMagick) {
    ImageMagick magick;
    if (!magick.Found()) GTEST_SKIP() << "ImageMagick's convert is not installed";
    TempFolder folder;
    const std::string options = GetParam();
    const bool alpha = options.find("Alpha") != std::string::npos;
    for (int width : {3, 17, 33}) {
        const int height = width / 2 + 2;
        std::string source = folder.File("source.png"), file = folder.File("picture.tga");
        ASSERT_TRUE(magick.MakeSource(source, width, height, alpha));
        ASSERT_TRUE(magick.Convert(ShellQuote(source) + " " + options + " " + ShellQuote(file)));
        auto bytes = ReadBytes(file);
        TgaImage image;
        ASSERT_TRUE(DecodeTga(bytes.data(), bytes.size(), image).Ok()) << options << " " << width;
        ASSERT_EQ(image.width, uint32_t(width));
        ASSERT_EQ(image.height, uint32_t(height));
        const int channels = alpha ? 4 : 3;
        auto expected = magick.Decode(file, alpha ? "rgba" : "rgb");
        if (image.info[5] & 0x20) expected = FlipRows(expected, size_t(width) * channels);
        EXPECT_EQ(image.pixels, expected) << options << " " << width;
    }
}

INSTANTIATE_TEST_SUITE_P(Variants, TgaAgainstImageMagick,
                         ::testing::Values("-type TrueColor -compress None", "-type TrueColor -compress RLE",
                                           "-type TrueColorAlpha -compress None",
                                           "-type TrueColorAlpha -compress RLE",
                                           "-type TrueColor -orient TopLeft -compress None",
                                           "-type TrueColorAlpha -orient TopLeft -compress RLE"));

TEST(TgaReader, EveryTruncationIsRefused) {
    auto b = TgaHeader(10, 5, 3, 32, 2).Bytes({1, 2});
    for (int i = 0; i < 5; ++i) b.U8(0x82).Bytes({uint8_t(i), 2, 3, 4});
    TgaImage image;
    ASSERT_TRUE(Decode(b.Data(), image).Ok());
    ExpectEveryTruncationRefused(b.Data(), [](const std::vector<uint8_t>& cut) {
        TgaImage decoded;
        return Decode(cut, decoded).Ok();
    });
}

// True-colour TGA files of assimp-testmodels decode as ImageMagick decodes
// them; the kinds the engine does not read are refused, never misread.
TEST(TgaReader, AgreesWithImageMagickOnAssimpTestModels) {
    ImageMagick magick;
    std::vector<std::filesystem::path> files = ThirdPartyFiles(".tga");
    if (!magick.Found() || files.empty()) GTEST_SKIP() << "convert or assimp-testmodels is not installed";
    TempFolder folder;
    int decoded = 0;
    for (const auto& path : files) {
        TgaImage image;
        if (!Decode(ReadBytes(path), image).Ok()) continue;
        ++decoded;
        std::string copy = folder.File("third-party.tga");
        std::filesystem::copy_file(path, copy, std::filesystem::copy_options::overwrite_existing);
        // -auto-orient: ImageMagick shows bottom-up files as stored otherwise.
        std::string raw = copy + ".raw";
        std::string map = image.bytesPerPixel == 4 ? "rgba" : "rgb";
        ASSERT_TRUE(magick.Convert(ShellQuote(copy) + " -auto-orient -depth 8 " + ShellQuote(map + ":" + raw)));
        EXPECT_EQ(FlipRows(image.pixels, size_t(image.width) * image.bytesPerPixel), ReadBytes(raw)) << path;
    }
    EXPECT_GT(decoded, 0);
}
