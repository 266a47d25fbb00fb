#pragma once
#include <cstddef>
#include <cstdint>
#include <string>

#include "formats/io/DecodeResult.h"
#include "formats/image/TgaImage.h"

// TGA reader: uncompressed (type 2) and run-length encoded (type 10)
// true-colour pictures of 24 or 32 bits. Rows end up bottom row first whatever
// the file's origin bit says, so every TGA uploads the same way up.

// X(code, text printed on standard output, what the text takes, reason)
#define HERON_TGA_ERRORS(X)                                                                                  \
    X(None, "", None, "")                                                                                    \
    X(CannotOpen, "Could not open texture file: %s\n", Path, "the file cannot be read")                      \
    X(NoComment, "Failed to read TGAcomment!\n", None, "the file is empty")                                  \
    X(NoHeader, "Could not read file header: %s\n", Path, "the header is cut short")                         \
    X(BadType, "TGA file be type 2 or type 10, Invalid Image: %s\n", Path,                                   \
      "not an uncompressed or run-length true-colour picture")                                               \
    X(NoInfo, "Could not read info header: %s\n", Path, "the picture size is cut short")                     \
    X(BadInfo, "Invalid texture information: %s\n", Path, "zero width or height, or not 24 or 32 bits")      \
    X(TooLarge, "Could not allocate memory for image: %s\n", Path, "picture larger than the reader accepts") \
    X(NoImageData, "Could not read image data: %s\n", Path, "the pixels are cut short")                      \
    X(NoRleHeader, "Could not read RLE header: %s\n", Path, "the packets end before the last pixel")         \
    X(NoRunPixel, "Could not read from file: %s\n", Path, "a run packet's pixel is cut short")               \
    X(TooManyPixels, "Too many pixels read: %s\n", Path, "a packet runs past the last pixel")

enum class TgaError { HERON_TGA_ERRORS(HERON_DECODE_ERROR_CODE) };

// Decodes a whole TGA file held in memory into `image` (all but textureId).
DecodeResult<TgaError> DecodeTga(const uint8_t* data, size_t size, TgaImage& image);

// The lines the engine prints for a refusal, ends of line included.
std::string TgaMessage(DecodeResult<TgaError> result, const std::string& path);
