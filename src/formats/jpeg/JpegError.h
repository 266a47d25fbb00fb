#pragma once
#include <string>

#include "formats/io/DecodeResult.h"

// Why the baseline JPEG decoder refused a file (CannotOpen: the texture load
// could not read it), with the line the texture load prints on standard error
// and the reason given after it.
#define HERON_JPEG_ERRORS(X)                                                                                      \
    X(None, "", None, "no error")                                                                                 \
    X(CannotOpen, "error: couldn't open \"%s\"!\n", Path, "the file cannot be read")                              \
    X(NotJpeg, "error: couldn't decode \"%s\"!\n", Path, "a marker was expected")                                 \
    X(Unsupported, "error: couldn't decode \"%s\"!\n", Path,                                                      \
      "not a baseline file: progressive, lossless, hierarchical or arithmetic")                                   \
    X(NoFrame, "error: couldn't decode \"%s\"!\n", Path,                                                          \
      "no frame header before the scan, or the image ends before a scan")                                         \
    X(BadFrame, "error: couldn't decode \"%s\"!\n", Path,                                                         \
      "frame header: bad length, precision, size, components or sampling")                                        \
    X(TooLarge, "error: couldn't decode \"%s\"!\n", Path, "picture larger than the decoder accepts")              \
    X(BadTable, "error: couldn't decode \"%s\"!\n", Path, "bad Huffman or quantisation table")                    \
    X(BadScan, "error: couldn't decode \"%s\"!\n", Path, "scan header: unknown component or undefined table")     \
    X(BadData, "error: couldn't decode \"%s\"!\n", Path, "entropy-coded data that decodes to nothing valid")      \
    X(Truncated, "error: couldn't decode \"%s\"!\n", Path, "the file ends early")                                 \
    X(BadRestart, "error: couldn't decode \"%s\"!\n", Path, "restart marker missing where the interval puts one") \
    X(MissingComponent, "error: couldn't decode \"%s\"!\n", Path, "a component is in no scan")

enum class JpegError { HERON_JPEG_ERRORS(HERON_DECODE_ERROR_CODE) };

// The reason alone.
const char* JpegErrorText(JpegError error);

// The lines printed for a refused JPEG texture, ends of line included.
std::string JpegMessage(DecodeResult<JpegError> result, const std::string& path);
