#pragma once

// Result codes of the XML parser, writer and Base64 codec, with the texts the
// engine shows for them. Codes 0 and 1 count as success for a parse; 18 and 20
// are warnings that still deliver the decoded bytes.
#define HERON_XML_ERRORS(X)                                                              \
    X(None, 0, "No error")                                                               \
    X(MissingEndTag, 1, "Warning: Unmatched end tag")                                    \
    X(NoXmlData, 2, "Error: No XML data")                                                \
    X(FirstNotStartTag, 3, "Error: First token not start tag")                           \
    X(MissingTagName, 4, "Error: Missing start tag name")                                \
    X(MissingEndTagName, 5, "Error: Missing end tag name")                               \
    X(UnmatchedQuote, 6, "Error: Unmatched quote")                                       \
    X(UnmatchedEndTag, 7, "Error: Unmatched end tag")                                    \
    X(UnmatchedEndClearTag, 8, "Error: Unmatched clear tag end")                         \
    X(UnexpectedToken, 9, "Error: Unexpected token found")                               \
    X(InvalidTag, 10, "Error: Invalid tag found")                                        \
    X(NoElements, 11, "Error: No elements found")                                        \
    X(FileNotFound, 12, "Error: File not found")                                         \
    X(FirstTagNotFound, 13, "Error: First Tag not found")                                \
    X(UnknownCharacterEntity, 14, "Error: Unknown character entity")                     \
    X(CharConversion, 15, "Error: unable to convert between UNICODE and MultiByte chars") \
    X(CannotOpenWriteFile, 16, "Error: unable to open file for writing")                 \
    X(CannotWriteFile, 17, "Error: cannot write into file")                              \
    X(Base64DataSizeNotMultipleOf4, 18, "Warning: Base64-string length is not a multiple of 4") \
    X(Base64IllegalCharacter, 19, "Error: Base64-string contains an illegal character")  \
    X(Base64Truncated, 20, "Warning: Base64-string is truncated")                        \
    X(Base64BufferTooSmall, 21, "Error: Base64 decode output buffer is too small")

enum class XmlError : int {
#define HERON_XML_ERROR_ENUM(name, code, text) name = code,
    HERON_XML_ERRORS(HERON_XML_ERROR_ENUM)
#undef HERON_XML_ERROR_ENUM
};

// Text of a code; "Unknown" for a number outside the table.
const char* ErrorText(XmlError code);
const char* ErrorText(int code);

// What a parse reports: the code and, for a non-zero code, the 1-based line
// and column where it was noticed (0 when no place applies).
struct XmlParseResult {
    XmlError error = XmlError::None;
    int line = 0;
    int column = 0;
};
