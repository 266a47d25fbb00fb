#pragma once
#include <cstddef>
#include <cstdint>
#include <string>

#include "formats/io/DecodeResult.h"
#include "formats/image/ImageData.h"

// PCX reader: 1 bit in 1 plane (two colours of the header palette), 1 bit in
// 4 planes (16 colours of the header palette), 8 bits in 1 plane (the 256
// colours at the end of the file) and 8 bits in 3 planes (red, green and blue
// lines). One run-length state spans the whole picture, so runs may cross
// lines and planes. Pixels come out R, G, B, bottom row first.

// X(code, text printed on standard error, what the text takes, reason)
#define HERON_PCX_ERRORS(X)                                                                                     \
    X(None, "", None, "")                                                                                       \
    X(CannotOpen, "error: couldn't open \"%s\"!\n", Path, "the file cannot be read")                            \
    X(BadVersion, "error: bad version number! (%i)\n", Value, "the first byte is not 10")                       \
    X(BadColormap, "error: colormap's first byte must be 0x0c! (%#x)\n", HexValue, "colour map marker missing") \
    X(UnknownBitcount, "error: unknown %i bitcount pcx files\n", Value,                                         \
      "bits per pixel and planes of no kind the reader knows")                                                  \
    X(TooLarge, "error: \"%s\" is too large to load!\n", Path, "picture larger than the reader accepts")        \
    X(HeaderCut, "error: \"%s\" is truncated or damaged!\n", Path, "the header is cut short")                   \
    X(BadWindow, "error: \"%s\" is truncated or damaged!\n", Path, "the picture window ends before it starts")  \
    X(ShortLines, "error: \"%s\" is truncated or damaged!\n", Path, "lines shorter than the picture is wide")   \
    X(NoEndPalette, "error: \"%s\" is truncated or damaged!\n", Path, "too short for the palette at its end")   \
    X(DataCut, "error: \"%s\" is truncated or damaged!\n", Path, "the pixel data ends before the last line")

enum class PcxError { HERON_PCX_ERRORS(HERON_DECODE_ERROR_CODE) };

// Decodes a PCX file held in memory; the result's value is the number that
// BadVersion, BadColormap and UnknownBitcount print.
DecodeResult<PcxError> DecodePcx(const uint8_t* data, size_t size, ImageData& image);

std::string PcxMessage(DecodeResult<PcxError> result, const std::string& path);
