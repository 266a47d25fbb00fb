#include "formats/JpegColor.h"

#include <gtest/gtest.h>

#include <vector>

TEST(JpegColor, TablesGiveTheFormulaForEveryInput) {
    std::vector<uint8_t> y(256), cb(256), cr(256), rgba(256 * 4);
    for (int i = 0; i < 256; ++i) y[size_t(i)] = uint8_t(i);
    int mismatches = 0;
    for (int b = 0; b < 256; ++b)
        for (int r = 0; r < 256; ++r) {
            std::fill(cb.begin(), cb.end(), uint8_t(b));
            std::fill(cr.begin(), cr.end(), uint8_t(r));
            YCbCrRowToRgba(y.data(), cb.data(), cr.data(), rgba.data(), 256);
            for (int l = 0; l < 256; ++l) {
                uint8_t expected[3];
                YCbCrToRgbFormula(l, b, r, expected);
                const uint8_t* got = &rgba[size_t(l) * 4];
                if (got[0] != expected[0] || got[1] != expected[1] || got[2] != expected[2] || got[3] != 255)
                    ++mismatches;
            }
        }
    EXPECT_EQ(mismatches, 0);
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
    std::vector<uint8_t> grey = {7}, out(4);
    GreyRowToRgba(grey.data(), out.data(), 1);
    EXPECT_EQ(out, (std::vector<uint8_t>{7, 7, 7, 255}));
}
