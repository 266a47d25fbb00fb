#pragma once
#include <string>

#include "formats/io/DecodeResult.h"

// Result codes of the XML parser, writer and Base64 codec, with the texts the
// engine shows for them and the reason its parse message gives after them.
// Codes 0 and 1 count as success for a parse; 18 and 20 are warnings that
// still deliver the decoded bytes.
#define HERON_XML_ERRORS(X)                                                                                       \
    X(None, 0, "No error", "")                                                                                    \
    X(MissingEndTag, 1, "Warning: Unmatched end tag", "an element is left open")                                  \
    X(NoXmlData, 2, "Error: No XML data", "the file is empty")                                                    \
    X(FirstNotStartTag, 3, "Error: First token not start tag", "the document does not start with a tag")          \
    X(MissingTagName, 4, "Error: Missing start tag name", "a tag without a name")                                 \
    X(MissingEndTagName, 5, "Error: Missing end tag name", "an end tag without a name")                           \
    X(UnmatchedQuote, 6, "Error: Unmatched quote", "a quote that is not closed")                                  \
    X(UnmatchedEndTag, 7, "Error: Unmatched end tag", "an end tag that closes no open element")                   \
    X(UnmatchedEndClearTag, 8, "Error: Unmatched clear tag end",                                                  \
      "a CDATA section, comment or like block that is not closed")                                                \
    X(UnexpectedToken, 9, "Error: Unexpected token found", "something other than an attribute inside a tag")      \
    X(InvalidTag, 10, "Error: Invalid tag found", "a malformed tag")                                              \
    X(NoElements, 11, "Error: No elements found", "no text to parse")                                             \
    X(FileNotFound, 12, "Error: File not found", "the file cannot be read")                                       \
    X(FirstTagNotFound, 13, "Error: First Tag not found", "the element asked for is not there")                   \
    X(UnknownCharacterEntity, 14, "Error: Unknown character entity",                                              \
      "an unknown or unterminated character reference")                                                           \
    X(CharConversion, 15, "Error: unable to convert between UNICODE and MultiByte chars",                         \
      "UTF-16 text that does not convert")                                                                        \
    X(CannotOpenWriteFile, 16, "Error: unable to open file for writing", "the file cannot be opened for writing") \
    X(CannotWriteFile, 17, "Error: cannot write into file", "the file cannot be written")                         \
    X(Base64DataSizeNotMultipleOf4, 18, "Warning: Base64-string length is not a multiple of 4",                   \
      "Base64 text whose length is not a multiple of 4")                                                          \
    X(Base64IllegalCharacter, 19, "Error: Base64-string contains an illegal character",                           \
      "a character outside the Base64 alphabet")                                                                  \
    X(Base64Truncated, 20, "Warning: Base64-string is truncated", "Base64 text that ends inside a group")         \
    X(Base64BufferTooSmall, 21, "Error: Base64 decode output buffer is too small",                                \
      "more decoded bytes than the buffer holds")

enum class XmlError : int {
#define HERON_XML_ERROR_ENUM(name, code, text, reason) name = code,
    HERON_XML_ERRORS(HERON_XML_ERROR_ENUM)
#undef HERON_XML_ERROR_ENUM
};

// Text of a code; "Unknown" for a number outside the table.
const char* ErrorText(XmlError code);
const char* ErrorText(int code);

// What a parse reports: the code and, for a non-zero code, the byte offset in
// the text as parsed and the 1-based line and column where it was noticed (0
// when no place applies). A UTF-8 byte-order mark counts in the offset; a
// UTF-16 file is converted first, and its offsets are into the converted text.
struct XmlParseResult : DecodeResult<XmlError> {
    int line = 0;
    int column = 0;
};

// The lines printed for a failed parse of `path`, ends of line included: the
// title "XML Parsing error", the message the engine would show in a box (with
// the element asked for when it was not found), and where and why.
std::string XmlMessage(const XmlParseResult& result, const std::string& path, const char* tag);
