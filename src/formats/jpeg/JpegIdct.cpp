#include "formats/jpeg/JpegIdct.h"

#include "formats/jpeg/JpegIdctButterfly.h"

#include <algorithm>
#include <cstring>
#include <utility>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace {

#if defined(__SSE2__)

// Transposes the 8 x 8 float block held as left halves (columns 0..3) and
// right halves (columns 4..7) of its eight rows: four 4 x 4 transposes, the
// two off-diagonal ones trading places. When the right halves are zero, only
// the left ones are moved; the zero ones they would give are not needed.
template <bool kRightZero>
inline __attribute__((always_inline)) void Transpose(__m128 left[8], __m128 right[8]) {
    _MM_TRANSPOSE4_PS(left[0], left[1], left[2], left[3]);
    _MM_TRANSPOSE4_PS(left[4], left[5], left[6], left[7]);
    if constexpr (kRightZero) {
        for (int k = 0; k < 4; ++k) right[k] = left[k + 4];
    } else {
        _MM_TRANSPOSE4_PS(right[0], right[1], right[2], right[3]);
        _MM_TRANSPOSE4_PS(right[4], right[5], right[6], right[7]);
        for (int k = 0; k < 4; ++k) std::swap(right[k], left[k + 4]);
    }
}

// The sample steps for two halves of a column: cut toward zero, shift right
// by 3, add 128, clamp. Only the upper clamp is needed before the cut:
// values too large for 32 bits convert to INT_MIN, which is right for large
// negative ones (they end at 0) but not for large positive ones. Saturating
// to 16 bits before the shift changes nothing either: whatever saturates
// still ends at 0 or 255.
inline __m128i ToSamples(__m128 top, __m128 bottom) {
    const __m128 high = _mm_set1_ps(65536.0f);
    const __m128i whole = _mm_packs_epi32(_mm_cvttps_epi32(_mm_min_ps(top, high)),
                                          _mm_cvttps_epi32(_mm_min_ps(bottom, high)));
    return _mm_add_epi16(_mm_srai_epi16(whole, 3), _mm_set1_epi16(128));
}

// Makes samples of the eight columns (left[j] and right[j] hold column j of
// rows 0..3 and 4..7), transposes them into rows as 16-bit words and stores
// them as bytes.
inline __attribute__((always_inline)) void StoreColumns(const __m128 left[8], const __m128 right[8], uint8_t* out,
                                                        int stride) {
    __m128i pairs[8], quads[8];
#pragma GCC unroll 8
    for (int j = 0; j < 8; j += 2) {
        const __m128i column = ToSamples(left[j], right[j]), next = ToSamples(left[j + 1], right[j + 1]);
        pairs[j] = _mm_unpacklo_epi16(column, next);      // rows 0..3
        pairs[j + 1] = _mm_unpackhi_epi16(column, next);  // rows 4..7
    }
#pragma GCC unroll 8
    for (int half = 0; half < 2; ++half) {
        // Columns 4 half .. 4 half + 3 of rows 0 and 1, 2 and 3, 4 and 5, 6 and 7.
        const __m128i* p = pairs + 4 * half;
        quads[4 * half + 0] = _mm_unpacklo_epi32(p[0], p[2]);
        quads[4 * half + 1] = _mm_unpackhi_epi32(p[0], p[2]);
        quads[4 * half + 2] = _mm_unpacklo_epi32(p[1], p[3]);
        quads[4 * half + 3] = _mm_unpackhi_epi32(p[1], p[3]);
    }
#pragma GCC unroll 8
    for (int k = 0; k < 4; ++k, out += 2 * stride) {
        const __m128i upper = _mm_unpacklo_epi64(quads[k], quads[k + 4]);  // row 2 k
        const __m128i lower = _mm_unpackhi_epi64(quads[k], quads[k + 4]);  // row 2 k + 1
        const __m128i bytes = _mm_packus_epi16(upper, lower);
        _mm_storel_epi64(reinterpret_cast<__m128i*>(out), bytes);
        _mm_storel_epi64(reinterpret_cast<__m128i*>(out + stride), _mm_unpackhi_epi64(bytes, bytes));
    }
}

// The transform with the right half (columns 4..7) or the lower half (rows
// 4..7) of the coefficients known to be zero left out where it can be: zero
// columns stay zero through the column pass, and zero inputs shorten the
// butterflies. Made once per combination so that every loop is unrolled.
template <bool kRightZero, bool kLowerZero>
void TransformSse2(const int32_t coefficients[64], uint8_t* out, int stride) {
    // Rows as two halves of four floats, scaled as (coefficient x s[i]) x s[j]
    // like the scalar form.
    const __m128 scaleLeft = _mm_loadu_ps(kJpegScale), scaleRight = _mm_loadu_ps(kJpegScale + 4);
    __m128 left[8], right[8];
#pragma GCC unroll 8
    for (int i = 0; i < (kLowerZero ? 4 : 8); ++i) {
        const __m128 rowScale = _mm_set1_ps(kJpegScale[i]);
        const __m128i* row = reinterpret_cast<const __m128i*>(coefficients + 8 * i);
        left[i] = _mm_mul_ps(_mm_mul_ps(_mm_cvtepi32_ps(_mm_loadu_si128(row)), rowScale), scaleLeft);
        if constexpr (!kRightZero)
            right[i] = _mm_mul_ps(_mm_mul_ps(_mm_cvtepi32_ps(_mm_loadu_si128(row + 1)), rowScale), scaleRight);
    }

    // Columns: each vector holds one row, so the butterfly runs down them.
    if constexpr (kLowerZero) {
        JpegButterflyLowInputs(left);
        if constexpr (!kRightZero) JpegButterflyLowInputs(right);
    } else {
        JpegButterfly(left);
        if constexpr (!kRightZero) JpegButterfly(right);
    }
    // Rows: after the transpose each vector holds one column, and columns
    // 4..7 are zero when they were so at the start.
    Transpose<kRightZero>(left, right);
    if constexpr (kRightZero) {
        JpegButterflyLowInputs(left);
        JpegButterflyLowInputs(right);
    } else {
        JpegButterfly(left);
        JpegButterfly(right);
    }
    StoreColumns(left, right, out, stride);
}

void TransformSse2Any(const int32_t coefficients[64], uint8_t* out, int stride) {
    // Most blocks have their right half or their lower half all zero.
    const __m128i* rows = reinterpret_cast<const __m128i*>(coefficients);
    __m128i rightBits = _mm_setzero_si128(), lowerBits = _mm_setzero_si128();
#pragma GCC unroll 8
    for (int i = 0; i < 8; ++i) {
        const __m128i a = _mm_loadu_si128(rows + 2 * i), b = _mm_loadu_si128(rows + 2 * i + 1);
        rightBits = _mm_or_si128(rightBits, b);
        if (i >= 4) lowerBits = _mm_or_si128(lowerBits, _mm_or_si128(a, b));
    }
    const __m128i zero = _mm_setzero_si128();
    const bool rightZero = _mm_movemask_epi8(_mm_cmpeq_epi32(rightBits, zero)) == 0xFFFF;
    const bool lowerZero = _mm_movemask_epi8(_mm_cmpeq_epi32(lowerBits, zero)) == 0xFFFF;
    if (rightZero)
        lowerZero ? TransformSse2<true, true>(coefficients, out, stride)
                  : TransformSse2<true, false>(coefficients, out, stride);
    else
        lowerZero ? TransformSse2<false, true>(coefficients, out, stride)
                  : TransformSse2<false, false>(coefficients, out, stride);
}

#endif

// Eight lanes of plain vector arithmetic: the form for machines without SSE2.
typedef float Lanes8 __attribute__((vector_size(32)));

inline void TransformColumns(float block[64]) {
    Lanes8 x[8];
    for (int k = 0; k < 8; ++k) std::memcpy(&x[k], block + 8 * k, sizeof(Lanes8));
    JpegButterfly(x);
    for (int k = 0; k < 8; ++k) std::memcpy(block + 8 * k, &x[k], sizeof(Lanes8));
}

inline void Transpose(const float in[64], float out[64]) {
    for (int i = 0; i < 8; ++i)
        for (int j = 0; j < 8; ++j) out[j * 8 + i] = in[i * 8 + j];
}

}  // namespace

void JpegInverseTransformPortable(const int32_t coefficients[64], int last, uint8_t* out, int stride) {
    if (last == 0) return JpegStoreFlatBlock(coefficients[0], out, stride);
    alignas(32) float block[64];
    for (int n = 0; n < 64; ++n) block[n] = float(coefficients[n]) * kJpegScale[n >> 3] * kJpegScale[n & 7];
    // Columns, then rows: the row pass runs down the columns of the transpose.
    TransformColumns(block);
    alignas(32) float transposed[64];
    Transpose(block, transposed);
    TransformColumns(transposed);
    Transpose(transposed, block);
    for (int i = 0; i < 8; ++i, out += stride)
        for (int j = 0; j < 8; ++j) out[j] = JpegSample(JpegWholePart(block[i * 8 + j]));
}

#if defined(__SSE2__)
void JpegInverseTransformSse2(const int32_t coefficients[64], int last, uint8_t* out, int stride) {
    if (last == 0) return JpegStoreFlatBlock(coefficients[0], out, stride);
    // Zig-zag positions up to 9 lie in the top-left 4 x 4 corner.
    if (last <= 9) return TransformSse2<true, true>(coefficients, out, stride);
    TransformSse2Any(coefficients, out, stride);
}
#endif

bool JpegHasAvx2() {
#if defined(__x86_64__)
    return __builtin_cpu_supports("avx2");
#else
    return false;
#endif
}

JpegTransform JpegFastestTransform() {
#if defined(__x86_64__)
    if (JpegHasAvx2()) return JpegInverseTransformAvx2;
#endif
#if defined(__SSE2__)
    return JpegInverseTransformSse2;
#else
    return JpegInverseTransformPortable;
#endif
}
