#pragma once
#include <string>

#include "formats/image/DecodeMessage.h"

// Why the baseline JPEG decoder refused a file (CannotOpen: the texture load
// could not read it). The texture load prints the reason after the file's
// name.
#define HERON_JPEG_ERRORS(X)                                                        \
    X(None, "no error")                                                             \
    X(CannotOpen, "the file cannot be read")                                        \
    X(NotJpeg, "a marker was expected")                                             \
    X(Unsupported, "not a baseline file: progressive, lossless, hierarchical or arithmetic") \
    X(NoFrame, "no frame header before the scan, or the image ends before a scan")  \
    X(BadFrame, "frame header: bad length, precision, size, components or sampling") \
    X(TooLarge, "picture larger than the decoder accepts")                          \
    X(BadTable, "bad Huffman or quantisation table")                                \
    X(BadScan, "scan header: unknown component or undefined table")                 \
    X(BadData, "entropy-coded data that decodes to nothing valid")                  \
    X(Truncated, "the file ends early")                                             \
    X(BadRestart, "restart marker missing where the interval puts one")             \
    X(MissingComponent, "a component is in no scan")

#define HERON_JPEG_ERROR_CODE(code, text) code,
enum class JpegError { HERON_JPEG_ERRORS(HERON_JPEG_ERROR_CODE) };
#undef HERON_JPEG_ERROR_CODE

const char* JpegErrorText(JpegError error);

// The line printed for a refused JPEG texture, end of line included: the
// file and the reason.
std::string JpegMessage(DecodeResult<JpegError> result, const std::string& path);
