#pragma once
#include <cstddef>
#include <cstdint>
#include <string>

#include "formats/io/DecodeResult.h"
#include "formats/image/ImageData.h"

// DDS reader: DXT1, DXT3 and DXT5 files. The compressed blocks stay as they
// are (the GL uploads them per level); `levels` says where each stored level
// lies. A header mip-map count of 0 means one level; a count past the full
// chain is cut to it; a level running past the file's data is refused.

// X(code, text printed on standard error, what the text takes, reason)
#define HERON_DDS_ERRORS(X)                                                                                       \
    X(None, "", None, "")                                                                                         \
    X(CannotOpen, "error: couldn't open \"%s\"!\n", Path, "the file cannot be read")                              \
    X(NotDds, "the file \"%s\" doesn't appear to bea valid .dds file!\n", Path, "no DDS signature")               \
    X(NotDxt, "the file \"%s\" doesn't appear to becompressed using DXT1, DXT3, or DXT5! [%i]\n", PathValue,      \
      "not compressed with DXT1, DXT3 or DXT5")                                                                   \
    X(TooLarge, "error: \"%s\" is too large to load!\n", Path, "picture larger than the reader accepts")          \
    X(HeaderCut, "error: \"%s\" is truncated or damaged!\n", Path, "the header is cut short")                     \
    X(LevelCut, "error: \"%s\" is truncated or damaged!\n", Path, "a stored level runs past the end of the file")

enum class DdsError { HERON_DDS_ERRORS(HERON_DECODE_ERROR_CODE) };

// Decodes a DDS file held in memory; on NotDxt, the result's value is the
// four-character code read as a little-endian number.
DecodeResult<DdsError> DecodeDds(const uint8_t* data, size_t size, ImageData& image);

std::string DdsMessage(DecodeResult<DdsError> result, const std::string& path);
