#pragma once
#include <cstdint>

// Colour conversion of decoded rows to R, G, B, A (alpha 255).

// The defining formula, in double precision: with Cb' = Cb - 128 and
// Cr' = Cr - 128, R = Y + 1.402 Cr', G = Y - 0.34414 Cb' - 0.71414 Cr',
// B = Y + 1.772 Cb', each cut toward zero and clamped to 0..255.
void YCbCrToRgbFormula(int y, int cb, int cr, uint8_t rgb[3]);

// One row in integer arithmetic that gives exactly the formula's results (a
// test compares them over every input): fixed point sixteen pixels at a time
// where SSE2 is there, tables for the rest.
void YCbCrRowToRgba(const uint8_t* y, const uint8_t* cb, const uint8_t* cr, uint8_t* rgba, int width);

// The same with chroma at half the width (2:1 horizontal subsampling): pixel
// x takes Cb and Cr sample x / 2, so the upsampling costs nothing extra.
void YCbCrHalfChromaRowToRgba(const uint8_t* y, const uint8_t* cb, const uint8_t* cr, uint8_t* rgba, int width);

// A grey row: R = G = B = Y.
void GreyRowToRgba(const uint8_t* y, uint8_t* rgba, int width);
