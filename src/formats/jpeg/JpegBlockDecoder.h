#pragma once
#include <cstdint>

#include "formats/jpeg/JpegError.h"

class JpegBitReader;
class JpegHuffmanTable;

// Decodes the Huffman-coded coefficients of one 8 x 8 block and dequantises
// them with `quant` (zig-zag order) into `coefficients`, in natural
// (row-major) order; the caller zeroes them first. The DC difference is added
// to `predictor`. `last` receives the highest zig-zag index set (0 for a
// block with only its DC term). Refuses codes that match nothing, AC
// runs past coefficient 63 and DC values outside 16 bits.
JpegError DecodeJpegBlock(JpegBitReader& bits, const JpegHuffmanTable& dc, const JpegHuffmanTable& ac,
                          const uint16_t quant[64], int32_t& predictor, int32_t coefficients[64], int& last);
