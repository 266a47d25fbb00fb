/*
 * Tests DecodeBmp on Windows BMP files built byte by byte, on files written by ImageMagick and on
 * third-party models. WindowsBmp writes the two headers and the palette, and each test then
 * appends its own pixel or run data. The checks cover row padding, storage with the bottom row
 * first, RLE8 and RLE4 escape codes, and palette indices that lie past the palette. Refusals must
 * report the error, the byte offset and sometimes a value, and BmpMessage turns these into text. A
 * truncation sweep cuts valid files at every length to check that decoding fails.
 */
#include "formats/image/BmpReader.h"

#include <gtest/gtest.h>

#include "formats/image/BmpFormat.h"
#include "formats/io/ByteWriter.h"
#include "ImageMagick.h"
#include "MalformedImage.h"
#include "TruncationSweep.h"
#include "ReaderAgainstImageMagick.h"

namespace {

// A Windows file: 14-byte file header, 40-byte information header, then the
// palette (B, G, R, 0 entries) and the pixel data right after it.
ByteWriter WindowsBmp(int32_t width, int32_t height, uint16_t bits, uint32_t compression,
                       const std::vector<uint32_t>& paletteRgb = {}) {
    ByteWriter b;
    // 14 + 40 plus 4 bytes per palette entry: 54 without a palette, or 78 with kPalette's six
    // entries, the offsets the refusal cases use.
    uint32_t offset = kBmpFileHeaderSize + kBmpWindowsHeaderSize + uint32_t(paletteRgb.size()) * 4;
    // The file size and the reserved words are written as 0.
    b.U8('B').U8('M').U32(0).U32(0).U32(offset);
    // One plane, then the compression; the image size and both resolutions are 0.
    b.U32(kBmpWindowsHeaderSize).S32(width).S32(height).U16(1).U16(bits).U32(compression).U32(0).U32(0).U32(0);
    // The number of colours used equals the palette size; the count of important colours is 0.
    b.U32(uint32_t(paletteRgb.size())).U32(0);
    // 0xRRGGBB is stored as B, G, R, 0.
    for (uint32_t rgb : paletteRgb) b.U8(rgb & 0xFF).U8((rgb >> 8) & 0xFF).U8(rgb >> 16).U8(0);
    return b;
}

DecodeResult<BmpError> Decode(const std::vector<uint8_t>& bytes, ImageData& image) {
    return DecodeBmp(bytes.data(), bytes.size(), image);
}

// Palette colours chosen so a pixel's red byte names its index.
const std::vector<uint32_t> kPalette = {0x000000, 0x010000, 0x020000, 0x030000, 0x040000, 0x050000};

std::vector<uint8_t> Reds(const ImageData& image) {
    std::vector<uint8_t> reds;
    // Steps three bytes per pixel and keeps the red byte, which under kPalette equals the palette
    // index.
    for (size_t i = 0; i < image.pixels.size(); i += 3) reds.push_back(image.pixels[i]);
    return reds;
}

}  // namespace

TEST(BmpReader, SkipsRowPaddingOfThreePixelWideRows) {
    // 9 bytes of pixels and 3 of padding per row; the file's first row is the bottom.
    auto b = WindowsBmp(3, 2, 24, 0);
    b.Bytes({1, 2, 3, 4, 5, 6, 7, 8, 9}).Bytes({0xEE, 0xEE, 0xEE});
    b.Bytes({10, 11, 12, 13, 14, 15, 16, 17, 18}).Bytes({0xEE, 0xEE, 0xEE});
    ImageData image;
    ASSERT_TRUE(Decode(b.Data(), image).Ok());
    // Each BGR triple comes out as RGB, the 0xEE padding is dropped, and the rows keep file order,
    // bottom row first.
    EXPECT_EQ(image.pixels, (std::vector<uint8_t>{3, 2, 1, 6, 5, 4, 9, 8, 7, 12, 11, 10, 15, 14, 13, 18, 17, 16}));
    EXPECT_TRUE(image.bottomRowFirst);
    EXPECT_EQ(image.format, 0x1907u);
    EXPECT_EQ(image.components, 3);
}

TEST(BmpReader, TopDownRowsAreStoredBottomRowFirst) {
    // A negative height marks top-down rows; the row with red 2 is the bottom one, so it comes
    // first, and the fourth byte of each pixel is dropped.
    auto b = WindowsBmp(1, -2, 32, 0);
    b.Bytes({0, 0, 1, 0xAA}).Bytes({0, 0, 2, 0xAA});
    ImageData image;
    ASSERT_TRUE(Decode(b.Data(), image).Ok());
    EXPECT_EQ(image.height, 2);
    EXPECT_EQ(image.pixels, (std::vector<uint8_t>{2, 0, 0, 1, 0, 0}));
}

TEST(BmpReader, Rle8EscapesEndLinesMoveAndStop) {
    // 4 x 3: row 0 = run of 2 then end of line; row 1 = copy of 3 (odd, so a
    // pad byte) then a run of 5 clipped at the row end; row 2 = delta (1, 0),
    // one pixel, end of bitmap.
    auto b = WindowsBmp(4, 3, 8, 1, kPalette);
    // A run of 2 of index 1, then 0,0 ends the line; the rest of the row stays index 0.
    b.Bytes({2, 1, 0, 0});
    // 0,3 copies indices 2, 3 and 4 plus a pad byte; the run of 5 of index 5 fills only the one
    // place left in the row.
    b.Bytes({0, 3, 2, 3, 4, 0, 5, 5, 0, 0});
    // 0,2 followed by 1,0 moves one pixel right, then a run of 1 of index 4, then 0,1 ends the
    // bitmap.
    b.Bytes({0, 2, 1, 0, 1, 4, 0, 1});
    ImageData image;
    ASSERT_TRUE(Decode(b.Data(), image).Ok());
    // Row by row: 1 1 0 0, then 2 3 4 5, then 0 4 0 0.
    EXPECT_EQ(Reds(image), (std::vector<uint8_t>{1, 1, 0, 0, 2, 3, 4, 5, 0, 4, 0, 0}));
}

TEST(BmpReader, Rle4CopyCountsPixels) {
    // 5 x 1: a copy of 5 pixels takes 3 bytes, padded to 4; then a run of 0.
    auto b = WindowsBmp(5, 2, 4, 2, kPalette);
    // The RLE4 copy count counts pixels: five nibbles 1 to 5 in three bytes, padded with 0x00 to
    // four; then 0,0 ends the line.
    b.Bytes({0, 5, 0x12, 0x34, 0x50, 0x00, 0, 0});
    // A run of 4 pixels alternates the nibbles 2 and 1, leaving the fifth pixel at 0; then 0,1
    // ends the bitmap.
    b.Bytes({4, 0x21, 0, 1});
    ImageData image;
    ASSERT_TRUE(Decode(b.Data(), image).Ok());
    EXPECT_EQ(Reds(image), (std::vector<uint8_t>{1, 2, 3, 4, 5, 2, 1, 2, 1, 0}));
}

TEST(BmpReader, PaletteIndicesPastThePaletteAreBlack) {
    auto b = WindowsBmp(2, 1, 8, 0, {0x0A0B0C});
    // Index 200 lies past the single palette entry and so gives black; the two zero bytes pad the
    // row to four.
    b.Bytes({0, 200, 0, 0});
    ImageData image;
    ASSERT_TRUE(Decode(b.Data(), image).Ok());
    EXPECT_EQ(image.pixels, (std::vector<uint8_t>{0x0A, 0x0B, 0x0C, 0, 0, 0}));
}

TEST(BmpReader, RefusesMalformedFiles) {
    auto offsetPastEnd = WindowsBmp(1, 1, 24, 0).Zeros(4).Data();
    // Byte 10 is the low byte of the pixel data offset; 0xF0 is 240, past the 58-byte file.
    offsetPastEnd[10] = 0xF0;
    // Refusals of the information header's fields stop at its start, byte 14;
    // the pixel data of these files starts at 54, or 78 after a palette.
    const std::vector<MalformedImage<BmpError>> cases = {
        {"not BM", ByteWriter().FixedText("BX", 2).Zeros(60).Data(), BmpError::NotBmp, 0},
        {"bit fields", WindowsBmp(1, 1, 32, 3).Zeros(4).Data(), BmpError::BadCompression, 14, 3},
        {"jpeg inside", WindowsBmp(1, 1, 24, 4).Zeros(4).Data(), BmpError::BadCompression, 14, 4},
        {"rle8 on 24 bits", WindowsBmp(1, 1, 24, 1).Zeros(4).Data(), BmpError::RleMismatch, 14, 1},
        {"top-down rle", WindowsBmp(1, -1, 8, 1).Zeros(4).Data(), BmpError::RleMismatch, 14, 1},
        {"16 bits", WindowsBmp(1, 1, 16, 0).Zeros(4).Data(), BmpError::BadBitCount, 14, 16},
        {"header size 20", ByteWriter().FixedText("BM", 2).Zeros(8).U32(34).U32(20).Zeros(20).Data(),
         BmpError::UnknownHeader, 14},
        {"header cut", ByteWriter().FixedText("BM", 2).Zeros(8).U32(54).U32(40).Zeros(10).Data(), BmpError::HeaderCut,
         14},
        {"width 0", WindowsBmp(0, 1, 24, 0).Data(), BmpError::BadSize, 14},
        {"negative width", WindowsBmp(-5, 1, 24, 0).Data(), BmpError::BadSize, 14},
        {"too wide", WindowsBmp(16385, 1, 24, 0).Data(), BmpError::TooLarge, 14},
        {"too tall top-down", WindowsBmp(1, INT32_MIN, 24, 0).Data(), BmpError::TooLarge, 14},
        {"too many bytes", WindowsBmp(16384, 16384, 24, 0).Data(), BmpError::TooLarge, 14},
        {"short rows", WindowsBmp(3, 2, 24, 0).Zeros(12 + 8).Data(), BmpError::RowsCut, 54},
        {"palette past end", WindowsBmp(1, 1, 8, 0).Data(), BmpError::PaletteCut, 54},
        {"offset past end", offsetPastEnd, BmpError::NoPixelData, 10},
        // A run of 4, the end of the first row, then a code cut after its count.
        {"rle ends early", WindowsBmp(4, 2, 8, 1, kPalette).Bytes({4, 1, 0, 0, 2}).Data(), BmpError::RunsCut, 82},
        {"rle copy past end", WindowsBmp(4, 1, 8, 1, kPalette).Bytes({0, 4, 1, 1}).Data(), BmpError::RunsCut, 78},
    };
    // Each case gives a name, the bytes, the expected error, the byte offset and, where one
    // exists, a value.
    ExpectRefused(cases, DecodeBmp);
}

// The engine's own lines, word for word, then where and why.
TEST(BmpReader, MessagesAreTheEngineLinesThenTheFileOffsetAndReason) {
    // The engine's line, with the value in brackets, is followed by a line giving the file, the
    // byte offset and the reason.
    EXPECT_EQ(BmpMessage({BmpError::BadCompression, 14, 3}, "x.bmp"),
              "unsupported bitmap type or bad filecompression type (3)\n"
              "  in \"x.bmp\" at byte 14: a compression the reader does not decode\n");
    EXPECT_EQ(BmpMessage({BmpError::BadBitCount, 14, 16}, "x.bmp"),
              "unsupported bitmap type or bad bit count (16)\n"
              "  in \"x.bmp\" at byte 14: a bit count the reader does not decode\n");
    EXPECT_EQ(BmpMessage({BmpError::NotBmp}, "x.bmp"),
              "x.bmp is not a valid BMP file!\n  in \"x.bmp\" at byte 0: no BM signature\n");
    EXPECT_EQ(BmpMessage({BmpError::CannotOpen}, "x.bmp"),
              "error: couldn't open \"x.bmp\"!\n  in \"x.bmp\" at byte 0: the file cannot be read\n");
    EXPECT_EQ(BmpMessage({BmpError::RunsCut, 82}, "x.bmp"),
              "error: \"x.bmp\" is truncated or damaged!\n"
              "  in \"x.bmp\" at byte 82: the run-length data ends before the picture is full\n");
    // A default result produces no message.
    EXPECT_EQ(BmpMessage({}, "x.bmp"), "");
}

class BmpAgainstImageMagick : public ::testing::TestWithParam<const char*> {};

// ImageMagick writes the file and decodes it top row first; ours is the same
// picture bottom row first.
TEST_P(BmpAgainstImageMagick, DecodesLikeImageMagick) {
    // The parameter ends in an ImageMagick format name, so appending ":" makes it the output
    // prefix.
    ExpectBottomUpRgbLikeImageMagick(std::string(GetParam()) + ":", "bmp", true, DecodeBmp, BmpMessage);
}

// The variants cover true colour, alpha, palettes with and without RLE, 16 colours and monochrome,
// across the BMP versions.
INSTANTIATE_TEST_SUITE_P(
    Variants, BmpAgainstImageMagick,
    ::testing::Values("-type TrueColor BMP3", "-type TrueColor BMP2", "-type TrueColor BMP",
                      "-define bmp3:alpha=true BMP3", "-type Palette -compress None BMP3",
                      "-type Palette -compress RLE BMP3", "-type Palette BMP", "-type Palette BMP2",
                      "-colors 16 -type Palette -compress None BMP3", "-colors 16 -type Palette BMP2",
                      "-monochrome BMP3", "-monochrome BMP2"));

TEST(BmpReader, ImageMagickBitFieldsFileIsRefused) {
    ImageMagick magick;
    if (!magick.Found()) GTEST_SKIP() << "ImageMagick's convert is not installed";
    TempFolder folder;
    std::string source = folder.File("source.png"), file = folder.File("alpha.bmp");
    ASSERT_TRUE(magick.MakeSource(source, 17, 9, true));
    // TrueColorAlpha makes ImageMagick use compression 3, the bit-field type the reader refuses.
    ASSERT_TRUE(magick.Convert(ShellQuote(source) + " -type TrueColorAlpha BMP:" + ShellQuote(file)));
    auto bytes = ReadBytes(file);
    ImageData image;
    auto result = DecodeBmp(bytes.data(), bytes.size(), image);
    EXPECT_EQ(result.error, BmpError::BadCompression);
    EXPECT_EQ(result.value, 3);
}

TEST(BmpReader, EveryTruncationIsRefused) {
    auto rle = WindowsBmp(4, 3, 8, 1, kPalette);
    // The same run data as the RLE8 test, except that row 2 is a run of 4 of index 2 and then the
    // end-of-bitmap code.
    rle.Bytes({2, 1, 0, 0, 0, 3, 2, 3, 4, 0, 5, 5, 0, 0, 4, 2, 0, 1});
    // An RLE8 file and an uncompressed 3x2 file of 24 bytes: 9 bytes of pixels and 3 of padding
    // per row.
    const std::vector<std::vector<uint8_t>> files = {
        rle.Data(),
        WindowsBmp(3, 2, 24, 0).Zeros(24).Data(),
    };
    for (const auto& full : files) {
        ImageData image;
        ASSERT_TRUE(Decode(full, image).Ok());
        // The last row's padding, or the run data's end-of-picture code, may go.
        ExpectEveryTruncationRefused(full, [](const std::vector<uint8_t>& cut) {
            ImageData decoded;
            return Decode(cut, decoded).Ok();
        }, 3);
    }
}

TEST(BmpReader, AgreesWithImageMagickOnAssimpTestModels) {
    ImageMagick magick;
    std::vector<std::filesystem::path> files = ThirdPartyFiles(".bmp");
    // Skipped when either convert or the third-party files are absent.
    if (!magick.Found() || files.empty()) GTEST_SKIP() << "convert or assimp-testmodels is not installed";
    TempFolder folder;
    for (const auto& path : files) {
        std::vector<uint8_t> bytes = ReadBytes(path);
        ImageData image;
        ASSERT_TRUE(DecodeBmp(bytes.data(), bytes.size(), image).Ok()) << path;
        std::string copy = folder.File("third-party.bmp");
        std::filesystem::copy_file(path, copy, std::filesystem::copy_options::overwrite_existing);
        // FlipRows with a row length of width * 3 turns the bottom-first rows into ImageMagick's
        // top-first order.
        EXPECT_EQ(FlipRows(image.pixels, size_t(image.width) * 3), magick.Decode(copy, "rgb")) << path;
    }
}
