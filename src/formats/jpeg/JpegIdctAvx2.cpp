// The inverse transform with AVX2: a whole row of eight coefficients in one
// register, so each pass is one butterfly. The functions carry AVX2 as their
// target; JpegIdct.cpp calls them only on processors that have it.
#include "formats/jpeg/JpegIdct.h"

#if defined(__x86_64__)
#include <immintrin.h>

#include "formats/jpeg/JpegIdctButterfly.h"

#define HERON_AVX2 __attribute__((target("avx2")))

namespace {

// Transposes eight rows of eight floats. With kLeftOnly the lanes 4..7 of
// every row are zero, and so would be the transposed rows 4..7, which are
// not made: the butterfly that follows does not read them.
template <bool kLeftOnly>
HERON_AVX2 inline __attribute__((always_inline)) void Transpose(__m256 r[8]) {
    __m256 t[8], u[8];
#pragma GCC unroll 8
    for (int k = 0; k < 8; k += 2) {
        t[k] = _mm256_unpacklo_ps(r[k], r[k + 1]);
        t[k + 1] = _mm256_unpackhi_ps(r[k], r[k + 1]);
    }
#pragma GCC unroll 8
    for (int k = 0; k < 8; k += 4) {
        u[k] = _mm256_shuffle_ps(t[k], t[k + 2], 0x44);
        u[k + 1] = _mm256_shuffle_ps(t[k], t[k + 2], 0xEE);
        u[k + 2] = _mm256_shuffle_ps(t[k + 1], t[k + 3], 0x44);
        u[k + 3] = _mm256_shuffle_ps(t[k + 1], t[k + 3], 0xEE);
    }
#pragma GCC unroll 8
    for (int k = 0; k < 4; ++k) {
        r[k] = _mm256_permute2f128_ps(u[k], u[k + 4], 0x20);
        if constexpr (!kLeftOnly) r[k + 4] = _mm256_permute2f128_ps(u[k], u[k + 4], 0x31);
    }
}

// Makes samples of the eight columns (y[j] holds column j of rows 0..7)
// with the steps the SSE2 form takes: cut toward zero, shift right by 3, add
// 128, clamp. The columns are put into rows as bytes, where a quarter of the
// float data is left to move, and stored `stride` apart.
HERON_AVX2 inline __attribute__((always_inline)) void StoreColumns(const __m256 y[8], uint8_t* out, int stride) {
    const __m256 high = _mm256_set1_ps(65536.0f);
    __m256i words[4];
#pragma GCC unroll 8
    for (int k = 0; k < 4; ++k) {
        const __m256i a = _mm256_cvttps_epi32(_mm256_min_ps(y[2 * k], high));
        const __m256i b = _mm256_cvttps_epi32(_mm256_min_ps(y[2 * k + 1], high));
        // Per 128-bit half: rows 0..3 (low half) or 4..7 (high half) of
        // column 2 k, then of column 2 k + 1.
        words[k] = _mm256_add_epi16(_mm256_srai_epi16(_mm256_packs_epi32(a, b), 3), _mm256_set1_epi16(128));
    }
    // Per half, four rows of columns 0..3 and of columns 4..7, column by
    // column; the byte shuffle turns each 4 x 4 around, row by row.
    const __m256i rowMajor = _mm256_setr_epi8(0, 4, 8, 12, 1, 5, 9, 13, 2, 6, 10, 14, 3, 7, 11, 15, 0, 4, 8, 12, 1,
                                              5, 9, 13, 2, 6, 10, 14, 3, 7, 11, 15);
    const __m256i left = _mm256_shuffle_epi8(_mm256_packus_epi16(words[0], words[1]), rowMajor);
    const __m256i right = _mm256_shuffle_epi8(_mm256_packus_epi16(words[2], words[3]), rowMajor);
    // Each row's two halves together: rows 0, 1 | 4, 5 and rows 2, 3 | 6, 7.
    const __m256i even = _mm256_unpacklo_epi32(left, right), odd = _mm256_unpackhi_epi32(left, right);
    const __m128i rows[4] = {_mm256_castsi256_si128(even), _mm256_castsi256_si128(odd),
                             _mm256_extracti128_si256(even, 1), _mm256_extracti128_si256(odd, 1)};
#pragma GCC unroll 8
    for (int k = 0; k < 4; ++k, out += 2 * stride) {
        _mm_storel_epi64(reinterpret_cast<__m128i*>(out), rows[k]);
        _mm_storeh_pd(reinterpret_cast<double*>(out + stride), _mm_castsi128_pd(rows[k]));
    }
}

template <bool kRightZero, bool kLowerZero>
HERON_AVX2 void Transform(const int32_t coefficients[64], uint8_t* out, int stride) {
    // Rows scaled as (coefficient x s[i]) x s[j], like the other forms.
    const __m256 columnScale = _mm256_loadu_ps(kJpegScale);
    __m256 x[8];
#pragma GCC unroll 8
    for (int i = 0; i < (kLowerZero ? 4 : 8); ++i) {
        const __m256 row = _mm256_cvtepi32_ps(_mm256_loadu_si256(reinterpret_cast<const __m256i*>(coefficients + 8 * i)));
        x[i] = _mm256_mul_ps(_mm256_mul_ps(row, _mm256_set1_ps(kJpegScale[i])), columnScale);
    }
    // Columns: each register holds one row, so the butterfly runs down them.
    if constexpr (kLowerZero)
        JpegButterflyLowInputs(x);
    else
        JpegButterfly(x);
    // Rows: after the transpose each register holds one column, and columns
    // 4..7 are zero when they were so at the start. The outputs are the
    // picture's columns.
    Transpose<kRightZero>(x);
    if constexpr (kRightZero)
        JpegButterflyLowInputs(x);
    else
        JpegButterfly(x);
    StoreColumns(x, out, stride);
}

}  // namespace

HERON_AVX2 void JpegInverseTransformAvx2(const int32_t coefficients[64], int last, uint8_t* out, int stride) {
    if (last == 0) return JpegStoreFlatBlock(coefficients[0], out, stride);
    // Zig-zag positions up to 9 lie in the top-left 4 x 4 corner.
    if (last <= 9) return Transform<true, true>(coefficients, out, stride);
    // Otherwise look: most blocks still have their right or lower half zero.
    const __m256i* rows = reinterpret_cast<const __m256i*>(coefficients);
    __m256i right = _mm256_setzero_si256(), lower = _mm256_setzero_si256();
#pragma GCC unroll 8
    for (int i = 0; i < 8; ++i) {
        const __m256i row = _mm256_loadu_si256(rows + i);
        right = _mm256_or_si256(right, _mm256_permute2x128_si256(row, row, 0x11));
        if (i >= 4) lower = _mm256_or_si256(lower, row);
    }
    const bool rightZero = _mm256_testz_si256(right, right), lowerZero = _mm256_testz_si256(lower, lower);
    if (rightZero)
        lowerZero ? Transform<true, true>(coefficients, out, stride) : Transform<true, false>(coefficients, out, stride);
    else
        lowerZero ? Transform<false, true>(coefficients, out, stride) : Transform<false, false>(coefficients, out, stride);
}

#endif
