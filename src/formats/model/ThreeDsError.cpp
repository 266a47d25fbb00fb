/*
 * Formats a refused 3DS file's lines from HERON_3DS_ERRORS's generated text table.
 */
#include "formats/model/ThreeDsError.h"

std::string ThreeDsMessage(DecodeResult<ThreeDsError> result, const std::string& path) {
    static const DecodeErrorText kTexts[] = {HERON_3DS_ERRORS(HERON_DECODE_ERROR_TEXT)};
    return DecodeMessage(kTexts, result, path);
}
