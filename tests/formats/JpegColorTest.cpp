#include "formats/JpegColor.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

// Every (Y, Cb, Cr) triple once: position i of row (b, r) holds Y = i,
// Cb = b + 7 i and Cr = r + 13 i, so chroma changes along each row and every
// lane of the sixteen-wide path meets every input. Whole rows of 256 take the
// vector path; the same inputs one pixel per call take the scalar one.
TEST(JpegColor, RowConversionGivesTheFormulaForEveryInput) {
    std::vector<uint8_t> y(256), cb(256), cr(256), rows(256 * 4), single(256 * 4);
    for (int i = 0; i < 256; ++i) y[size_t(i)] = uint8_t(i);
    int rowMismatches = 0, singleMismatches = 0;
    for (int b = 0; b < 256; ++b)
        for (int r = 0; r < 256; ++r) {
            for (int i = 0; i < 256; ++i) {
                cb[size_t(i)] = uint8_t(b + 7 * i);
                cr[size_t(i)] = uint8_t(r + 13 * i);
            }
            YCbCrRowToRgba(y.data(), cb.data(), cr.data(), rows.data(), 256);
            for (size_t i = 0; i < 256; ++i) YCbCrRowToRgba(&y[i], &cb[i], &cr[i], &single[i * 4], 1);
            for (size_t i = 0; i < 256; ++i) {
                uint8_t rgb[3];
                YCbCrToRgbFormula(y[i], cb[i], cr[i], rgb);
                const uint8_t expected[4] = {rgb[0], rgb[1], rgb[2], 255};
                if (!std::equal(expected, expected + 4, &rows[i * 4])) ++rowMismatches;
                if (!std::equal(expected, expected + 4, &single[i * 4])) ++singleMismatches;
            }
        }
    EXPECT_EQ(rowMismatches, 0);
    EXPECT_EQ(singleMismatches, 0);
}

// The same with chroma at half the width: pixel i takes chroma sample i / 2,
// which holds Cb = b + 7 (i / 2) and Cr = r + 13 (i / 2), again every triple
// once. Pairs of pixels go through the scalar path for the other half.
TEST(JpegColor, HalfChromaRowsGiveTheFormulaForEveryInput) {
    std::vector<uint8_t> y(256), cb(128), cr(128), rows(256 * 4), pairs(256 * 4);
    for (int i = 0; i < 256; ++i) y[size_t(i)] = uint8_t(i);
    int rowMismatches = 0, pairMismatches = 0;
    for (int b = 0; b < 256; ++b)
        for (int r = 0; r < 256; ++r) {
            for (int i = 0; i < 128; ++i) {
                cb[size_t(i)] = uint8_t(b + 7 * i);
                cr[size_t(i)] = uint8_t(r + 13 * i);
            }
            YCbCrHalfChromaRowToRgba(y.data(), cb.data(), cr.data(), rows.data(), 256);
            for (size_t i = 0; i < 256; i += 2)
                YCbCrHalfChromaRowToRgba(&y[i], &cb[i / 2], &cr[i / 2], &pairs[i * 4], 2);
            for (size_t i = 0; i < 256; ++i) {
                uint8_t rgb[3];
                YCbCrToRgbFormula(y[i], cb[i / 2], cr[i / 2], rgb);
                const uint8_t expected[4] = {rgb[0], rgb[1], rgb[2], 255};
                if (!std::equal(expected, expected + 4, &rows[i * 4])) ++rowMismatches;
                if (!std::equal(expected, expected + 4, &pairs[i * 4])) ++pairMismatches;
            }
        }
    EXPECT_EQ(rowMismatches, 0);
    EXPECT_EQ(pairMismatches, 0);
}

// Rows whose length is not a multiple of the vector width end on the scalar
// path; nothing past the row is read or written.
TEST(JpegColor, RowsOfAnyLengthStopAtTheirEnd) {
    for (int width : {1, 15, 16, 17, 33, 47}) {
        const size_t count = size_t(width);
        std::vector<uint8_t> y(count), cb(count), cr(count);
        for (int i = 0; i < width; ++i) {
            y[size_t(i)] = uint8_t(40 + 3 * i);
            cb[size_t(i)] = uint8_t(200 - 5 * i);
            cr[size_t(i)] = uint8_t(30 + 7 * i);
        }
        std::vector<uint8_t> rgba(count * 4 + 8, 0xAB), grey(count * 4 + 8, 0xAB), half(count * 4 + 8, 0xAB);
        YCbCrRowToRgba(y.data(), cb.data(), cr.data(), rgba.data(), width);
        // Exactly the chroma samples a half-width row has, so that a read
        // past them shows under AddressSanitizer.
        const std::vector<uint8_t> halfCb(cb.begin(), cb.begin() + (width + 1) / 2);
        const std::vector<uint8_t> halfCr(cr.begin(), cr.begin() + (width + 1) / 2);
        YCbCrHalfChromaRowToRgba(y.data(), halfCb.data(), halfCr.data(), half.data(), width);
        GreyRowToRgba(y.data(), grey.data(), width);
        for (int i = 0; i < width; ++i) {
            uint8_t rgb[3];
            YCbCrToRgbFormula(y[size_t(i)], cb[size_t(i)], cr[size_t(i)], rgb);
            const uint8_t* got = &rgba[size_t(i) * 4];
            EXPECT_TRUE(got[0] == rgb[0] && got[1] == rgb[1] && got[2] == rgb[2] && got[3] == 255) << width << " " << i;
            YCbCrToRgbFormula(y[size_t(i)], cb[size_t(i / 2)], cr[size_t(i / 2)], rgb);
            const uint8_t* h = &half[size_t(i) * 4];
            EXPECT_TRUE(h[0] == rgb[0] && h[1] == rgb[1] && h[2] == rgb[2] && h[3] == 255) << width << " " << i;
            const uint8_t* g = &grey[size_t(i) * 4];
            EXPECT_TRUE(g[0] == y[size_t(i)] && g[1] == y[size_t(i)] && g[2] == y[size_t(i)] && g[3] == 255)
                << width << " " << i;
        }
        for (size_t i = count * 4; i < rgba.size(); ++i) {
            EXPECT_EQ(rgba[i], 0xAB) << width;
            EXPECT_EQ(grey[i], 0xAB) << width;
            EXPECT_EQ(half[i], 0xAB) << width;
        }
    }
}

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
    YCbCrRowToRgba(y.data(), cb.data(), cr.data(), rgba.data(), 16);
    EXPECT_EQ(rgba[1], expectedGreen);
}
