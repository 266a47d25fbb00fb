/*
 * The MD2 error list is written once as an X-macro, so the enum and the text table in Md2Error.cpp
 * expand from the same rows in the same order. Each row gives the code's name, the line printed
 * with the path in place of %s, the kind of argument, and the reason given after the line. Adding,
 * removing or reordering a row changes the code and its texts together, so the two cannot drift
 * apart.
 */
#pragma once
#include <string>

#include "formats/io/DecodeResult.h"

// Why the MD2 reader refused a file, with the line printed for it on the
// standard error stream and the reason given after it.
#define HERON_MD2_ERRORS(X)                                                                                         \
    X(None, "", None, "")                                                                                           \
    X(CannotOpen, "Unable to find the file: %s!", Path, "the file cannot be read")                                  \
    X(TruncatedHeader, "Invalid file format (shorter than its header): %s!", Path, "the header is cut short")       \
    X(BadVersion, "Invalid file format (Version not 8): %s!", Path, "the version is not 8")                         \
    X(NegativeCount, "Invalid file format (negative count): %s!", Path, "a count below zero")                       \
    X(FrameTooLarge, "Invalid file format (frame larger than 8320 bytes): %s!", Path,                               \
      "frame records longer than the reader accepts")                                                               \
    X(FrameTooSmall, "Invalid file format (frame smaller than its vertices): %s!", Path,                            \
      "frame records too short for their vertices")                                                                 \
    X(BadSkinSize, "Invalid file format (skin size not positive): %s!", Path, "a skin width or height not above 0") \
    X(DataPastEnd, "Invalid file format (data past the end of the file): %s!", Path,                                \
      "a section runs past the end of the file")                                                                    \
    X(BadVertexIndex, "Invalid file format (vertex index out of range): %s!", Path,                                 \
      "a triangle names a vertex that is not there")                                                                \
    X(BadTexCoordIndex, "Invalid file format (texture coordinate index out of range): %s!", Path,                   \
      "a triangle names a texture coordinate that is not there")

// None is the first row, so it is the first enumerator.
enum class Md2Error { HERON_MD2_ERRORS(HERON_DECODE_ERROR_CODE) };

// The lines printed for a refused file, ends of line included.
std::string Md2Message(DecodeResult<Md2Error> result, const std::string& path);
