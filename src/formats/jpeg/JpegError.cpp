/*
 * Builds one text entry per JpegError from the error list, indexed by the enum's value, for
 * reasons and messages.
 */
#include "formats/jpeg/JpegError.h"

namespace {
const DecodeErrorText kTexts[] = {HERON_JPEG_ERRORS(HERON_DECODE_ERROR_TEXT)};
}  // namespace

const char* JpegErrorText(JpegError error) { return kTexts[static_cast<size_t>(error)].reason; }

std::string JpegMessage(DecodeResult<JpegError> result, const std::string& path) {
    return DecodeMessage(kTexts, result, path);
}
