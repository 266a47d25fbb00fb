#pragma once
#include <cstddef>
#include <cstdint>
#include <string>

#include "formats/image/DecodeMessage.h"
#include "formats/image/ImageData.h"

// BMP reader: OS/2 (12-byte header) and Windows (40-byte header and the
// longer V4 and V5 ones) files of 1, 4, 8, 24 and 32 bits, uncompressed or
// run-length encoded (RLE8, RLE4), bottom-up or top-down. Pixels come out
// R, G, B, bottom row first. Bit fields (compression 3) are not read.

// X(code, message printed on standard error, what the message takes)
#define HERON_BMP_ERRORS(X)                                                                     \
    X(None, "", None)                                                                           \
    X(CannotOpen, "error: couldn't open \"%s\"!\n", Path)                                       \
    X(NotBmp, "%s is not a valid BMP file!\n", Path)                                            \
    X(BadCompression, "unsupported bitmap type or bad filecompression type (%i)\n", Value)     \
    X(BadBitCount, "unsupported bitmap type or bad bit count (%i)\n", Value)                   \
    X(TooLarge, "error: \"%s\" is too large to load!\n", Path)                                  \
    X(Truncated, "error: \"%s\" is truncated or damaged!\n", Path)

#define HERON_ERROR_CODE(code, text, args) code,
enum class BmpError { HERON_BMP_ERRORS(HERON_ERROR_CODE) };
#undef HERON_ERROR_CODE

// Decodes a BMP file held in memory; the result's value is the compression or
// bit count that BadCompression and BadBitCount print.
DecodeResult<BmpError> DecodeBmp(const uint8_t* data, size_t size, ImageData& image);

std::string BmpMessage(DecodeResult<BmpError> result, const std::string& path);
