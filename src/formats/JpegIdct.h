#pragma once
#include <cstdint>

// Dequantisation and the inverse DCT of one block: the separable AAN
// algorithm in single-precision floats, columns first, then rows, with the
// AAN scale factors applied during dequantisation. Each result becomes
// (the value cut toward zero, shifted right by 3) + 128, clamped to 0..255.
//
// `coefficients` and `quant` are in zig-zag order; `last` is the highest
// coefficient index that may be non-zero. Writes 8 rows of 8 samples.
void JpegInverseTransform(const int32_t coefficients[64], int last, const uint16_t quant[64], uint8_t* out,
                          int stride);
