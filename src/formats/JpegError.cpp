/*
 * Expands the shared error list into switch cases returning each code's text.
 */
#include "formats/JpegError.h"

const char* JpegErrorText(JpegError error) {
#define HERON_JPEG_ERROR_TEXT(code, text) \
    case JpegError::code: return text;
    switch (error) { HERON_JPEG_ERRORS(HERON_JPEG_ERROR_TEXT) }
#undef HERON_JPEG_ERROR_TEXT
    return "";
}
