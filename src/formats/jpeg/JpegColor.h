#pragma once
#include <cstdint>

// Colour conversion of decoded rows to R, G, B, A (alpha 255).

// The defining formula, in double precision: with Cb' = Cb - 128 and
// Cr' = Cr - 128, R = Y + 1.402 Cr', G = Y - 0.34414 Cb' - 0.71414 Cr',
// B = Y + 1.772 Cb', each cut toward zero and clamped to 0..255.
void YCbCrToRgbFormula(int y, int cb, int cr, uint8_t rgb[3]);

// One way of converting rows, in integer arithmetic that gives exactly the
// formula's results (tests compare them over every input). Subsampled chroma
// is repeated over the pixels it covers, so the chroma terms are worked out
// once per chroma sample.
struct JpegColorForm {
    // Full chroma.
    void (*fullChroma)(const uint8_t* y, const uint8_t* cb, const uint8_t* cr, uint8_t* rgba, int width);
    // Chroma at half the width: pixel x takes chroma sample x / 2.
    void (*halfWidth)(const uint8_t* y, const uint8_t* cb, const uint8_t* cr, uint8_t* rgba, int width);
    // Two rows of luma over one row of chroma at half the width, as 4:2:0
    // pictures have them: one chroma sample serves four pixels.
    void (*halfWidthTwoRows)(const uint8_t* y0, const uint8_t* y1, const uint8_t* cb, const uint8_t* cr,
                             uint8_t* rgba0, uint8_t* rgba1, int width);
    // R = G = B = Y.
    void (*grey)(const uint8_t* y, uint8_t* rgba, int width);
};

// The fastest form this processor runs.
const JpegColorForm& JpegFastestColor();

// Tables, one pixel at a time: what machines without SSE2 run.
extern const JpegColorForm kJpegColorPortable;
#if defined(__SSE2__)
// Sixteen pixels a step: the x86-64 baseline.
extern const JpegColorForm kJpegColorSse2;
#endif
#if defined(__x86_64__)
// Thirty-two pixels a step; only on processors with AVX2 (JpegHasAvx2).
extern const JpegColorForm kJpegColorAvx2;
#endif
