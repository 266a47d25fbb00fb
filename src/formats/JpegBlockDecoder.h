#pragma once
#include <cstdint>

#include "formats/JpegError.h"

class JpegBitReader;
class JpegHuffmanTable;

// Decodes the Huffman-coded coefficients of one 8 x 8 block into
// `coefficients`, in zig-zag order; the caller zeroes them first. The DC
// difference is added to `predictor`. `last` receives the highest index set
// (0 for a block with only its DC term). Refuses codes that match nothing, AC
// runs past coefficient 63 and DC values outside 16 bits.
JpegError DecodeJpegBlock(JpegBitReader& bits, const JpegHuffmanTable& dc, const JpegHuffmanTable& ac,
                          int32_t& predictor, int32_t coefficients[64], int& last);
