/*
 * Formats the printed lines for an MD2 result from the error text table.
 */
#include "formats/model/Md2Error.h"

std::string Md2Message(DecodeResult<Md2Error> result, const std::string& path) {
    static const DecodeErrorText kTexts[] = {HERON_MD2_ERRORS(HERON_DECODE_ERROR_TEXT)};
    return DecodeMessage(kTexts, result, path);
}
