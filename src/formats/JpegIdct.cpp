#include "formats/JpegIdct.h"

#include <algorithm>
#include <cstring>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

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
inline __attribute__((always_inline)) void Butterfly(Lanes x[8]) {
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

// Transposes a row-major 8 x 8 block.
inline void Transpose(const float in[64], float out[64]) {
    for (int i = 0; i < 8; ++i)
        for (int j = 0; j < 8; ++j) out[j * 8 + i] = in[i * 8 + j];
}

// Runs the 1-D transform down every column of a row-major 8 x 8 block.
inline void TransformColumns(float block[64]) {
    Lanes x[8];
    for (int k = 0; k < 8; ++k) std::memcpy(&x[k], block + 8 * k, sizeof(Lanes));
    Butterfly(x);
    for (int k = 0; k < 8; ++k) std::memcpy(block + 8 * k, &x[k], sizeof(Lanes));
}

// The value cut toward zero. Values far outside the sample range are clamped
// first (they end at 0 or 255 all the same), so the conversion cannot overflow.
inline int32_t ToWhole(float v) { return int32_t(std::clamp(v, -65536.0f, 65536.0f)); }

// (value cut toward zero) >> 3, + 128, clamped to a sample.
inline uint8_t ToSample(int32_t v) { return uint8_t(std::clamp((v >> 3) + 128, 0, 255)); }

// Writes the 64 results as samples, one row of 8 at a time.
inline void StoreSamples(const float block[64], uint8_t* out, int stride) {
#if defined(__SSE2__)
    // The same steps eight lanes wide: clamp, cut toward zero, shift, add
    // 128; the saturating packs do the final clamp to 0..255.
    const __m128 low = _mm_set1_ps(-65536.0f), high = _mm_set1_ps(65536.0f);
    const __m128i mid = _mm_set1_epi32(128);
    for (int i = 0; i < 8; ++i, out += stride) {
        __m128 left = _mm_min_ps(_mm_max_ps(_mm_load_ps(block + 8 * i), low), high);
        __m128 right = _mm_min_ps(_mm_max_ps(_mm_load_ps(block + 8 * i + 4), low), high);
        __m128i a = _mm_add_epi32(_mm_srai_epi32(_mm_cvttps_epi32(left), 3), mid);
        __m128i b = _mm_add_epi32(_mm_srai_epi32(_mm_cvttps_epi32(right), 3), mid);
        __m128i words = _mm_packs_epi32(a, b);
        _mm_storel_epi64(reinterpret_cast<__m128i*>(out), _mm_packus_epi16(words, words));
    }
#else
    for (int i = 0; i < 8; ++i, out += stride)
        for (int j = 0; j < 8; ++j) out[j] = ToSample(ToWhole(block[i * 8 + j]));
#endif
}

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
    // Dequantise into a row-major block: sample (i, j) at 8 i + j.
    alignas(32) float block[64] = {};
    for (int z = 0; z <= last; ++z) {
        if (coefficients[z] == 0) continue;
        const int n = kZigZag[z];
        block[n] = float(int32_t(quant[z]) * coefficients[z]) * kScale[n >> 3] * kScale[n & 7];
    }
    // Columns, then rows: the row pass runs down the columns of the transpose.
    TransformColumns(block);
    alignas(32) float transposed[64];
    Transpose(block, transposed);
    TransformColumns(transposed);
    Transpose(transposed, block);

    StoreSamples(block, out, stride);
}
