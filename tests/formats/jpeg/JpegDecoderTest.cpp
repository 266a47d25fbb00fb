/*
 * Checks the baseline JPEG decoder in four ways: against libjpeg-turbo's djpeg on pictures that
 * cjpeg writes from ImageMagick sources, against hand-built files that break one rule each,
 * through sweeps that cut a file at every length, and by running the vector, row-by-row decode
 * against the portable, whole-plane one. The JpegTools helper runs the command-line tools and
 * turns djpeg's PNM output into packed RGB. Psnr compares that RGB with the decoder's RGBA output.
 * JpegFixture assembles a file segment by segment so that a test can change a single field. The
 * tests that need the tools skip themselves when the tools are not found.
 */
#include "formats/jpeg/JpegDecoder.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdio>

#include "ImageMagick.h"
#include "TruncationSweep.h"
#include "formats/io/ByteWriter.h"

namespace {

DecodeResult<JpegError> Decode(const std::vector<uint8_t>& bytes, ImageData& image) {
    return DecodeJpeg(bytes.data(), bytes.size(), image);
}

// libjpeg-turbo's tools: cjpeg writes the files, djpeg with the float DCT and
// no fancy upsampling gives the reference pixels.
class JpegTools {
public:
    JpegTools() : cjpeg_(FindTool("cjpeg")), djpeg_(FindTool("djpeg")) {}
    // The tests skip rather than fail when either tool path is empty or ImageMagick is not found.
    bool Found() const { return !cjpeg_.empty() && !djpeg_.empty() && magick_.Found(); }

    // Writes a width x height picture with real content as a JPEG.
    bool Make(const TempFolder& folder, int width, int height, const std::string& options,
              const std::string& jpeg) const {
        std::string png = folder.File("source.png"), ppm = folder.File("source.ppm");
        // Each step runs only if the one before it succeeded. The PNG is flattened to a PPM
        // because cjpeg reads PNM, and cjpeg's stderr is thrown away.
        return magick_.MakeSource(png, width, height, false) &&
               magick_.Convert(ShellQuote(png) + " -alpha off " + ShellQuote("PPM:" + ppm)) &&
               RunCommand(ShellQuote(cjpeg_) + " " + options + " -outfile " + ShellQuote(jpeg) + " " +
                          ShellQuote(ppm) + " 2>/dev/null");
    }

    // djpeg's pixels as R, G, B (grey repeated), with the size it read.
    std::vector<uint8_t> Reference(const std::string& jpeg, int& width, int& height) const {
        // The PNM is written beside the JPEG, so the JPEG must sit in a folder that may be written
        // to.
        std::string pnm = jpeg + ".pnm";
        if (!RunCommand(ShellQuote(djpeg_) + " -dct float -nosmooth -outfile " + ShellQuote(pnm) + " " +
                        ShellQuote(jpeg)))
            return {};
        auto bytes = ReadBytes(pnm);
        char kind[3] = {};
        int maxValue = 0, consumed = 0;
        // Reads the magic ("P5" or "P6"), the size and the maximum value; %n records how many
        // header bytes that took. Fewer than four conversions gives an empty result.
        if (std::sscanf(reinterpret_cast<const char*>(bytes.data()), "%2s %d %d %d%n", kind, &width, &height,
                        &maxValue, &consumed) != 4)
            return {};
        // Skips the single whitespace byte that follows the maximum value in a PNM header; samples
        // are read as one byte each.
        const uint8_t* samples = bytes.data() + consumed + 1;
        std::vector<uint8_t> rgb;
        for (size_t i = 0; i < size_t(width) * size_t(height); ++i) {
            // P5 is greyscale: each sample is repeated three times, so grey files compare with the
            // same three-channel code as colour files.
            if (kind[1] == '5')
                rgb.insert(rgb.end(), 3, samples[i]);
            else
                rgb.insert(rgb.end(), samples + 3 * i, samples + 3 * i + 3);
        }
        return rgb;
    }

private:
    ImageMagick magick_;
    std::string cjpeg_, djpeg_;
};

double Psnr(const std::vector<uint8_t>& rgba, const std::vector<uint8_t>& rgb) {
    double squares = 0;
    // Only R, G and B are compared: the decoder's pixels have a stride of 4 and the reference's a
    // stride of 3, so alpha is left out.
    for (size_t p = 0; p < rgb.size() / 3; ++p)
        for (int c = 0; c < 3; ++c) {
            double d = double(rgba[p * 4 + c]) - rgb[p * 3 + c];
            squares += d * d;
        }
    // Identical images would take the log of infinity, so they get a fixed 99.
    if (squares == 0) return 99;
    // Uses the mean over every channel sample. If every sample is off by 1, the mean square is 1
    // and the result is 10 log10(65025) ≈ 48.1 dB; the 40 dB bar allows a mean square of about
    // 6.5.
    return 10 * std::log10(255.0 * 255.0 / (squares / double(rgb.size())));
}

}  // namespace

class JpegAgainstLibjpeg : public ::testing::TestWithParam<const char*> {};

TEST_P(JpegAgainstLibjpeg, DecodesWithinFortyDecibels) {
    JpegTools tools;
    if (!tools.Found()) GTEST_SKIP() << "cjpeg, djpeg or ImageMagick's convert is not installed";
    TempFolder folder;
    const std::string options = GetParam();
    // 3x5 is smaller than one 8x8 block, 17x9 and 33x17 leave partial blocks and MCUs, and 64x48
    // fills whole MCUs at every sampling used.
    for (auto [width, height] : {std::pair{3, 5}, {17, 9}, {33, 17}, {64, 48}}) {
        std::string file = folder.File("picture.jpg");
        ASSERT_TRUE(tools.Make(folder, width, height, options, file)) << options;
        auto bytes = ReadBytes(file);
        ImageData image;
        auto result = Decode(bytes, image);
        ASSERT_TRUE(result.Ok()) << options << " " << width << ": " << JpegErrorText(result.error);
        int refWidth = 0, refHeight = 0;
        auto reference = tools.Reference(file, refWidth, refHeight);
        ASSERT_EQ(image.width, refWidth);
        ASSERT_EQ(image.height, refHeight);
        // The decoder gives four bytes per pixel and the reference three.
        ASSERT_EQ(image.pixels.size(), reference.size() / 3 * 4);
        EXPECT_GE(Psnr(image.pixels, reference), 40.0) << options << " " << width << "x" << height;
        // Every alpha byte must be opaque, even for grey files.
        for (size_t i = 3; i < image.pixels.size(); i += 4) ASSERT_EQ(image.pixels[i], 255);
    }
}

// Covers each chroma sampling, greyscale, quality extremes, optimised Huffman tables, and restart
// intervals counted in MCU rows (plain number) or in MCUs ("B" suffix).
INSTANTIATE_TEST_SUITE_P(
    Variants, JpegAgainstLibjpeg,
    ::testing::Values("-baseline -sample 1x1", "-baseline -sample 2x1", "-baseline -sample 2x2",
                      "-baseline -sample 1x2", "-baseline -sample 4x1", "-baseline -grayscale",
                      "-baseline -quality 100 -sample 2x2", "-baseline -quality 20", "-baseline -optimize",
                      "-baseline -sample 2x2 -restart 1", "-baseline -sample 2x2 -restart 3B",
                      "-baseline -sample 1x1 -restart 1B", "-baseline -grayscale -restart 7B"));

TEST(JpegDecoder, RefusesProgressiveAndArithmeticFiles) {
    JpegTools tools;
    if (!tools.Found()) GTEST_SKIP() << "cjpeg, djpeg or ImageMagick's convert is not installed";
    TempFolder folder;
    const struct {
        const char* options;
        int64_t marker;
    } cases[] = {{"-progressive", 0xC2}, {"-arithmetic", 0xC9}, {"-progressive -arithmetic", 0xCA}};
    for (const auto& c : cases) {
        std::string file = folder.File("refused.jpg");
        ASSERT_TRUE(tools.Make(folder, 17, 9, c.options, file)) << c.options;
        ImageData image;
        auto result = Decode(ReadBytes(file), image);
        EXPECT_EQ(result.error, JpegError::Unsupported) << c.options;
        EXPECT_EQ(result.value, c.marker) << c.options;
        // A refused file leaves no pixels behind.
        EXPECT_TRUE(image.pixels.empty());
    }
}

TEST(JpegDecoder, DecodesScanByScan) {
    JpegTools tools;
    if (!tools.Found()) GTEST_SKIP() << "cjpeg, djpeg or ImageMagick's convert is not installed";
    TempFolder folder;
    // One scan per component, and luma alone before both chroma components.
    for (const char* script : {"0: 0 63 0 0;\n1: 0 63 0 0;\n2: 0 63 0 0;\n", "0: 0 63 0 0;\n1 2: 0 63 0 0;\n"}) {
        std::string scans = folder.File("scans.txt"), file = folder.File("scans.jpg");
        // cjpeg takes the scan script from a file, so the script is written out first.
        FILE* out = std::fopen(scans.c_str(), "w");
        ASSERT_NE(out, nullptr);
        std::fputs(script, out);
        std::fclose(out);
        ASSERT_TRUE(tools.Make(folder, 33, 17, "-baseline -sample 2x2 -scans " + ShellQuote(scans), file));
        ImageData image;
        auto result = Decode(ReadBytes(file), image);
        ASSERT_TRUE(result.Ok()) << JpegErrorText(result.error);
        int width = 0, height = 0;
        EXPECT_GE(Psnr(image.pixels, tools.Reference(file, width, height)), 40.0) << script;
    }
}

// A first scan of every component is converted row by row as it is
// decoded; a later scan of them all must still win, as it does when every
// scan fills whole planes. Two files of the same size and tables but other
// samples (cjpeg's smoothing) lend the two scans.
TEST(JpegDecoder, ALaterScanOfEveryComponentReplacesTheFirst) {
    JpegTools tools;
    if (!tools.Found()) GTEST_SKIP() << "cjpeg, djpeg or ImageMagick's convert is not installed";
    TempFolder folder;
    const std::string plain = folder.File("plain.jpg"), smooth = folder.File("smooth.jpg");
    ASSERT_TRUE(tools.Make(folder, 48, 32, "-baseline -sample 2x2", plain));
    ASSERT_TRUE(tools.Make(folder, 48, 32, "-baseline -sample 2x2 -smooth 60", smooth));
    const std::vector<uint8_t> first = ReadBytes(plain), second = ReadBytes(smooth);
    // 0xFF 0xDA starts a scan; everything before the first one is frame and table segments.
    const uint8_t sos[] = {0xFF, 0xDA};
    const auto firstScan = std::search(first.begin(), first.end(), sos, sos + 2);
    const auto secondScan = std::search(second.begin(), second.end(), sos, sos + 2);
    // The second file's scan data is valid in the first file only if its frame, quantisation and
    // Huffman tables are identical byte for byte.
    ASSERT_TRUE(std::equal(first.begin(), firstScan, second.begin(), secondScan)) << "the headers differ";
    // The first file without its EOI, then the second one's scan and EOI.
    std::vector<uint8_t> both(first.begin(), first.end() - 2);
    both.insert(both.end(), secondScan, second.end());

    ImageData twoScans, expected, other;
    ASSERT_TRUE(Decode(both, twoScans).Ok());
    ASSERT_TRUE(Decode(second, expected).Ok());
    ASSERT_TRUE(Decode(first, other).Ok());
    EXPECT_EQ(twoScans.pixels, expected.pixels);
    EXPECT_NE(other.pixels, expected.pixels);
}

// The fast way (the processor's vector forms, each MCU row converted as soon
// as it is decoded) gives the very pixels of the plain way (the portable
// forms, whole planes converted at the end), on pictures of every sampling,
// odd sizes and restart layouts, and on the real files of assimp-testmodels.
TEST(JpegDecoder, TheFastWayGivesThePlainWaysPixels) {
    JpegTools tools;
    if (!tools.Found()) GTEST_SKIP() << "cjpeg, djpeg or ImageMagick's convert is not installed";
    TempFolder folder;
    std::vector<std::vector<uint8_t>> files;
    for (const char* options : {"-sample 1x1", "-sample 2x1", "-sample 2x2", "-sample 1x2", "-sample 4x1",
                                "-sample 2x2 -restart 2", "-sample 2x1 -restart 3B", "-grayscale",
                                "-quality 100 -sample 2x2", "-quality 5 -sample 1x1"}) {
        // None of these sizes is a multiple of 16, so every sampling ends in partial MCUs.
        for (const auto& size : {std::array<int, 2>{17, 9}, std::array<int, 2>{67, 35}, std::array<int, 2>{130, 66}}) {
            const std::string file = folder.File("fast.jpg");
            ASSERT_TRUE(tools.Make(folder, size[0], size[1], std::string("-baseline ") + options, file)) << options;
            files.push_back(ReadBytes(file));
        }
    }
    // Third-party files may be progressive or otherwise refused; both ways must then refuse them
    // with the same error.
    for (const auto& path : ThirdPartyFiles(".jpg")) files.push_back(ReadBytes(path));
    JpegDecodeForms plain;
    plain.transform = JpegInverseTransformPortable;
    plain.color = &kJpegColorPortable;
    // Turns off conversion as each MCU row is decoded, so colour is converted over whole planes at
    // the end.
    plain.rowByRow = false;
    int decoded = 0;
    for (size_t i = 0; i < files.size(); ++i) {
        ImageData fast, reference;
        const auto fastResult = Decode(files[i], fast);
        const auto plainResult = DecodeJpegWith(files[i].data(), files[i].size(), reference, plain);
        ASSERT_EQ(fastResult.error, plainResult.error) << "file " << i;
        EXPECT_EQ(fast.pixels, reference.pixels) << "file " << i;
        decoded += fastResult.Ok();
    }
    // The generated files number 30 (10 option sets by 3 sizes), so more than 40 successes needs
    // at least 11 third-party files to decode.
    EXPECT_GT(decoded, 40);
}

TEST(JpegDecoder, EveryTruncationOfARealFileIsRefusedCleanly) {
    JpegTools tools;
    if (!tools.Found()) GTEST_SKIP() << "cjpeg, djpeg or ImageMagick's convert is not installed";
    TempFolder folder;
    std::string file = folder.File("cut.jpg");
    ASSERT_TRUE(tools.Make(folder, 17, 9, "-baseline -sample 2x2 -restart 2B", file));
    const auto full = ReadBytes(file);
    ImageData image;
    ASSERT_TRUE(Decode(full, image).Ok());
    // Cutting only the end-of-image marker leaves a complete picture.
    ExpectEveryTruncationRefused(full, [](const std::vector<uint8_t>& cut) {
        ImageData decoded;
        const bool accepted = Decode(cut, decoded).Ok();
        EXPECT_TRUE(accepted || decoded.pixels.empty());
        return accepted;
    }, 2);
}

namespace {

// A small baseline file built segment by segment: quantisation table 0 of
// all ones, one DC and one AC table given as (counts of length 1, 2) and
// symbols, and a scan over every component with tables 0.
struct JpegFixture {
    int width = 8, height = 8;
    // One component with 1x1 sampling and quantisation table 0 makes a greyscale file of a single
    // 8x8 MCU.
    std::vector<std::array<uint8_t, 3>> components = {{1, 0x11, 0}};  // id, h << 4 | v, quant table
    // Each table has one length-1 code, bit 0: in the DC table it means category 0 (no
    // difference), and in the AC table it means end of block.
    std::vector<uint8_t> dcCounts = {1}, dcSymbols = {0};
    std::vector<uint8_t> acCounts = {1}, acSymbols = {0};
    int restartInterval = 0;
    std::vector<uint8_t> scanComponents = {1};
    std::vector<uint8_t> data = {0x3F};  // DC category 0, end of block, padding ones

    static ByteWriter& Segment(ByteWriter& b, uint8_t marker, const std::vector<uint8_t>& payload) {
        // The JPEG length field counts its own two bytes plus the payload, but not the marker.
        return b.U8(0xFF).U8(marker).U16be(uint16_t(payload.size() + 2)).Bytes(payload);
    }
    static std::vector<uint8_t> Table(uint8_t classAndNumber, std::vector<uint8_t> counts,
                                      const std::vector<uint8_t>& symbols) {
        // counts is taken by value so that it can be padded to the 16 code lengths the segment
        // needs.
        counts.resize(16);
        return ByteWriter().U8(classAndNumber).Bytes(counts).Bytes(symbols).Data();
    }
    std::vector<uint8_t> Bytes() const {
        ByteWriter b;
        b.U8(0xFF).U8(0xD8);
        Segment(b, 0xE0, {'J', 'F', 'I', 'F', 0});
        // The first byte, 0, selects 8-bit precision and table 0; it is followed by 64 ones.
        std::vector<uint8_t> quant(65, 1);
        quant[0] = 0;
        Segment(b, 0xDB, quant);
        // Sample precision 8, then height and width as big-endian 16-bit values, then the
        // component count.
        std::vector<uint8_t> frame = {8, uint8_t(height >> 8), uint8_t(height), uint8_t(width >> 8), uint8_t(width),
                                      uint8_t(components.size())};
        for (const auto& c : components) frame.insert(frame.end(), c.begin(), c.end());
        Segment(b, 0xC0, frame);
        Segment(b, 0xC4, Table(0x00, dcCounts, dcSymbols));
        Segment(b, 0xC4, Table(0x10, acCounts, acSymbols));
        if (restartInterval) Segment(b, 0xDD, {uint8_t(restartInterval >> 8), uint8_t(restartInterval)});
        // A comment segment sits between the tables and the scan, so the decoder has to step over
        // a segment it does not use.
        Segment(b, 0xFE, {'n', 'o', 't', 'e'});
        std::vector<uint8_t> scan = {uint8_t(scanComponents.size())};
        // 0x00 selects DC table 0 and AC table 0 for each component in the scan.
        for (uint8_t id : scanComponents) scan.insert(scan.end(), {id, 0x00});
        // Spectral selection 0 to 63 with no successive approximation, as baseline requires.
        scan.insert(scan.end(), {0, 63, 0});
        Segment(b, 0xDA, scan);
        b.Bytes(data).U8(0xFF).U8(0xD9);
        return b.Data();
    }
};

}  // namespace

TEST(JpegDecoder, AllZeroBlockGivesMidGrey) {
    ImageData image;
    ASSERT_TRUE(Decode(JpegFixture().Bytes(), image).Ok());
    ASSERT_EQ(image.pixels.size(), 8u * 8 * 4);
    // All coefficients are zero and every quantiser is 1, so the inverse DCT gives 0 and the level
    // shift of 128 gives mid-grey.
    for (size_t i = 0; i < image.pixels.size(); i += 4)
        ASSERT_EQ(std::vector<uint8_t>(image.pixels.begin() + long(i), image.pixels.begin() + long(i) + 4),
                  (std::vector<uint8_t>{128, 128, 128, 255}));
    EXPECT_FALSE(image.bottomRowFirst);
    EXPECT_EQ(image.format, 0x1908u);
}

TEST(JpegDecoder, RestartMarkersBetweenEveryMcu) {
    // Three MCUs with an interval of 1: each ends its byte, then RST0, RST1
    // (after fill bytes) and the next MCU.
    JpegFixture f;
    // A width of 24 makes three 8x8 MCUs; each 0x3F in the data is one of them.
    f.width = 24;
    f.restartInterval = 1;
    f.data = {0x3F, 0xFF, 0xD0, 0x3F, 0xFF, 0xFF, 0xFF, 0xD1, 0x3F};
    ImageData image;
    EXPECT_TRUE(Decode(f.Bytes(), image).Ok());
    f.data = {0x3F, 0x3F, 0xFF, 0xD1, 0x3F};  // the first marker is missing
    // After the first MCU the reader meets 0x3F where RST0 has to be.
    EXPECT_EQ(Decode(f.Bytes(), image).error, JpegError::BadRestart);
}

struct MalformedJpeg {
    const char* name;
    JpegFixture fixture;
    JpegError error;
};

TEST(JpegDecoder, RefusesMalformedFiles) {
    std::vector<MalformedJpeg> cases;
    auto add = [&cases](const char* name, JpegError error, auto change) {
        JpegFixture f;
        change(f);
        cases.push_back({name, f, error});
    };
    // A vertical factor of 0 is not allowed.
    add("sampling 0", JpegError::BadFrame, [](JpegFixture& f) { f.components[0][1] = 0x10; });
    // A horizontal factor of 5 is above the maximum of 4.
    add("sampling 5", JpegError::BadFrame, [](JpegFixture& f) { f.components[0][1] = 0x51; });
    add("chroma factor not whole", JpegError::BadFrame, [](JpegFixture& f) {
        // Luma at 3 over chroma at 2 is not a whole ratio, so chroma cannot be upsampled by a
        // whole factor.
        f.components = {{1, 0x31, 0}, {2, 0x21, 0}, {3, 0x11, 0}};
    });
    // Only one component (grey) or three are accepted.
    add("two components", JpegError::BadFrame, [](JpegFixture& f) { f.components = {{1, 0x11, 0}, {2, 0x11, 0}}; });
    add("same id twice", JpegError::BadFrame, [](JpegFixture& f) {
        f.components = {{1, 0x11, 0}, {1, 0x11, 0}, {3, 0x11, 0}};
    });
    // Only tables 0 to 3 exist.
    add("quant table 4", JpegError::BadFrame, [](JpegFixture& f) { f.components[0][2] = 4; });
    add("width 0", JpegError::BadFrame, [](JpegFixture& f) { f.width = 0; });
    add("too wide", JpegError::TooLarge, [](JpegFixture& f) { f.width = 16385; });
    // Each side is within bounds, but 16384 x 16384 x 4 bytes = 1,073,741,824 bytes of RGBA is
    // refused.
    add("too many bytes", JpegError::TooLarge, [](JpegFixture& f) { f.width = f.height = 16384; });
    add("Huffman counts past 256", JpegError::BadTable, [](JpegFixture& f) {
        // 16 lengths with 17 codes each make 272 symbols, more than the 256 a table may hold.
        f.acCounts = std::vector<uint8_t>(16, 17);
        f.acSymbols = std::vector<uint8_t>(272, 0);
    });
    add("Huffman code space overflow", JpegError::BadTable, [](JpegFixture& f) {
        // Only two codes of length 1 exist, 0 and 1, so three cannot fit.
        f.dcCounts = {3};
        f.dcSymbols = {0, 1, 2};
    });
    add("unknown scan component", JpegError::BadScan, [](JpegFixture& f) { f.scanComponents = {9}; });
    // The first bit is 1, and the only DC code is 0.
    add("code matches nothing", JpegError::BadData, [](JpegFixture& f) { f.data = {0x80}; });
    add("AC run past 63", JpegError::BadData, [](JpegFixture& f) {
        // Code 0 is now ZRL (16 zeros) and code 1 is end of block. In 0x07, the first 0 is DC
        // category 0 and the next four 0s are four ZRLs, which make 64 zeros where only 63 AC
        // coefficients exist.
        f.acCounts = {2};
        f.acSymbols = {0xF0, 0x00};
        f.data = {0x07};  // DC 0, then four runs of 16 zeros
    });
    add("data ends early", JpegError::Truncated, [](JpegFixture& f) {
        // A width of 64 needs eight blocks. The one zero byte decodes four of them (DC 0, end of
        // block), and the other four would read past the data.
        f.width = 64;
        f.data = {0x00};
    });
    add("first scan lacks components", JpegError::MissingComponent, [](JpegFixture& f) {
        // With three components and one scan that covers only luma, chroma is never decoded.
        f.components = {{1, 0x11, 0}, {2, 0x11, 0}, {3, 0x11, 0}};
        f.scanComponents = {1};
    });
    for (const auto& c : cases) {
        ImageData image;
        EXPECT_EQ(Decode(c.fixture.Bytes(), image).error, c.error) << c.name;
        EXPECT_TRUE(image.pixels.empty()) << c.name;
    }
}

TEST(JpegDecoder, RefusesOtherFrameTypesAndBadMarkers) {
    const auto baseline = JpegFixture().Bytes();
    // SOI takes 2 bytes, APP0 takes 9 (marker, length and 5 payload bytes), and DQT takes 69
    // (marker, length and 65 payload bytes), so SOF0 starts at byte 80.
    const size_t sof = 2 + 9 + 69;  // after SOI, APP0 and DQT
    ASSERT_EQ(baseline[sof + 1], 0xC0);
    // Every other start-of-frame marker is refused with its offset and value; 0xC4, 0xC8 and 0xCC
    // share the range but are not frames.
    for (uint8_t marker : {0xC1, 0xC2, 0xC3, 0xC5, 0xC7, 0xC9, 0xCB, 0xCF}) {
        auto bytes = baseline;
        bytes[sof + 1] = marker;
        ImageData image;
        auto result = Decode(bytes, image);
        EXPECT_EQ(result.error, JpegError::Unsupported) << int(marker);
        EXPECT_EQ(result.offset, sof);
        EXPECT_EQ(result.value, marker);
    }
    auto notMarker = baseline;
    // Replacing the 0xFF of SOF0 leaves a byte where a marker has to be.
    notMarker[sof] = 0x12;
    ImageData image;
    const auto refused = Decode(notMarker, image);
    EXPECT_EQ(refused.error, JpegError::NotJpeg);
    EXPECT_EQ(refused.offset, sof);
    EXPECT_EQ(JpegMessage(refused, "n.jpg"),
              "error: couldn't decode \"n.jpg\"!\n  in \"n.jpg\" at byte 80: a marker was expected\n");
    // The image ends after SOI and EOI, with no frame.
    const auto empty = Decode({0xFF, 0xD8, 0xFF, 0xD9}, image);
    EXPECT_EQ(empty.error, JpegError::NoFrame);
    EXPECT_EQ(empty.offset, 4u);
    EXPECT_EQ(Decode({}, image).error, JpegError::NoFrame);
}

TEST(JpegDecoder, EveryTruncationOfABuiltFileIsRefused) {
    JpegFixture f;
    f.width = 24;
    f.restartInterval = 1;
    // Like the restart test above but with no fill bytes, so each cut falls on the data, a marker
    // or a segment header.
    f.data = {0x3F, 0xFF, 0xD0, 0x3F, 0xFF, 0xD1, 0x3F};
    const auto full = f.Bytes();
    ImageData image;
    ASSERT_TRUE(Decode(full, image).Ok());
    ExpectEveryTruncationRefused(full, [](const std::vector<uint8_t>& cut) {
        ImageData decoded;
        return Decode(cut, decoded).Ok();
    }, 2);
}

namespace {
// The frame marker of a JPEG file: 0xC0 for baseline, others for the kinds refused.
int FrameMarker(const std::vector<uint8_t>& bytes) {
    // Starts after SOI and returns the first start-of-frame marker found, skipping DHT (0xC4), JPG
    // (0xC8) and DAC (0xCC), which share the 0xC0–0xCF range; it returns -1 if there is none.
    for (size_t i = 2; i + 1 < bytes.size(); ++i)
        if (bytes[i] == 0xFF && bytes[i + 1] >= 0xC0 && bytes[i + 1] <= 0xCF && bytes[i + 1] != 0xC4 &&
            bytes[i + 1] != 0xC8 && bytes[i + 1] != 0xCC)
            return bytes[i + 1];
    return -1;
}
}  // namespace

TEST(JpegDecoder, DecodesTheBaselineFilesOfAssimpTestModels) {
    JpegTools tools;
    std::vector<std::filesystem::path> files = ThirdPartyFiles(".jpg");
    if (!tools.Found() || files.empty()) GTEST_SKIP() << "djpeg or assimp-testmodels is not installed";
    TempFolder folder;
    int baseline = 0;
    for (const auto& path : files) {
        std::vector<uint8_t> bytes = ReadBytes(path);
        ImageData image;
        auto result = Decode(bytes, image);
        // A file that is not baseline must be refused as unsupported, and it is left out of the
        // comparison.
        if (FrameMarker(bytes) != 0xC0) {
            EXPECT_EQ(result.error, JpegError::Unsupported) << path;
            continue;
        }
        ++baseline;
        ASSERT_TRUE(result.Ok()) << path << ": " << JpegErrorText(result.error);
        std::string copy = folder.File("third-party.jpg");
        // Reference writes its PNM beside the JPEG, so a copy in the temporary folder keeps that
        // output out of the third-party folder.
        std::filesystem::copy_file(path, copy, std::filesystem::copy_options::overwrite_existing);
        int width = 0, height = 0;
        std::vector<uint8_t> reference = tools.Reference(copy, width, height);
        ASSERT_EQ(width, image.width) << path;
        ASSERT_EQ(height, image.height) << path;
        EXPECT_GE(Psnr(image.pixels, reference), 40.0) << path;
    }
    // Requires more than 10 baseline files, so that a nearly empty set of files cannot pass.
    EXPECT_GT(baseline, 10);
}
