#pragma once
#include <cstddef>
#include <cstdint>
#include <string>

#include "formats/image/DecodeMessage.h"
#include "formats/image/ImageData.h"

// PCX reader: 1 bit in 1 plane (two colours of the header palette), 1 bit in
// 4 planes (16 colours of the header palette), 8 bits in 1 plane (the 256
// colours at the end of the file) and 8 bits in 3 planes (red, green and blue
// lines). One run-length state spans the whole picture, so runs may cross
// lines and planes. Pixels come out R, G, B, bottom row first.

// X(code, message printed on standard error, what the message takes)
#define HERON_PCX_ERRORS(X)                                                        \
    X(None, "", None)                                                              \
    X(CannotOpen, "error: couldn't open \"%s\"!\n", Path)                          \
    X(BadVersion, "error: bad version number! (%i)\n", Value)                      \
    X(BadColormap, "error: colormap's first byte must be 0x0c! (%#x)\n", HexValue) \
    X(UnknownBitcount, "error: unknown %i bitcount pcx files\n", Value)            \
    X(TooLarge, "error: \"%s\" is too large to load!\n", Path)                     \
    X(Truncated, "error: \"%s\" is truncated or damaged!\n", Path)

#define HERON_ERROR_CODE(code, text, args) code,
enum class PcxError { HERON_PCX_ERRORS(HERON_ERROR_CODE) };
#undef HERON_ERROR_CODE

// Decodes a PCX file held in memory; the result's value is the number that
// BadVersion, BadColormap and UnknownBitcount print.
DecodeResult<PcxError> DecodePcx(const uint8_t* data, size_t size, ImageData& image);

std::string PcxMessage(DecodeResult<PcxError> result, const std::string& path);
