/*
 * Turns result codes into the texts of the HERON_XML_ERRORS table: ErrorText gives a code's shown
 * text, Reason its short cause. XmlMessage joins a title, the box message from BoxMessage, and
 * WhereLine's output for the offset and reason; an Ok result gives an empty string.
 */
#include "formats/xml/XmlError.h"

#include <cstdio>

namespace {

const char* Reason(XmlError code) {
    switch (code) {
#define HERON_XML_ERROR_REASON(name, value, text, reason) \
    case XmlError::name:                                  \
        return reason;
        HERON_XML_ERRORS(HERON_XML_ERROR_REASON)
#undef HERON_XML_ERROR_REASON
    }
    // Reached only for a value that names no enumerator.
    return "";
}

// The engine's message for a failed parse, as a message box would show it.
std::string BoxMessage(const XmlParseResult& result, const std::string& path, const char* tag) {
    // Only FirstTagNotFound adds the "First Tag should be" line; a null tag leaves its quotes
    // empty.
    bool firstTag = result.error == XmlError::FirstTagNotFound;
    auto print = [&](char* out, size_t size) {
        return std::snprintf(out, size, "XML Parsing error inside file '%s'.\n%s\nAt line %i, column %i.\n%s%s%s",
                             path.c_str(), ErrorText(result.error), result.line, result.column,
                             firstTag ? "First Tag should be '" : "", firstTag && tag ? tag : "",
                             firstTag ? "'.\n" : "");
    };
    // The first call only measures; the extra byte holds snprintf's terminating zero, which the
    // resize then drops.
    std::string message(static_cast<size_t>(print(nullptr, 0)) + 1, '\0');
    message.resize(static_cast<size_t>(print(&message[0], message.size())));
    return message;
}

}  // namespace

const char* ErrorText(int code) {
    switch (code) {
#define HERON_XML_ERROR_TEXT(name, value, text, reason) \
    case value:                                         \
        return text;
        HERON_XML_ERRORS(HERON_XML_ERROR_TEXT)
#undef HERON_XML_ERROR_TEXT
    }
    return "Unknown";
}

const char* ErrorText(XmlError code) { return ErrorText(static_cast<int>(code)); }

std::string XmlMessage(const XmlParseResult& result, const std::string& path, const char* tag) {
    if (result.Ok()) return std::string();
    return "XML Parsing error\n" + BoxMessage(result, path, tag) + WhereLine(path, result.offset, Reason(result.error));
}
