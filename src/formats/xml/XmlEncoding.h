#pragma once
#include <cstddef>
#include <cstdint>
#include <string>

// Recognising the encoding of an XML file and converting UTF-16 files.

// True when the bytes look like UTF-16 text: a byte-order mark, or zero bytes
// in every high half and in no low half of the first characters. *bigEndian
// tells the byte order.
bool LooksLikeUtf16(const uint8_t* buffer, size_t length, bool* bigEndian);

// Converts UTF-16 text (without its byte-order mark) to UTF-8; false when
// the text is not valid UTF-16.
bool Utf16ToUtf8(const uint8_t* buffer, size_t length, bool bigEndian, std::string& out);
