#include "formats/jpeg/JpegColor.h"

#include "formats/jpeg/JpegColorPixels.h"
#include "formats/jpeg/JpegIdct.h"

#include <algorithm>
#include <cmath>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace {

inline uint8_t ClampSample(int v) { return uint8_t(std::clamp(v, 0, 255)); }

// Y + a fraction, cut toward zero and clamped, equals Y + floor(fraction)
// clamped: a negative sum clamps to 0 either way, and 1.402 k and 1.772 k are
// never within rounding error of a whole number for k in -128..127 except
// k = 0. For green, -(34414 Cb' + 71414 Cr') / 100000 is the exact fraction;
// where it is a whole number, the double computation may land just below it,
// so those few inputs go through the formula itself.
struct ColourTables {
    int16_t redFromCr[256];
    int16_t blueFromCb[256];
    int32_t greenFromCb[256];
    int32_t greenFromCr[256];

    ColourTables() {
        for (int i = 0; i < 256; ++i) {
            const int k = i - 128;
            redFromCr[i] = int16_t(std::floor(1.402 * k));
            blueFromCb[i] = int16_t(std::floor(1.772 * k));
            // Offset so the sum stays positive and divides with floor.
            greenFromCb[i] = -34414 * k + 100000 * 256;
            greenFromCr[i] = -71414 * k;
        }
    }
};

const ColourTables& Tables() {
    static const ColourTables tables;
    return tables;
}

// One pixel through the tables: the portable form, the path for the ends of
// rows and for the odd chroma pair.
inline void ConvertPixel(const ColourTables& t, int luma, int cb, int cr, uint8_t* rgba) {
    const int32_t greenSum = t.greenFromCb[cb] + t.greenFromCr[cr];
    const int32_t green = greenSum / 100000;
    rgba[0] = ClampSample(luma + t.redFromCr[cr]);
    if (greenSum != green * 100000) {
        rgba[1] = ClampSample(luma + green - 256);
    } else {
        // A whole-number fraction: the formula's rounding decides.
        uint8_t rgb[3];
        YCbCrToRgbFormula(luma, cb, cr, rgb);
        rgba[1] = rgb[1];
    }
    rgba[2] = ClampSample(luma + t.blueFromCb[cb]);
    rgba[3] = 255;
}

void FullChromaPortable(const uint8_t* y, const uint8_t* cb, const uint8_t* cr, uint8_t* rgba, int width) {
    JpegConvertPixels(y, cb, cr, rgba, 0, width, 0);
}

void HalfWidthPortable(const uint8_t* y, const uint8_t* cb, const uint8_t* cr, uint8_t* rgba, int width) {
    JpegConvertPixels(y, cb, cr, rgba, 0, width, 1);
}

void HalfWidthTwoRowsPortable(const uint8_t* y0, const uint8_t* y1, const uint8_t* cb, const uint8_t* cr,
                              uint8_t* rgba0, uint8_t* rgba1, int width) {
    JpegConvertPixels(y0, cb, cr, rgba0, 0, width, 1);
    JpegConvertPixels(y1, cb, cr, rgba1, 0, width, 1);
}

void GreyPortable(const uint8_t* y, uint8_t* rgba, int width) { JpegGreyPixels(y, rgba, 0, width); }

#if defined(__SSE2__)

using namespace jpegfixed;

// A Cb' factor and a Cr' factor for each of four interleaved pairs.
inline __m128i PairFactors(int16_t cb, int16_t cr) { return _mm_set_epi16(cr, cb, cr, cb, cr, cb, cr, cb); }

// Green fractions of four pixels from their interleaved Cb', Cr' pairs.
inline __m128i GreenFraction(__m128i pairs) {
    const __m128i high = _mm_madd_epi16(pairs, PairFactors(kGreenCbHigh, kGreenCrHigh));
    const __m128i low = _mm_madd_epi16(pairs, PairFactors(kGreenCbLow, kGreenCrLow));
    const __m128i sum = _mm_add_epi32(_mm_add_epi32(_mm_slli_epi32(high, 5), low), _mm_set1_epi32(kGreenRound));
    return _mm_srai_epi32(sum, kGreenShift);
}

// What eight chroma samples add to the luma of their pixels, as 16-bit
// values: R = Y + red, G = Y + green, B = Y + blue before clamping.
struct ChromaTerms {
    __m128i red, green, blue;
};

inline ChromaTerms TermsOf(__m128i cb, __m128i cr) {
    const __m128i half = _mm_set1_epi16(128);
    const __m128i kb = _mm_sub_epi16(cb, half), kr = _mm_sub_epi16(cr, half);
    const __m128i red = _mm_add_epi16(kr, _mm_mulhi_epi16(kr, _mm_set1_epi16(kRedFraction)));
    const __m128i blue = _mm_add_epi16(_mm_add_epi16(kb, kb), _mm_mulhi_epi16(kb, _mm_set1_epi16(kBlueFraction)));
    const __m128i green = _mm_packs_epi32(GreenFraction(_mm_unpacklo_epi16(kb, kr)),
                                          GreenFraction(_mm_unpackhi_epi16(kb, kr)));
    return {red, green, blue};
}

// Each term twice, for chroma at half the width: the terms of pixels 0..7
// and of pixels 8..15.
inline void Doubled(const ChromaTerms& t, ChromaTerms& low, ChromaTerms& high) {
    low = {_mm_unpacklo_epi16(t.red, t.red), _mm_unpacklo_epi16(t.green, t.green),
           _mm_unpacklo_epi16(t.blue, t.blue)};
    high = {_mm_unpackhi_epi16(t.red, t.red), _mm_unpackhi_epi16(t.green, t.green),
            _mm_unpackhi_epi16(t.blue, t.blue)};
}

// Interleaves sixteen pixels of R, G, B bytes with alpha 255 into 64 bytes.
inline void StoreRgba(__m128i red, __m128i green, __m128i blue, uint8_t* rgba) {
    const __m128i alpha = _mm_set1_epi8(-1);
    const __m128i rgLow = _mm_unpacklo_epi8(red, green), rgHigh = _mm_unpackhi_epi8(red, green);
    const __m128i baLow = _mm_unpacklo_epi8(blue, alpha), baHigh = _mm_unpackhi_epi8(blue, alpha);
    __m128i* out = reinterpret_cast<__m128i*>(rgba);
    _mm_storeu_si128(out + 0, _mm_unpacklo_epi16(rgLow, baLow));
    _mm_storeu_si128(out + 1, _mm_unpackhi_epi16(rgLow, baLow));
    _mm_storeu_si128(out + 2, _mm_unpacklo_epi16(rgHigh, baHigh));
    _mm_storeu_si128(out + 3, _mm_unpackhi_epi16(rgHigh, baHigh));
}

// Sixteen pixels of luma plus the terms of pixels 0..7 and 8..15. The
// saturating packs clamp to 0..255 as the formula does.
inline void StoreSixteen(const uint8_t* y, const ChromaTerms& low, const ChromaTerms& high, uint8_t* rgba) {
    const __m128i zero = _mm_setzero_si128();
    const __m128i luma = _mm_loadu_si128(reinterpret_cast<const __m128i*>(y));
    const __m128i lumaLow = _mm_unpacklo_epi8(luma, zero), lumaHigh = _mm_unpackhi_epi8(luma, zero);
    const auto channel = [&](__m128i termLow, __m128i termHigh) {
        return _mm_packus_epi16(_mm_add_epi16(lumaLow, termLow), _mm_add_epi16(lumaHigh, termHigh));
    };
    StoreRgba(channel(low.red, high.red), channel(low.green, high.green), channel(low.blue, high.blue), rgba);
}

// Lanes of the chroma pair the fixed point cannot follow, one bit per
// sample; those pixels take the table path instead.
inline int OddLanes(__m128i cbBytes, __m128i crBytes) {
    return _mm_movemask_epi8(_mm_and_si128(_mm_cmpeq_epi8(cbBytes, _mm_set1_epi8(char(kOddCb))),
                                           _mm_cmpeq_epi8(crBytes, _mm_set1_epi8(char(kOddCr)))));
}

void FullChromaSse2(const uint8_t* y, const uint8_t* cb, const uint8_t* cr, uint8_t* rgba, int width) {
    int x = 0;
    for (; x + 16 <= width; x += 16) {
        const __m128i cbBytes = _mm_loadu_si128(reinterpret_cast<const __m128i*>(cb + x));
        const __m128i crBytes = _mm_loadu_si128(reinterpret_cast<const __m128i*>(cr + x));
        const __m128i zero = _mm_setzero_si128();
        const ChromaTerms low = TermsOf(_mm_unpacklo_epi8(cbBytes, zero), _mm_unpacklo_epi8(crBytes, zero));
        const ChromaTerms high = TermsOf(_mm_unpackhi_epi8(cbBytes, zero), _mm_unpackhi_epi8(crBytes, zero));
        StoreSixteen(y + x, low, high, rgba + 4 * x);
        if (const int odd = OddLanes(cbBytes, crBytes))
            JpegPatchOddPixels(odd, y + x, cb + x, cr + x, rgba + 4 * x, 16, 0);
    }
    JpegConvertPixels(y, cb, cr, rgba, x, width, 0);
}

// Sixteen pixels of each of `rows` rows over eight chroma samples.
template <int kRows>
inline void HalfWidthSixteen(const uint8_t* const y[], const uint8_t* cb, const uint8_t* cr, uint8_t* const rgba[],
                             int x) {
    const __m128i cbBytes = _mm_loadl_epi64(reinterpret_cast<const __m128i*>(cb + x / 2));
    const __m128i crBytes = _mm_loadl_epi64(reinterpret_cast<const __m128i*>(cr + x / 2));
    const __m128i zero = _mm_setzero_si128();
    ChromaTerms low, high;
    Doubled(TermsOf(_mm_unpacklo_epi8(cbBytes, zero), _mm_unpacklo_epi8(crBytes, zero)), low, high);
    for (int r = 0; r < kRows; ++r) StoreSixteen(y[r] + x, low, high, rgba[r] + 4 * x);
    if (const int odd = OddLanes(cbBytes, crBytes) & 0xFF)
        for (int r = 0; r < kRows; ++r) JpegPatchOddPixels(odd, y[r] + x, cb + x / 2, cr + x / 2, rgba[r] + 4 * x, 16, 1);
}

void HalfWidthSse2(const uint8_t* y, const uint8_t* cb, const uint8_t* cr, uint8_t* rgba, int width) {
    int x = 0;
    for (; x + 16 <= width; x += 16) HalfWidthSixteen<1>(&y, cb, cr, &rgba, x);
    JpegConvertPixels(y, cb, cr, rgba, x, width, 1);
}

void HalfWidthTwoRowsSse2(const uint8_t* y0, const uint8_t* y1, const uint8_t* cb, const uint8_t* cr,
                          uint8_t* rgba0, uint8_t* rgba1, int width) {
    const uint8_t* const y[2] = {y0, y1};
    uint8_t* const rgba[2] = {rgba0, rgba1};
    int x = 0;
    for (; x + 16 <= width; x += 16) HalfWidthSixteen<2>(y, cb, cr, rgba, x);
    JpegConvertPixels(y0, cb, cr, rgba0, x, width, 1);
    JpegConvertPixels(y1, cb, cr, rgba1, x, width, 1);
}

void GreySse2(const uint8_t* y, uint8_t* rgba, int width) {
    int x = 0;
    for (; x + 16 <= width; x += 16) {
        const __m128i luma = _mm_loadu_si128(reinterpret_cast<const __m128i*>(y + x));
        StoreRgba(luma, luma, luma, rgba + 4 * x);
    }
    JpegGreyPixels(y, rgba, x, width);
}

#endif

}  // namespace

void JpegConvertPixels(const uint8_t* y, const uint8_t* cb, const uint8_t* cr, uint8_t* rgba, int from, int to,
                       int shift) {
    const ColourTables& t = Tables();
    for (int x = from; x < to; ++x) ConvertPixel(t, y[x], cb[x >> shift], cr[x >> shift], rgba + 4 * x);
}

void JpegGreyPixels(const uint8_t* y, uint8_t* rgba, int from, int to) {
    for (int x = from; x < to; ++x) {
        uint8_t* pixel = rgba + 4 * x;
        pixel[0] = pixel[1] = pixel[2] = y[x];
        pixel[3] = 255;
    }
}

void JpegPatchOddPixels(int lanes, const uint8_t* y, const uint8_t* cb, const uint8_t* cr, uint8_t* rgba, int count,
                        int shift) {
    for (int i = 0; i < count; ++i)
        if (lanes >> (i >> shift) & 1) ConvertPixel(Tables(), y[i], cb[i >> shift], cr[i >> shift], rgba + 4 * i);
}

void YCbCrToRgbFormula(int y, int cb, int cr, uint8_t rgb[3]) {
    const double cbp = cb - 128, crp = cr - 128;
    const double r = y + 1.402 * crp;
    const double g = y - 0.34414 * cbp - 0.71414 * crp;
    const double b = y + 1.772 * cbp;
    rgb[0] = ClampSample(int(r));
    rgb[1] = ClampSample(int(g));
    rgb[2] = ClampSample(int(b));
}

const JpegColorForm kJpegColorPortable = {FullChromaPortable, HalfWidthPortable, HalfWidthTwoRowsPortable,
                                          GreyPortable};
#if defined(__SSE2__)
const JpegColorForm kJpegColorSse2 = {FullChromaSse2, HalfWidthSse2, HalfWidthTwoRowsSse2, GreySse2};
#endif

const JpegColorForm& JpegFastestColor() {
#if defined(__x86_64__)
    if (JpegHasAvx2()) return kJpegColorAvx2;
#endif
#if defined(__SSE2__)
    return kJpegColorSse2;
#else
    return kJpegColorPortable;
#endif
}
