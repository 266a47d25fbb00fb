#include "formats/JpegIdct.h"

#include <algorithm>

namespace {

// Natural (row-major) position of each zig-zag index.
constexpr uint8_t kZigZag[64] = {
    0,  1,  8,  16, 9,  2,  3,  10, 17, 24, 32, 25, 18, 11, 4,  5,  12, 19, 26, 33, 40, 48,
    41, 34, 27, 20, 13, 6,  7,  14, 21, 28, 35, 42, 49, 56, 57, 50, 43, 36, 29, 22, 15, 23,
    30, 37, 44, 51, 58, 59, 52, 45, 38, 31, 39, 46, 53, 60, 61, 54, 47, 55, 62, 63};

// AAN scale factors: s[0] = 1, s[k] = cos(k pi / 16) sqrt(2).
constexpr float kScale[8] = {1.0f, 1.3870399f, 1.3065630f, 1.1758755f, 1.0f, 0.7856950f, 0.5411961f, 0.2758994f};

// Eight lanes computed side by side: the same IEEE operations as one float
// each, so the vector form gives the very values of the scalar algorithm.
typedef float Lanes __attribute__((vector_size(32)));

// One 1-D AAN inverse transform over eight lines at once: x[k] holds input k
// of every line.
void Butterfly(Lanes x[8]) {
    // Phase 1, even part: inputs 0, 2, 4, 6.
    const Lanes t10 = x[0] + x[4];
    const Lanes t11 = x[0] - x[4];
    const Lanes t13 = x[2] + x[6];
    const Lanes t12 = (x[2] - x[6]) * 1.414213562f - t13;  // 2 c4
    const Lanes e0 = t10 + t13, e3 = t10 - t13, e1 = t11 + t12, e2 = t11 - t12;

    // Phase 2, odd part: inputs 1, 3, 5, 7.
    const Lanes z13 = x[5] + x[3];
    const Lanes z10 = x[5] - x[3];
    const Lanes z11 = x[1] + x[7];
    const Lanes z12 = x[1] - x[7];
    const Lanes o7 = z11 + z13;
    const Lanes u11 = (z11 - z13) * 1.414213562f;  // 2 c4
    const Lanes z5 = (z10 + z12) * 1.847759065f;   // 2 c2
    const Lanes u10 = 1.0823922f * z12 - z5;       // 2 (c2 - c6)
    const Lanes u12 = z5 - 2.61312593f * z10;      // 2 (c2 + c6)
    const Lanes o6 = u12 - o7;
    const Lanes o5 = u11 - o6;
    const Lanes o4 = u10 + o5;

    // Phase 3: outputs.
    x[0] = e0 + o7;
    x[7] = e0 - o7;
    x[1] = e1 + o6;
    x[6] = e1 - o6;
    x[2] = e2 + o5;
    x[5] = e2 - o5;
    x[4] = e3 + o4;
    x[3] = e3 - o4;
}

void Transpose(const Lanes in[8], Lanes out[8]) {
    for (int i = 0; i < 8; ++i)
        for (int j = 0; j < 8; ++j) out[j][i] = in[i][j];
}

// The value cut toward zero. Values far outside the sample range are clamped
// first (they end at 0 or 255 all the same), so the conversion cannot overflow.
inline int32_t ToWhole(float v) { return int32_t(std::clamp(v, -65536.0f, 65536.0f)); }

// (value cut toward zero) >> 3, + 128, clamped to a sample.
inline uint8_t ToSample(int32_t v) { return uint8_t(std::clamp((v >> 3) + 128, 0, 255)); }

}  // namespace

void JpegInverseTransform(const int32_t coefficients[64], int last, const uint16_t quant[64], uint8_t* out,
                          int stride) {
    if (last == 0) {
        // Only the DC term: every stage passes it through unchanged, so all
        // 64 samples equal it exactly.
        const float dc = float(int32_t(quant[0]) * coefficients[0]) * kScale[0] * kScale[0];
        const uint8_t sample = ToSample(ToWhole(dc));
        for (int i = 0; i < 8; ++i, out += stride)
            for (int j = 0; j < 8; ++j) out[j] = sample;
        return;
    }
    // Dequantise into rows: block[i] lane j = sample (i, j).
    Lanes block[8] = {};
    for (int z = 0; z <= last; ++z) {
        if (coefficients[z] == 0) continue;
        const int n = kZigZag[z], i = n >> 3, j = n & 7;
        block[i][j] = float(int32_t(quant[z]) * coefficients[z]) * kScale[i] * kScale[j];
    }
    // Columns: with rows as the lanes, input k of every column is row k.
    Butterfly(block);
    Lanes columns[8];
    Transpose(block, columns);
    // Rows: now columns[k] lane i is input k of row i.
    Butterfly(columns);

    for (int i = 0; i < 8; ++i, out += stride)
        for (int j = 0; j < 8; ++j) out[j] = ToSample(ToWhole(columns[j][i]));
}
