#pragma once
#include <string>

#include "formats/io/DecodeResult.h"

// Why the 3DS reader refused a file, with the line printed for it on the
// standard output stream and the reason given after it.
#define HERON_3DS_ERRORS(X)                                                                                        \
    X(None, "", None, "")                                                                                          \
    X(CannotOpen, "Unable to find the file: %s!", Path, "the file cannot be read")                                 \
    X(NotPrimary, "Unable to load PRIMARY chuck from file: %s!", Path, "the first chunk is not the primary chunk") \
    X(ChunkPastParent, "Unable to load damaged 3DS file (chunk longer than its parent): %s!", Path,                \
      "a chunk runs past the chunk that holds it")                                                                 \
    X(CountPastChunk, "Unable to load damaged 3DS file (count larger than its chunk): %s!", Path,                  \
      "a list is longer than its chunk")                                                                           \
    X(TooDeep, "Unable to load damaged 3DS file (chunks nested too deeply): %s!", Path,                            \
      "chunks nested deeper than the reader follows")                                                              \
    X(BadVertexIndex, "Unable to load damaged 3DS file (vertex index out of range): %s!", Path,                    \
      "a face names a vertex that is not there")

enum class ThreeDsError { HERON_3DS_ERRORS(HERON_DECODE_ERROR_CODE) };

// The lines printed for a refused file, ends of line included.
std::string ThreeDsMessage(DecodeResult<ThreeDsError> result, const std::string& path);
