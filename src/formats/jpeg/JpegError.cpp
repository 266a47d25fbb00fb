#include "formats/jpeg/JpegError.h"

const char* JpegErrorText(JpegError error) {
#define HERON_JPEG_ERROR_TEXT(code, text) \
    case JpegError::code: return text;
    switch (error) { HERON_JPEG_ERRORS(HERON_JPEG_ERROR_TEXT) }
#undef HERON_JPEG_ERROR_TEXT
    return "";
}

std::string JpegMessage(DecodeResult<JpegError> result, const std::string& path) {
    if (result.Ok()) return std::string();
    // The same words as the other image readers for a file that is not there.
    if (result.error == JpegError::CannotOpen) return "error: couldn't open \"" + path + "\"!\n";
    return "error: couldn't decode \"" + path + "\": " + JpegErrorText(result.error) + "\n";
}
