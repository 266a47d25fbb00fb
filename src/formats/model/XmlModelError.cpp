/*
 * Gives the printed lines for a refused model, empty for NotParsed since the parser already
 * printed.
 */
#include "formats/model/XmlModelError.h"

std::string XmlModelMessage(DecodeResult<XmlModelError> result, const std::string& path) {
    static const DecodeErrorText kTexts[] = {HERON_XML_MODEL_ERRORS(HERON_DECODE_ERROR_TEXT)};
    return result.error == XmlModelError::NotParsed ? std::string() : DecodeMessage(kTexts, result, path);
}
