// The image writers against ImageMagick's decoders: a test picture through
// every writer, and the generated Data/ pictures against the pictures they
// were made from. Skipped where ImageMagick's convert is not installed.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <functional>

#include "ToolTestSupport.h"
#include "demodata/DemoTextures.h"
#include "demodata/FontSheet.h"
#include "demodata/OverlayImages.h"
#include "demodata/Palette.h"
#include "formats/io/FileData.h"
#include "formats/io/PngWriter.h"
#include "writers/BmpWriter.h"
#include "writers/DdsWriter.h"
#include "writers/JpegWriter.h"
#include "writers/PcxWriter.h"
#include "writers/TgaWriter.h"

namespace {

// A zero exit status means convert ran; its output is discarded.
bool HaveConvert() { return std::system("convert -version > /dev/null 2>&1") == 0; }

// ImageMagick's decode as RGBA rows from the top (TGA's bottom-left origin
// applied with -auto-orient); empty on failure.
std::vector<uint8_t> DecodeWithConvert(const std::filesystem::path& file, const std::filesystem::path& folder) {
    // The raw output has one fixed name per folder, so each call overwrites the previous decode.
    const std::filesystem::path raw = folder / "decoded.rgba";
    const std::string command = "convert '" + file.string() + "' -auto-orient -depth 8 'rgba:" + raw.string() + "'";
    std::vector<uint8_t> bytes;
    // A failed command or a failed read both give an empty vector, which the callers' size checks
    // then catch.
    if (std::system(command.c_str()) != 0 || !ReadFileData(raw.string(), bytes)) return {};
    return bytes;
}

// Mean squared error per channel over R, G, B (and A when compared).
double MeanSquaredError(const std::vector<uint8_t>& a, const std::vector<uint8_t>& b, bool alpha) {
    double sum = 0.0;
    size_t count = 0;
    for (size_t i = 0; i < a.size() && i < b.size(); ++i) {
        if (!alpha && i % 4 == 3) continue;
        const double d = static_cast<double>(a[i]) - b[i];
        sum += d * d;
        ++count;
    }
    return count ? sum / count : 1e9;
}

// Formats without alpha decode to alpha 255, so the expected pixels are forced to match.
std::vector<uint8_t> Opaque(std::vector<uint8_t> pixels) {
    for (size_t i = 3; i < pixels.size(); i += 4) pixels[i] = 255;
    return pixels;
}

// A picture with gradients, varying alpha and, when sharp, flat runs (for
// run-length packets) and hard edges; lossy formats get the smooth one. Odd
// sizes exercise row padding and partial DXT blocks.
RgbaImage TestPicture(uint32_t width, uint32_t height, bool sharp) {
    RgbaImage image(width, height);
    for (uint32_t y = 0; y < height; ++y) {
        for (uint32_t x = 0; x < width; ++x) {
            uint8_t* p = image.At(x, y);
            if (!sharp) {
                // Integer ramps over the picture: at width 37, x = 36 gives 36 × 255 / 37 = 248.
                p[0] = static_cast<uint8_t>(x * 255 / width);
                p[1] = static_cast<uint8_t>(y * 255 / height);
                p[2] = static_cast<uint8_t>((x + y) * 255 / (width + height));
                p[3] = static_cast<uint8_t>(255 - y * 100 / height);
                continue;
            }
            // Every fifth row is a flat 200/40 run, blue alternates 230/20 in 4 × 4 checks, and
            // alpha ranges from 56 to 255.
            const bool flat = y % 5 == 0;
            p[0] = flat ? 200 : static_cast<uint8_t>(x * 255 / width);
            p[1] = flat ? 40 : static_cast<uint8_t>(y * 255 / height);
            p[2] = static_cast<uint8_t>((x / 4 + y / 4) % 2 ? 230 : 20);
            p[3] = static_cast<uint8_t>(255 - (x * 7 + y * 3) % 200);
        }
    }
    return image;
}

struct WriterCase {
    const char* name;
    const char* extension;
    std::function<bool(const std::string&, const RgbaImage&)> write;
    bool alpha;           // the format keeps alpha
    // A threshold on MeanSquaredError; 0 selects an exact byte comparison instead.
    double maxError;      // 0: lossless; DXT blocks hold colours on one line only
};

const WriterCase kWriters[] = {
    {"TgaRunLength", ".tga", [](const std::string& p, const RgbaImage& i) { return TgaWriter::Write(p, i, true); }, true, 0.0},
    {"TgaPlain", ".tga", [](const std::string& p, const RgbaImage& i) { return TgaWriter::Write(p, i, false); }, true, 0.0},
    {"Pcx24", ".pcx", [](const std::string& p, const RgbaImage& i) { return PcxWriter::WriteRgb(p, i); }, false, 0.0},
    {"Bmp24", ".bmp", [](const std::string& p, const RgbaImage& i) { return BmpWriter::Write(p, i); }, false, 0.0},
    {"Png", ".png", [](const std::string& p, const RgbaImage& i) { return PngWriter::Write(p, i.width, i.height, 4, i.pixels.data()); }, true, 0.0},
    {"Jpeg", ".jpg", [](const std::string& p, const RgbaImage& i) { return JpegWriter::Write(p, i, 95); }, false, 10.0},
    {"Dxt1", ".dds", [](const std::string& p, const RgbaImage& i) { return DdsWriter::Write(p, i, DxtFormat::Dxt1, true); }, false, 65.0},
    {"Dxt3", ".dds", [](const std::string& p, const RgbaImage& i) { return DdsWriter::Write(p, i, DxtFormat::Dxt3, false); }, true, 65.0},
    {"Dxt5", ".dds", [](const std::string& p, const RgbaImage& i) { return DdsWriter::Write(p, i, DxtFormat::Dxt5, true); }, true, 65.0},
};

class ImageWriterTest : public ::testing::TestWithParam<WriterCase> {
protected:
    void SetUp() override {
        if (!HaveConvert()) GTEST_SKIP() << "ImageMagick's convert is not installed";
        // A skip in SetUp leaves folder_ empty, so TearDown has nothing to remove.
        folder_ = MakeTempFolder(std::string("writer_") + GetParam().name);
    }
    void TearDown() override {
        if (!folder_.empty()) std::filesystem::remove_all(folder_);
    }
    std::filesystem::path folder_;
};

TEST_P(ImageWriterTest, ImageMagickReadsWhatWasWritten) {
    const WriterCase& c = GetParam();
    // 37 × 21 is odd in both directions, and 1 × 1 is smaller than one DXT block.
    for (const auto& [w, h] : {std::pair<uint32_t, uint32_t>{37, 21}, {64, 64}, {1, 1}}) {
        const RgbaImage picture = TestPicture(w, h, c.maxError == 0.0);
        // One file name per case, overwritten for each size.
        const std::filesystem::path file = folder_ / (std::string("picture") + c.extension);
        ASSERT_TRUE(c.write(file.string(), picture));
        const std::vector<uint8_t> decoded = DecodeWithConvert(file, folder_);
        ASSERT_EQ(decoded.size(), picture.pixels.size()) << w << " x " << h;
        const std::vector<uint8_t> expected = c.alpha ? picture.pixels : Opaque(picture.pixels);
        if (c.maxError == 0.0)
            EXPECT_EQ(decoded, expected) << w << " x " << h;
        else
            EXPECT_LT(MeanSquaredError(decoded, expected, c.alpha), c.maxError) << w << " x " << h;
    }
}

INSTANTIATE_TEST_SUITE_P(Writers, ImageWriterTest, ::testing::ValuesIn(kWriters),
                         [](const auto& testInfo) { return std::string(testInfo.param.name); });

// Blocks of two colours that 5:6:5 holds exactly (and alpha values each
// format holds exactly) must come back bit for bit: this checks the block
// layout, end point order and index packing rather than compression quality.
TEST(DxtEncoderTest, ExactlyRepresentableBlocksDecodeExactly) {
    if (!HaveConvert()) GTEST_SKIP() << "ImageMagick's convert is not installed";
    const std::filesystem::path folder = MakeTempFolder("dxt_exact");
    // Replicates the top bits into the low bits: 5-bit 31 gives 248 | 7 = 255, 6-bit 60 gives 240
    // | 3 = 243, the values a 5:6:5 decode produces.
    auto expand = [](int v, int bits) { return static_cast<uint8_t>((v << (8 - bits)) | (v >> (2 * bits - 8))); };
    for (DxtFormat format : {DxtFormat::Dxt1, DxtFormat::Dxt3, DxtFormat::Dxt5}) {
        RgbaImage picture(16, 8);
        for (uint32_t y = 0; y < 8; ++y) {
            for (uint32_t x = 0; x < 16; ++x) {
                // A 16 × 8 picture is 4 × 2 blocks of 4 × 4, numbered 0 to 7.
                const uint32_t block = x / 4 + 4 * (y / 4);
                const bool bright = (x * 7 + y * 3 + block) % 3 == 0;
                uint8_t* p = picture.At(x, y);
                // Each pixel takes one of two colours, and both depend on the block number, so
                // every block holds its own pair of end points.
                p[0] = expand(bright ? 31 - static_cast<int>(block) : static_cast<int>(block), 5);
                p[1] = expand(bright ? 60 : static_cast<int>(block) * 3, 6);
                p[2] = expand(bright ? 20 : 3, 5);
                // Multiples of 17 are exact at 4 bits per alpha (block 3 gives 51 = 3 × 17). Each
                // block has only two alpha values.
                p[3] = format == DxtFormat::Dxt1 ? 255 : static_cast<uint8_t>(bright ? 255 : 17 * block);
            }
        }
        const std::filesystem::path file = folder / "exact.dds";
        ASSERT_TRUE(DdsWriter::Write(file.string(), picture, format, false));
        EXPECT_EQ(DecodeWithConvert(file, folder), picture.pixels) << static_cast<int>(format);
    }
    std::filesystem::remove_all(folder);
}

TEST(PcxWriterTest, ImageMagickReadsIndexedPicturesWithTheirPalette) {
    if (!HaveConvert()) GTEST_SKIP() << "ImageMagick's convert is not installed";
    const std::filesystem::path folder = MakeTempFolder("pcx8");
    // Odd width: lines are padded to an even length. Index 200 and up need
    // run headers even alone.
    IndexedImage image;
    image.width = 33;
    image.height = 7;
    // 231 pixels: every third index is i itself (0, 3, …, 228), the rest 250, so indices of 200
    // and above also appear singly.
    for (uint32_t i = 0; i < image.width * image.height; ++i) image.indices.push_back(static_cast<uint8_t>(i % 3 ? 250 : i));
    for (int e = 0; e < 256; ++e) {
        image.palette[e * 3] = static_cast<uint8_t>(e);
        image.palette[e * 3 + 1] = static_cast<uint8_t>(255 - e);
        // The cast wraps e × 7 modulo 256.
        image.palette[e * 3 + 2] = static_cast<uint8_t>(e * 7);
    }
    const std::filesystem::path file = folder / "indexed.pcx";
    ASSERT_TRUE(PcxWriter::WriteIndexed(file.string(), image));
    const std::vector<uint8_t> decoded = DecodeWithConvert(file, folder);
    ASSERT_EQ(decoded.size(), static_cast<size_t>(image.width) * image.height * 4);
    for (size_t i = 0; i < image.indices.size(); ++i) {
        // Only the RGB bytes are compared with the palette entry.
        for (int k = 0; k < 3; ++k) ASSERT_EQ(decoded[i * 4 + k], image.palette[image.indices[i] * 3 + k]) << i;
    }
    std::filesystem::remove_all(folder);
}

// The generated Data/ pictures decode, through ImageMagick, to the pictures
// the generator painted.
class GeneratedImageTest : public ::testing::Test {
protected:
    // Runs even where convert is missing; tests then skip in SetUp.
    static void SetUpTestSuite() {
        folder_ = MakeTempFolder("generated_images");
        written_ = DemoDataSet::Write((folder_ / "Data").string(), TestFonts());
    }
    static void TearDownTestSuite() { std::filesystem::remove_all(folder_); }
    void SetUp() override {
        if (!HaveConvert()) GTEST_SKIP() << "ImageMagick's convert is not installed";
        ASSERT_TRUE(written_);
    }
    // Each decode reuses folder_/decoded.rgba.
    static std::vector<uint8_t> Decode(const char* path) { return DecodeWithConvert(folder_ / "Data" / path, folder_); }

    static inline std::filesystem::path folder_;
    static inline bool written_ = false;
};

TEST_F(GeneratedImageTest, LosslessPicturesMatchExactly) {
    // BMP and PCX store no alpha, so their sources are made opaque; PNG and TGA keep alpha and are
    // compared as painted.
    EXPECT_EQ(Decode("Models/demo/wall.bmp"), Opaque(DemoTextures::WallBricks().pixels));
    EXPECT_EQ(Decode("Models/MD2/r2d2/r2d2.pcx"), Opaque(DemoTextures::DroidSkin().pixels));
    EXPECT_EQ(Decode("MousePointer.png"), OverlayImages::MousePointer().pixels);
    const DemoDataSet::Fonts fonts = TestFonts();
    EXPECT_EQ(Decode("Logo/e3dlogo.png"), OverlayImages::Logo(fonts.sansBold, fonts.sans).pixels);
    EXPECT_EQ(Decode("Font/font.tga"), FontSheet::Build(fonts.mono, fonts.monoBold).pixels);

    // The indexed skin is quantized again from the same source to get the expected indices, then
    // compared through the palette on RGB only.
    const IndexedImage skin = Palette::Quantize(DemoTextures::VaderSkin());
    const std::vector<uint8_t> decoded = Decode("Models/MD2/vader/DarthVader.pcx");
    ASSERT_EQ(decoded.size(), skin.indices.size() * 4);
    size_t mismatches = 0;
    for (size_t i = 0; i < skin.indices.size(); ++i) {
        for (int k = 0; k < 3; ++k) mismatches += decoded[i * 4 + k] != skin.palette[skin.indices[i] * 3 + k];
    }
    EXPECT_EQ(mismatches, 0u);
}

TEST_F(GeneratedImageTest, CompressedPicturesStayCloseToTheirSources) {
    EXPECT_LT(MeanSquaredError(Decode("Models/demo/floor.jpg"), DemoTextures::FloorTiles().pixels, false), 40.0);
    EXPECT_LT(MeanSquaredError(Decode("Models/demo/stone.dds"), DemoTextures::StoneBlock().pixels, false), 60.0);
    // Only the brass texture has its alpha compared.
    EXPECT_LT(MeanSquaredError(Decode("Models/demo/brass.dds"), DemoTextures::BrushedBrass().pixels, true), 60.0);
}

TEST_F(GeneratedImageTest, FontSheetHasGlyphsInBothSetsAndBlankCellsElsewhere) {
    const RgbaImage sheet = FontSheet::Build(TestFonts().mono, TestFonts().monoBold);
    ASSERT_EQ(sheet.width, 256u);
    // Total alpha over a 16 × 16 cell; glyph g sits in column g % 16 and row g / 16, so 'A' − 32 =
    // 33 is column 1, row 2.
    auto ink = [&](int glyph) {
        uint32_t sum = 0;
        for (uint32_t y = 0; y < 16; ++y) {
            for (uint32_t x = 0; x < 16; ++x) sum += sheet.At((glyph % 16) * 16 + x, (glyph / 16) * 16 + y)[3];
        }
        return sum;
    };
    EXPECT_EQ(ink(0), 0u);                   // space
    EXPECT_GT(ink('A' - 32), 0u);            // set 0
    EXPECT_GT(ink('A' - 32 + 128), ink('A' - 32)); // set 1 is the bold face: more ink
    // 100 lies past 96; 240 lies past 128 + 96 = 224.
    EXPECT_EQ(ink(100), 0u);                 // past the 96 characters of set 0
    EXPECT_EQ(ink(240), 0u);                 // past the 96 characters of set 1
}

} // namespace
