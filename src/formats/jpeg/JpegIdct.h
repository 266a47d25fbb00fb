#pragma once
#include <cstdint>

// The inverse DCT of one block: the separable AAN algorithm in
// single-precision floats, columns first, then rows, with the AAN scale
// factors applied to the inputs as (coefficient x s[i]) x s[j]. Each result
// becomes (the value cut toward zero, shifted right by 3) + 128, clamped to
// 0..255.
//
// `coefficients` are dequantised and in natural (row-major) order; `last` is
// the highest zig-zag index that may be non-zero (0: only the DC term).
// Writes 8 rows of 8 samples, `stride` bytes apart.
//
// Every form performs the same IEEE operations in the same order, so they
// all give the very same samples; tests hold each one to the written-out
// algorithm.
using JpegTransform = void (*)(const int32_t coefficients[64], int last, uint8_t* out, int stride);

// The fastest form this processor runs.
JpegTransform JpegFastestTransform();

// Plain vector arithmetic: what machines without SSE2 run.
void JpegInverseTransformPortable(const int32_t coefficients[64], int last, uint8_t* out, int stride);
#if defined(__SSE2__)
// Four lanes: the x86-64 baseline.
void JpegInverseTransformSse2(const int32_t coefficients[64], int last, uint8_t* out, int stride);
#endif
#if defined(__x86_64__)
// Eight lanes, a whole row a register; only on processors with AVX2.
void JpegInverseTransformAvx2(const int32_t coefficients[64], int last, uint8_t* out, int stride);
#endif
// True when the processor has AVX2.
bool JpegHasAvx2();
