#pragma once
#include <cstddef>
#include <cstdint>

#include "formats/DecodeMessage.h"
#include "formats/ImageData.h"
#include "formats/JpegError.h"

// The engine's baseline JPEG decoder: sequential Huffman-coded 8-bit files,
// grey or YCbCr, sampling factors 1 to 4, restart intervals, one or several
// scans. Pixels come out R, G, B, A (alpha 255), top row first; subsampled
// chroma is repeated over the pixels it covers. Progressive, lossless,
// hierarchical and arithmetic-coded files are refused (the result's value is
// their frame marker).
DecodeResult<JpegError> DecodeJpeg(const uint8_t* data, size_t size, ImageData& image);
