#pragma once

// Why the baseline JPEG decoder refused a file. The engine prints nothing for
// these (a failed JPEG only yields no texture); the texts serve tests and
// tools.
#define HERON_JPEG_ERRORS(X)                                                        \
    X(None, "no error")                                                             \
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
