#pragma once
#include <cstdint>

// What the vector forms of the colour conversion share: the pixel-at-a-time
// path through tables, which converts the ends of rows and the one chroma
// pair the fixed point cannot follow, and the fixed-point constants.

// Pixels from .. to - 1 of a row, one at a time; chroma sample x >> shift
// serves pixel x.
void JpegConvertPixels(const uint8_t* y, const uint8_t* cb, const uint8_t* cr, uint8_t* rgba, int from, int to,
                       int shift);
void JpegGreyPixels(const uint8_t* y, uint8_t* rgba, int from, int to);
// Redoes the `count` pixels from `y` and `rgba` on whose chroma sample is
// the odd pair: bit k of `lanes` marks chroma sample k, which serves pixel i
// when i >> shift is k.
void JpegPatchOddPixels(int lanes, const uint8_t* y, const uint8_t* cb, const uint8_t* cr, uint8_t* rgba, int count,
                        int shift);

// The floors of the table path in fixed point. The constants were chosen so
// that, over every Cb' and Cr' in -128..127, each floor comes out exactly as
// the tables give it (the colour test checks all inputs):
//   floor(1.402 Cr')  = Cr' + (Cr' x 26346) >> 16
//   floor(1.772 Cb')  = 2 Cb' + (Cb' x -14940) >> 16
//   green fraction    = (Cb' x -360857 + Cr' x -748830 + 16) >> 20
// The green products need more than 16 bits, so each constant is split into
// a high part times 32 and a low part, and a multiply-add of 16-bit pairs
// sums the Cb', Cr' products of both. The one Cb', Cr' pair whose green
// fraction is a whole number that the formula may round below (-100, 100)
// is patched afterwards.
namespace jpegfixed {
constexpr int kRedFraction = 26346, kBlueFraction = -14940;
constexpr int kGreenCbHigh = -11277, kGreenCbLow = 7;  // -360857 = -11277 x 32 + 7
constexpr int kGreenCrHigh = -23401, kGreenCrLow = 2;  // -748830 = -23401 x 32 + 2
constexpr int kGreenRound = 16, kGreenShift = 20;
constexpr uint8_t kOddCb = 28, kOddCr = 228;
}  // namespace jpegfixed
