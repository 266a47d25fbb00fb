#pragma once
#include <cstddef>
#include <cstdint>
#include <string>

#include "formats/xml/XmlElement.h"
#include "formats/xml/XmlError.h"

// The engine's XML reader: a small non-validating parser that turns a whole
// document into a tree of XmlElement nodes holding attributes, texts, clear
// sections (CDATA, comments, DOCTYPE, <PRE> and <Script> blocks) and child
// elements in document order.

// Parses zero-terminated `lpXML`. With a non-empty `tag`, answers the element
// of that name: the root itself, or the first such child of the root,
// looking inside a declaration when one is met; error FirstTagNotFound when
// there is none. Without one, answers the root element, or the nameless top
// node when the document holds more than one item. Errors from 2 up give the
// empty node. `pResults` may be null.
XmlElement ParseText(const char* lpXML, const char* tag = nullptr, XmlParseResult* pResults = nullptr);

// Reads and parses a file: skips a UTF-8 byte-order mark, and (when guessing
// wide characters) converts UTF-16 text to UTF-8 first.
XmlElement ParseFile(const char* fileName, const char* tag = nullptr, XmlParseResult* pResults = nullptr);

// The engine's way to open an XML file: on any non-zero code, warnings
// included, writes the error under the title "XML Parsing error" (XmlMessage)
// to the standard error stream and ends the program with exit code 255.
XmlElement OpenFileOrExit(const char* fileName, const char* tag);

// OpenFileOrExit for callers that carry on without the file: the same
// message on any non-zero code, then the empty node instead of the exit.
// `pResults` may be null.
XmlElement OpenFileOrReport(const char* fileName, const char* tag, XmlParseResult* pResults = nullptr);

// Process-wide options: look for UTF-16 files, and read text as UTF-8
// (strict) or as single bytes.
void SetParserOptions(bool guessWideChars, bool strictUtf8);

// True when `buffer` looks like UTF-8 text: at least 25 bytes, not UTF-16, a
// UTF-8 byte-order mark or well-formed multi-byte characters, and (with
// `useEncodingAttribute`) no encoding named in the first 200 bytes other than
// "utf-8" or "utf8".
bool GuessUtf8(const uint8_t* buffer, size_t length, bool useEncodingAttribute);
