// The colour conversion with AVX2: thirty-two pixels a step, the SSE2 form's
// arithmetic in twice the lanes. Packs and unpacks work within each 128-bit
// half, so pixels 0..7 and 16..23 share registers, as do 8..15 and 24..31,
// until the store puts them in order. The functions carry AVX2 as their
// target; they are only called on processors that have it.
#include "formats/jpeg/JpegColor.h"

#if defined(__x86_64__)
#include <immintrin.h>

#include "formats/jpeg/JpegColorPixels.h"

#define HERON_AVX2 __attribute__((target("avx2"))) inline __attribute__((always_inline))

namespace {

using namespace jpegfixed;

HERON_AVX2 __m256i PairFactors(int16_t cb, int16_t cr) {
    return _mm256_set1_epi32(int32_t(uint16_t(cr)) << 16 | uint16_t(cb));
}

// Green fractions from interleaved Cb', Cr' pairs.
HERON_AVX2 __m256i GreenFraction(__m256i pairs) {
    const __m256i high = _mm256_madd_epi16(pairs, PairFactors(kGreenCbHigh, kGreenCrHigh));
    const __m256i low = _mm256_madd_epi16(pairs, PairFactors(kGreenCbLow, kGreenCrLow));
    const __m256i sum =
        _mm256_add_epi32(_mm256_add_epi32(_mm256_slli_epi32(high, 5), low), _mm256_set1_epi32(kGreenRound));
    return _mm256_srai_epi32(sum, kGreenShift);
}

// What sixteen chroma samples (16-bit lanes) add to the luma of their
// pixels: R = Y + red, G = Y + green, B = Y + blue before clamping.
struct ChromaTerms {
    __m256i red, green, blue;
};

HERON_AVX2 ChromaTerms TermsOf(__m256i cb, __m256i cr) {
    const __m256i half = _mm256_set1_epi16(128);
    const __m256i kb = _mm256_sub_epi16(cb, half), kr = _mm256_sub_epi16(cr, half);
    const __m256i red = _mm256_add_epi16(kr, _mm256_mulhi_epi16(kr, _mm256_set1_epi16(kRedFraction)));
    const __m256i blue =
        _mm256_add_epi16(_mm256_add_epi16(kb, kb), _mm256_mulhi_epi16(kb, _mm256_set1_epi16(kBlueFraction)));
    const __m256i green = _mm256_packs_epi32(GreenFraction(_mm256_unpacklo_epi16(kb, kr)),
                                             GreenFraction(_mm256_unpackhi_epi16(kb, kr)));
    return {red, green, blue};
}

// Thirty-two pixels of R, G, B bytes (in the halves' order) with alpha 255
// as 128 bytes in pixel order.
HERON_AVX2 void StoreRgba(__m256i red, __m256i green, __m256i blue, uint8_t* rgba) {
    const __m256i alpha = _mm256_set1_epi8(-1);
    const __m256i rgLow = _mm256_unpacklo_epi8(red, green), rgHigh = _mm256_unpackhi_epi8(red, green);
    const __m256i baLow = _mm256_unpacklo_epi8(blue, alpha), baHigh = _mm256_unpackhi_epi8(blue, alpha);
    const __m256i p0 = _mm256_unpacklo_epi16(rgLow, baLow);    // pixels 0..3, 16..19
    const __m256i p1 = _mm256_unpackhi_epi16(rgLow, baLow);    // 4..7, 20..23
    const __m256i p2 = _mm256_unpacklo_epi16(rgHigh, baHigh);  // 8..11, 24..27
    const __m256i p3 = _mm256_unpackhi_epi16(rgHigh, baHigh);  // 12..15, 28..31
    __m256i* out = reinterpret_cast<__m256i*>(rgba);
    _mm256_storeu_si256(out + 0, _mm256_permute2x128_si256(p0, p1, 0x20));
    _mm256_storeu_si256(out + 1, _mm256_permute2x128_si256(p2, p3, 0x20));
    _mm256_storeu_si256(out + 2, _mm256_permute2x128_si256(p0, p1, 0x31));
    _mm256_storeu_si256(out + 3, _mm256_permute2x128_si256(p2, p3, 0x31));
}

// Thirty-two pixels of luma plus the terms of pixels 0..7 and 16..23 (low)
// and 8..15 and 24..31 (high). The saturating packs clamp to 0..255 as the
// formula does.
HERON_AVX2 __m256i Channel(__m256i lumaLow, __m256i lumaHigh, __m256i termLow, __m256i termHigh) {
    return _mm256_packus_epi16(_mm256_add_epi16(lumaLow, termLow), _mm256_add_epi16(lumaHigh, termHigh));
}

HERON_AVX2 void StoreThirtyTwo(const uint8_t* y, const ChromaTerms& low, const ChromaTerms& high, uint8_t* rgba) {
    const __m256i zero = _mm256_setzero_si256();
    const __m256i luma = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(y));
    const __m256i lumaLow = _mm256_unpacklo_epi8(luma, zero), lumaHigh = _mm256_unpackhi_epi8(luma, zero);
    StoreRgba(Channel(lumaLow, lumaHigh, low.red, high.red), Channel(lumaLow, lumaHigh, low.green, high.green),
              Channel(lumaLow, lumaHigh, low.blue, high.blue), rgba);
}

// Lanes of the chroma pair the fixed point cannot follow, one bit per sample.
HERON_AVX2 int OddLanes(__m128i cb, __m128i cr) {
    return _mm_movemask_epi8(_mm_and_si128(_mm_cmpeq_epi8(cb, _mm_set1_epi8(char(kOddCb))),
                                           _mm_cmpeq_epi8(cr, _mm_set1_epi8(char(kOddCr)))));
}

__attribute__((target("avx2"))) void FullChroma(const uint8_t* y, const uint8_t* cb, const uint8_t* cr,
                                                uint8_t* rgba, int width) {
    int x = 0;
    for (; x + 32 <= width; x += 32) {
        const __m256i cbBytes = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(cb + x));
        const __m256i crBytes = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(cr + x));
        const __m256i zero = _mm256_setzero_si256();
        const ChromaTerms low = TermsOf(_mm256_unpacklo_epi8(cbBytes, zero), _mm256_unpacklo_epi8(crBytes, zero));
        const ChromaTerms high = TermsOf(_mm256_unpackhi_epi8(cbBytes, zero), _mm256_unpackhi_epi8(crBytes, zero));
        StoreThirtyTwo(y + x, low, high, rgba + 4 * x);
        for (int half = 0; half < 32; half += 16) {
            const __m128i cbHalf = _mm_loadu_si128(reinterpret_cast<const __m128i*>(cb + x + half));
            const __m128i crHalf = _mm_loadu_si128(reinterpret_cast<const __m128i*>(cr + x + half));
            if (const int odd = OddLanes(cbHalf, crHalf))
                JpegPatchOddPixels(odd, y + x + half, cb + x + half, cr + x + half, rgba + 4 * (x + half), 16, 0);
        }
    }
    JpegConvertPixels(y, cb, cr, rgba, x, width, 0);
}

// Thirty-two pixels of each of `kRows` rows over sixteen chroma samples.
template <int kRows>
HERON_AVX2 void HalfWidthThirtyTwo(const uint8_t* const y[], const uint8_t* cb, const uint8_t* cr,
                                   uint8_t* const rgba[], int x) {
    const __m128i cbBytes = _mm_loadu_si128(reinterpret_cast<const __m128i*>(cb + x / 2));
    const __m128i crBytes = _mm_loadu_si128(reinterpret_cast<const __m128i*>(cr + x / 2));
    const ChromaTerms t = TermsOf(_mm256_cvtepu8_epi16(cbBytes), _mm256_cvtepu8_epi16(crBytes));
    // Each term twice: samples 0..3 and 8..11 give pixels 0..7 and 16..23.
    const ChromaTerms low = {_mm256_unpacklo_epi16(t.red, t.red), _mm256_unpacklo_epi16(t.green, t.green),
                             _mm256_unpacklo_epi16(t.blue, t.blue)};
    const ChromaTerms high = {_mm256_unpackhi_epi16(t.red, t.red), _mm256_unpackhi_epi16(t.green, t.green),
                              _mm256_unpackhi_epi16(t.blue, t.blue)};
    for (int r = 0; r < kRows; ++r) StoreThirtyTwo(y[r] + x, low, high, rgba[r] + 4 * x);
    if (const int odd = OddLanes(cbBytes, crBytes))
        for (int r = 0; r < kRows; ++r) JpegPatchOddPixels(odd, y[r] + x, cb + x / 2, cr + x / 2, rgba[r] + 4 * x, 32, 1);
}

__attribute__((target("avx2"))) void HalfWidth(const uint8_t* y, const uint8_t* cb, const uint8_t* cr,
                                               uint8_t* rgba, int width) {
    int x = 0;
    for (; x + 32 <= width; x += 32) HalfWidthThirtyTwo<1>(&y, cb, cr, &rgba, x);
    JpegConvertPixels(y, cb, cr, rgba, x, width, 1);
}

__attribute__((target("avx2"))) void HalfWidthTwoRows(const uint8_t* y0, const uint8_t* y1, const uint8_t* cb,
                                                      const uint8_t* cr, uint8_t* rgba0, uint8_t* rgba1,
                                                      int width) {
    const uint8_t* const y[2] = {y0, y1};
    uint8_t* const rgba[2] = {rgba0, rgba1};
    int x = 0;
    for (; x + 32 <= width; x += 32) HalfWidthThirtyTwo<2>(y, cb, cr, rgba, x);
    JpegConvertPixels(y0, cb, cr, rgba0, x, width, 1);
    JpegConvertPixels(y1, cb, cr, rgba1, x, width, 1);
}

__attribute__((target("avx2"))) void Grey(const uint8_t* y, uint8_t* rgba, int width) {
    int x = 0;
    for (; x + 32 <= width; x += 32) {
        const __m256i luma = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(y + x));
        StoreRgba(luma, luma, luma, rgba + 4 * x);
    }
    JpegGreyPixels(y, rgba, x, width);
}

}  // namespace

const JpegColorForm kJpegColorAvx2 = {FullChroma, HalfWidth, HalfWidthTwoRows, Grey};

#endif
