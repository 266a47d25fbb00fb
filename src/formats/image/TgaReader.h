#pragma once
#include <cstddef>
#include <cstdint>
#include <string>

#include "formats/image/DecodeMessage.h"
#include "formats/image/TgaImage.h"

// TGA reader: uncompressed (type 2) and run-length encoded (type 10)
// true-colour pictures of 24 or 32 bits. Rows end up bottom row first whatever
// the file's origin bit says, so every TGA uploads the same way up.

// X(code, message printed on standard output, what the message takes)
#define HERON_TGA_ERRORS(X)                                                        \
    X(None, "", None)                                                              \
    X(CannotOpen, "Could not open texture file: %s\n", Path)                       \
    X(NoComment, "Failed to read TGAcomment!\n", None)                             \
    X(NoHeader, "Could not read file header: %s\n", Path)                          \
    X(BadType, "TGA file be type 2 or type 10, Invalid Image: %s\n", Path)         \
    X(NoInfo, "Could not read info header: %s\n", Path)                            \
    X(BadInfo, "Invalid texture information: %s\n", Path)                          \
    X(TooLarge, "Could not allocate memory for image: %s\n", Path)                 \
    X(NoImageData, "Could not read image data: %s\n", Path)                        \
    X(NoRleHeader, "Could not read RLE header: %s\n", Path)                        \
    X(NoRunPixel, "Could not read from file: %s\n", Path)                          \
    X(TooManyPixels, "Too many pixels read: %s\n", Path)

#define HERON_ERROR_CODE(code, text, args) code,
enum class TgaError { HERON_TGA_ERRORS(HERON_ERROR_CODE) };
#undef HERON_ERROR_CODE

// Decodes a whole TGA file held in memory into `image` (all but textureId).
DecodeResult<TgaError> DecodeTga(const uint8_t* data, size_t size, TgaImage& image);

// The line the engine prints for an error, end of line included.
std::string TgaMessage(TgaError error, const std::string& path);
