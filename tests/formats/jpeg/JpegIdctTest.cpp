#include "formats/jpeg/JpegIdct.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <random>
#include <vector>

namespace {

// The transform written out plainly, one line and one float at a time, as the
// reference the vectorised forms must match bit for bit.
const float kScale[8] = {1.0f, 1.3870399f, 1.3065630f, 1.1758755f, 1.0f, 0.7856950f, 0.5411961f, 0.2758994f};

void Line(float* p, int step) {
    float x[8];
    for (int k = 0; k < 8; ++k) x[k] = p[k * step];
    float t10 = x[0] + x[4], t11 = x[0] - x[4], t13 = x[2] + x[6];
    float t12 = (x[2] - x[6]) * 1.414213562f - t13;
    float e0 = t10 + t13, e3 = t10 - t13, e1 = t11 + t12, e2 = t11 - t12;
    float z13 = x[5] + x[3], z10 = x[5] - x[3], z11 = x[1] + x[7], z12 = x[1] - x[7];
    float o7 = z11 + z13;
    float u11 = (z11 - z13) * 1.414213562f;
    float z5 = (z10 + z12) * 1.847759065f;
    float u10 = 1.0823922f * z12 - z5;
    float u12 = z5 - 2.61312593f * z10;
    float o6 = u12 - o7, o5 = u11 - o6, o4 = u10 + o5;
    float y[8] = {e0 + o7, e1 + o6, e2 + o5, e3 - o4, e3 + o4, e2 - o5, e1 - o6, e0 - o7};
    for (int k = 0; k < 8; ++k) p[k * step] = y[k];
}

// `coefficients` and `quant` in natural order.
void Reference(const int32_t* coefficients, const uint16_t* quant, uint8_t* out) {
    float s[64];
    for (int n = 0; n < 64; ++n) s[n] = float(quant[n]) * float(coefficients[n]) * kScale[n / 8] * kScale[n % 8];
    for (int j = 0; j < 8; ++j) Line(s + j, 8);
    for (int i = 0; i < 8; ++i) Line(s + 8 * i, 1);
    for (int n = 0; n < 64; ++n) out[n] = uint8_t(std::clamp((int(s[n]) >> 3) + 128, 0, 255));
}

using Transform = void (*)(const int32_t*, int, uint8_t*, int);

}  // namespace

class JpegIdctForm : public ::testing::TestWithParam<Transform> {};

TEST_P(JpegIdctForm, MatchesThePlainAlgorithmExactly) {
    // Random blocks: DC only, coefficients up to a random position in the
    // zig-zag walk (which reaches rows and columns unevenly), or coefficients
    // only in a corner of random height and width, as smooth pictures have,
    // with rows or columns 4..7 all zero.
    const uint8_t zigZag[64] = {0,  1,  8,  16, 9,  2,  3,  10, 17, 24, 32, 25, 18, 11, 4,  5,
                                12, 19, 26, 33, 40, 48, 41, 34, 27, 20, 13, 6,  7,  14, 21, 28,
                                35, 42, 49, 56, 57, 50, 43, 36, 29, 22, 15, 23, 30, 37, 44, 51,
                                58, 59, 52, 45, 38, 31, 39, 46, 53, 60, 61, 54, 47, 55, 62, 63};
    std::mt19937 random(5);
    uint16_t quant[64];
    int32_t coefficients[64], dequantised[64];
    for (int trial = 0; trial < 30000; ++trial) {
        const bool corner = trial % 3 == 2;
        int last = trial % 3 == 0 ? 0 : int(random() % 64);
        const int rows = 1 + int(random() % 8), columns = 1 + int(random() % 8);
        if (corner) last = 63;
        for (int z = 0; z < 64; ++z) {
            const int n = zigZag[z];
            const bool inside = corner ? n / 8 < rows && n % 8 < columns : z <= last;
            quant[n] = uint16_t(1 + random() % (trial % 2 ? 255 : 16));
            coefficients[n] = inside && random() % 3 ? int32_t(random() % 2047) - 1023 : 0;
            dequantised[n] = coefficients[n] * quant[n];
        }
        uint8_t expected[64], got[64 * 2];
        Reference(coefficients, quant, expected);
        // Written into a wider plane: rows land one stride apart.
        GetParam()(dequantised, last, got, 16);
        for (int n = 0; n < 64; ++n) ASSERT_EQ(got[(n / 8) * 16 + n % 8], expected[n]) << trial << " " << n;
    }
}

TEST_P(JpegIdctForm, HugeCoefficientsClampWithoutOverflow) {
    int32_t coefficients[64];
    std::fill(coefficients, coefficients + 64, 32767 * 65535);
    uint8_t out[64];
    GetParam()(coefficients, 63, out, 8);
    EXPECT_EQ(out[0], 255);
    // Past what 32 bits hold, below zero, through the whole transform.
    std::fill(coefficients, coefficients + 64, -32768 * 65535);
    GetParam()(coefficients, 63, out, 8);
    EXPECT_EQ(out[0], 0);
    coefficients[0] = -32768 * 65535;
    GetParam()(coefficients, 0, out, 8);
    EXPECT_EQ(out[63], 0);
}

// Every form this build and processor have.
std::vector<Transform> Forms() {
    std::vector<Transform> forms = {&JpegInverseTransformPortable};
#if defined(__SSE2__)
    forms.push_back(&JpegInverseTransformSse2);
#endif
#if defined(__x86_64__)
    if (JpegHasAvx2()) forms.push_back(&JpegInverseTransformAvx2);
#endif
    return forms;
}

INSTANTIATE_TEST_SUITE_P(Forms, JpegIdctForm, ::testing::ValuesIn(Forms()));
