#pragma once
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "formats/xml/XmlError.h"

// Base64 text for binary data inside XML documents (alphabet A-Z, a-z, 0-9,
// "+", "/", padding "="). Decoding skips blanks and reports through the XML
// error codes 18 to 21.
class Base64 {
public:
    // Room the encoded text takes, terminator included: (n - 1) / 3 * 4 + 5,
    // plus n / 54 line feeds when formatted.
    static size_t EncodedLength(size_t inLength, bool formatted);
    // Formatted text has a line feed after every 72 characters.
    static std::string Encode(const uint8_t* data, size_t length, bool formatted);
    // Bytes the text decodes to. Base64IllegalCharacter gives 0; a character
    // count that is not a multiple of 4 warns Base64DataSizeNotMultipleOf4.
    static size_t DecodedSize(const char* text, XmlError* error);
    // Decodes into out[0..length). Fails on an illegal character or when the
    // bytes would not fit; text that stops inside a group, or padding before
    // `length` bytes, warns Base64Truncated and keeps what was decoded.
    // *written (optional) gets the number of bytes written.
    static bool Decode(const char* text, uint8_t* out, size_t length, XmlError* error, size_t* written = nullptr);
    // Decodes into a new buffer; empty on failure or when there is nothing
    // to decode.
    static std::vector<uint8_t> Decode(const char* text, XmlError* error);
};
