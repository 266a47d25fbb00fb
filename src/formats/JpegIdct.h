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
void JpegInverseTransform(const int32_t coefficients[64], int last, uint8_t* out, int stride);

// The same transform in plain vector arithmetic without SSE2: what machines
// without it run, callable everywhere so that tests hold both forms to the
// written-out algorithm.
void JpegInverseTransformPortable(const int32_t coefficients[64], int last, uint8_t* out, int stride);
