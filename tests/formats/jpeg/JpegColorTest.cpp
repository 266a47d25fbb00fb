#include "formats/jpeg/JpegColor.h"
#include "formats/jpeg/JpegIdct.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

namespace {

// Every form of the conversion, the vector ones and the portable one that
// other machines run, is held to the formula.
class JpegColorForms : public testing::TestWithParam<const JpegColorForm*> {};

// The formula's pixel as R, G, B, 255.
bool IsFormula(const uint8_t* rgba, int y, int cb, int cr) {
    uint8_t rgb[3];
    YCbCrToRgbFormula(y, cb, cr, rgb);
    return rgba[0] == rgb[0] && rgba[1] == rgb[1] && rgba[2] == rgb[2] && rgba[3] == 255;
}

// Every (Y, Cb, Cr) triple once: position i of row (b, r) holds Y = i,
// Cb = b + 7 i and Cr = r + 13 i, so chroma changes along each row and every
// lane of the sixteen-wide path meets every input. Whole rows of 256 take the
// vector path; the same inputs one pixel per call take the scalar one.
TEST_P(JpegColorForms, FullChromaGivesTheFormulaForEveryInput) {
    const JpegColorForm& form = *GetParam();
    std::vector<uint8_t> y(256), cb(256), cr(256), rows(256 * 4), single(256 * 4);
    for (int i = 0; i < 256; ++i) y[size_t(i)] = uint8_t(i);
    int rowMismatches = 0, singleMismatches = 0;
    for (int b = 0; b < 256; ++b)
        for (int r = 0; r < 256; ++r) {
            for (int i = 0; i < 256; ++i) {
                cb[size_t(i)] = uint8_t(b + 7 * i);
                cr[size_t(i)] = uint8_t(r + 13 * i);
            }
            form.fullChroma(y.data(), cb.data(), cr.data(), rows.data(), 256);
            for (size_t i = 0; i < 256; ++i) form.fullChroma(&y[i], &cb[i], &cr[i], &single[i * 4], 1);
            for (size_t i = 0; i < 256; ++i) {
                rowMismatches += !IsFormula(&rows[i * 4], y[i], cb[i], cr[i]);
                singleMismatches += !IsFormula(&single[i * 4], y[i], cb[i], cr[i]);
            }
        }
    EXPECT_EQ(rowMismatches, 0);
    EXPECT_EQ(singleMismatches, 0);
}

// Chroma at half the width: pixel i takes chroma sample i / 2, which holds
// Cb = b + 7 (i / 2) and Cr = r + 13 (i / 2), again every triple once; the
// second row of the two-row form has Y = 255 - i, and so every triple too.
// Pairs of pixels go through the scalar path for the other half.
TEST_P(JpegColorForms, HalfWidthChromaGivesTheFormulaForEveryInput) {
    const JpegColorForm& form = *GetParam();
    std::vector<uint8_t> y(256), y2(256), cb(128), cr(128), rows(256 * 4), pairs(256 * 4), first(256 * 4),
        second(256 * 4);
    for (int i = 0; i < 256; ++i) {
        y[size_t(i)] = uint8_t(i);
        y2[size_t(i)] = uint8_t(255 - i);
    }
    int mismatches = 0;
    for (int b = 0; b < 256; ++b)
        for (int r = 0; r < 256; ++r) {
            for (int i = 0; i < 128; ++i) {
                cb[size_t(i)] = uint8_t(b + 7 * i);
                cr[size_t(i)] = uint8_t(r + 13 * i);
            }
            form.halfWidth(y.data(), cb.data(), cr.data(), rows.data(), 256);
            for (size_t i = 0; i < 256; i += 2) form.halfWidth(&y[i], &cb[i / 2], &cr[i / 2], &pairs[i * 4], 2);
            form.halfWidthTwoRows(y.data(), y2.data(), cb.data(), cr.data(), first.data(), second.data(), 256);
            for (size_t i = 0; i < 256; ++i) {
                mismatches += !IsFormula(&rows[i * 4], y[i], cb[i / 2], cr[i / 2]);
                mismatches += !IsFormula(&pairs[i * 4], y[i], cb[i / 2], cr[i / 2]);
                mismatches += !IsFormula(&first[i * 4], y[i], cb[i / 2], cr[i / 2]);
                mismatches += !IsFormula(&second[i * 4], y2[i], cb[i / 2], cr[i / 2]);
            }
        }
    EXPECT_EQ(mismatches, 0);
}

// Rows whose length is not a multiple of the vector width end on the scalar
// path; nothing past the row is read or written.
TEST_P(JpegColorForms, RowsOfAnyLengthStopAtTheirEnd) {
    const JpegColorForm& form = *GetParam();
    for (int width : {1, 15, 16, 17, 33, 47}) {
        const size_t count = size_t(width);
        std::vector<uint8_t> y(count), y2(count), cb(count), cr(count);
        for (int i = 0; i < width; ++i) {
            y[size_t(i)] = uint8_t(40 + 3 * i);
            y2[size_t(i)] = uint8_t(250 - 2 * i);
            cb[size_t(i)] = uint8_t(200 - 5 * i);
            cr[size_t(i)] = uint8_t(30 + 7 * i);
        }
        std::vector<uint8_t> full(count * 4 + 8, 0xAB), grey(full), half(full), first(full), second(full);
        form.fullChroma(y.data(), cb.data(), cr.data(), full.data(), width);
        // Exactly the chroma samples a half-width row has, so that a read
        // past them shows under AddressSanitizer.
        const std::vector<uint8_t> halfCb(cb.begin(), cb.begin() + (width + 1) / 2);
        const std::vector<uint8_t> halfCr(cr.begin(), cr.begin() + (width + 1) / 2);
        form.halfWidth(y.data(), halfCb.data(), halfCr.data(), half.data(), width);
        form.halfWidthTwoRows(y.data(), y2.data(), halfCb.data(), halfCr.data(), first.data(), second.data(), width);
        form.grey(y.data(), grey.data(), width);
        for (size_t i = 0; i < count; ++i) {
            EXPECT_TRUE(IsFormula(&full[i * 4], y[i], cb[i], cr[i])) << width << " " << i;
            EXPECT_TRUE(IsFormula(&half[i * 4], y[i], cb[i / 2], cr[i / 2])) << width << " " << i;
            EXPECT_TRUE(IsFormula(&first[i * 4], y[i], cb[i / 2], cr[i / 2])) << width << " " << i;
            EXPECT_TRUE(IsFormula(&second[i * 4], y2[i], cb[i / 2], cr[i / 2])) << width << " " << i;
            const uint8_t* g = &grey[i * 4];
            EXPECT_TRUE(g[0] == y[i] && g[1] == y[i] && g[2] == y[i] && g[3] == 255) << width << " " << i;
        }
        for (size_t i = count * 4; i < full.size(); ++i) {
            EXPECT_EQ(full[i], 0xAB) << width;
            EXPECT_EQ(grey[i], 0xAB) << width;
            EXPECT_EQ(half[i], 0xAB) << width;
            EXPECT_EQ(first[i], 0xAB) << width;
            EXPECT_EQ(second[i], 0xAB) << width;
        }
    }
}

// Every form this build and processor have.
std::vector<const JpegColorForm*> Forms() {
    std::vector<const JpegColorForm*> forms = {&kJpegColorPortable};
#if defined(__SSE2__)
    forms.push_back(&kJpegColorSse2);
#endif
#if defined(__x86_64__)
    if (JpegHasAvx2()) forms.push_back(&kJpegColorAvx2);
#endif
    return forms;
}

INSTANTIATE_TEST_SUITE_P(Forms, JpegColorForms, testing::ValuesIn(Forms()));

TEST(JpegColor, FormulaCutsTowardZeroAndClamps) {
    uint8_t rgb[3];
    YCbCrToRgbFormula(100, 128, 200, rgb);  // R = 100 + 1.402 * 72 = 200.944
    EXPECT_EQ(rgb[0], 200);
    YCbCrToRgbFormula(250, 255, 255, rgb);
    EXPECT_EQ(rgb[0], 255);
    EXPECT_EQ(rgb[2], 255);
    YCbCrToRgbFormula(0, 0, 0, rgb);  // R = -179.456, B = -226.816
    EXPECT_EQ(rgb[0], 0);
    EXPECT_EQ(rgb[2], 0);
    // Cb' = -100, Cr' = 100: G = Y - 37 exactly, which the double sum lands
    // just below for some Y and on for others.
    YCbCrToRgbFormula(100, 28, 228, rgb);
    const uint8_t expectedGreen = rgb[1];
    std::vector<uint8_t> y(16, 100), cb(16, 28), cr(16, 228), rgba(64);
    JpegFastestColor().fullChroma(y.data(), cb.data(), cr.data(), rgba.data(), 16);
    EXPECT_EQ(rgba[1], expectedGreen);
}

}  // namespace
