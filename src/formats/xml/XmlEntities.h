#pragma once
#include <cstddef>
#include <string>

// The five character entities of XML text and attribute values, read and
// written.

// Decodes `length` bytes of `text` into `out`, which must have room for
// `length` bytes (decoding never makes text longer, so `out` may be `text`
// itself); *outLength gets the
// decoded length. "&amp;", "&lt;", "&gt;", "&quot;" and "&apos;" (any letter
// case) and numeric references "&#65;" and "&#x41;" are replaced. In UTF-8
// mode a numeric reference above 127 becomes its UTF-8 sequence; in
// single-byte mode it must fit in a byte. False for any other "&" sequence, a
// missing ";", a reference to 0 or to no character.
bool DecodeEntities(const char* text, size_t length, bool utf8, char* out, size_t* outLength);

// Appends `text` with &, <, >, " and ' replaced by their entities.
void AppendEscaped(std::string& out, const char* text);
