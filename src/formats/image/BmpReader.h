#pragma once
#include <cstddef>
#include <cstdint>
#include <string>

#include "formats/io/DecodeResult.h"
#include "formats/image/ImageData.h"

// BMP reader: OS/2 (12-byte header) and Windows (40-byte header and the
// longer V4 and V5 ones) files of 1, 4, 8, 24 and 32 bits, uncompressed or
// run-length encoded (RLE8, RLE4), bottom-up or top-down. Pixels come out
// R, G, B, bottom row first. Bit fields (compression 3) are not read.

// X(code, text printed on standard error, what the text takes, reason)
#define HERON_BMP_ERRORS(X)                                                                                      \
    X(None, "", None, "")                                                                                        \
    X(CannotOpen, "error: couldn't open \"%s\"!\n", Path, "the file cannot be read")                             \
    X(NotBmp, "%s is not a valid BMP file!\n", Path, "no BM signature")                                          \
    X(UnknownHeader, "%s is not a valid BMP file!\n", Path, "an information header of no size the reader knows") \
    X(BadSize, "%s is not a valid BMP file!\n", Path, "width not above 0, or height 0")                          \
    X(BadCompression, "unsupported bitmap type or bad filecompression type (%i)\n", Value,                       \
      "a compression the reader does not decode")                                                                \
    X(RleMismatch, "unsupported bitmap type or bad filecompression type (%i)\n", Value,                          \
      "run-length compression with a bit count or row order it cannot have")                                     \
    X(BadBitCount, "unsupported bitmap type or bad bit count (%i)\n", Value,                                     \
      "a bit count the reader does not decode")                                                                  \
    X(TooLarge, "error: \"%s\" is too large to load!\n", Path, "picture larger than the reader accepts")         \
    X(HeaderCut, "error: \"%s\" is truncated or damaged!\n", Path, "the information header is cut short")        \
    X(PaletteCut, "error: \"%s\" is truncated or damaged!\n", Path, "the palette is cut short")                  \
    X(NoPixelData, "error: \"%s\" is truncated or damaged!\n", Path,                                             \
      "the pixel data would start past the end of the file")                                                     \
    X(RowsCut, "error: \"%s\" is truncated or damaged!\n", Path, "the pixel rows are cut short")                 \
    X(RunsCut, "error: \"%s\" is truncated or damaged!\n", Path,                                                 \
      "the run-length data ends before the picture is full")

enum class BmpError { HERON_BMP_ERRORS(HERON_DECODE_ERROR_CODE) };

// Decodes a BMP file held in memory; the result's value is the compression or
// bit count that BadCompression and BadBitCount print.
DecodeResult<BmpError> DecodeBmp(const uint8_t* data, size_t size, ImageData& image);

std::string BmpMessage(DecodeResult<BmpError> result, const std::string& path);
