/*
 * Converts binary data to and from Base64 text. Encoding walks the input three bytes at a time,
 * writes four alphabet characters per group, and pads a last group of one or two bytes with "=".
 * Decoding classifies every byte through a table built at compile time, so one lookup tells a
 * value from padding, a blank, the terminator or an illegal byte. DecodedSize counts values to
 * size the buffer, and the vector Decode runs DecodedSize and then the buffer Decode.
 */
#include "formats/xml/Base64.h"

namespace {

constexpr char kAlphabet[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";

// Decoding classes beside the 64 values.
enum : uint8_t { kPad = 64, kBlank = 65, kEnd = 66, kIllegal = 67 };

// Every byte starts illegal, and alphabet characters then take their position 0 to 63. The
// terminator is set last, so decoding stops at it.
struct DecodeTable {
    uint8_t value[256];
    constexpr DecodeTable() : value() {
        for (int c = 0; c < 256; ++c) value[c] = kIllegal;
        for (int i = 0; i < 64; ++i) value[static_cast<uint8_t>(kAlphabet[i])] = static_cast<uint8_t>(i);
        value[static_cast<uint8_t>('=')] = kPad;
        for (const char* c = " \t\n\r"; *c; ++c) value[static_cast<unsigned char>(*c)] = kBlank;
        value[0] = kEnd;
    }
};
constexpr DecodeTable kDecode;

void Set(XmlError* error, XmlError value) {
    if (error) *error = value;
}

}  // namespace

// Four bytes give (4 - 1) / 3 = 1 full group, and 1 * 4 + 5 = 9: eight characters and the
// terminator. Formatting adds one line feed per 54 bytes, the 18 groups that fill 72 characters.
size_t Base64::EncodedLength(size_t inLength, bool formatted) {
    size_t groups = inLength ? (inLength - 1) / 3 : 0;
    return groups * 4 + 5 + (formatted ? inLength / 54 : 0);
}

std::string Base64::Encode(const uint8_t* data, size_t length, bool formatted) {
    std::string text;
    text.reserve(EncodedLength(length, formatted));
    size_t i = 0;
    for (size_t group = 1; i + 3 <= length; i += 3, ++group) {
        uint32_t bits = (uint32_t{data[i]} << 16) | (uint32_t{data[i + 1]} << 8) | data[i + 2];
        text += kAlphabet[bits >> 18];
        text += kAlphabet[(bits >> 12) & 63];
        text += kAlphabet[(bits >> 6) & 63];
        text += kAlphabet[bits & 63];
        if (formatted && group % 18 == 0) text += '\n';
    }
    if (length - i == 1) {
        text += kAlphabet[data[i] >> 2];
        text += kAlphabet[(data[i] & 3) << 4];
        text += "==";
    } else if (length - i == 2) {
        text += kAlphabet[data[i] >> 2];
        text += kAlphabet[((data[i] & 3) << 4) | (data[i + 1] >> 4)];
        text += kAlphabet[(data[i + 1] & 15) << 2];
        text += '=';
    }
    return text;
}

size_t Base64::DecodedSize(const char* text, XmlError* error) {
    Set(error, XmlError::None);
    if (!text) return 0;
    size_t characters = 0, values = 0;
    for (const char* p = text; *p; ++p) {
        uint8_t c = kDecode.value[static_cast<uint8_t>(*p)];
        if (c == kIllegal) {
            Set(error, XmlError::Base64IllegalCharacter);
            return 0;
        }
        if (c == kBlank) continue;
        ++characters;
        if (c != kPad) ++values;
    }
    if (characters % 4) Set(error, XmlError::Base64DataSizeNotMultipleOf4);
    // Four characters with one pad hold 3 values, and 3 * 3 / 4 = 2 bytes; two pads leave 2
    // values, which is 1 byte.
    return values * 3 / 4;
}

bool Base64::Decode(const char* text, uint8_t* out, size_t length, XmlError* error, size_t* written) {
    Set(error, XmlError::None);
    size_t at = 0;
    auto finish = [&](bool ok, XmlError result) {
        Set(error, result);
        if (written) *written = at;
        return ok;
    };
    if (!text) return finish(true, XmlError::None);
    const char* p = text;
    uint8_t group[4];
    for (;;) {
        for (int k = 0; k < 4; ++k) {
            uint8_t c;
            do {
                c = kDecode.value[static_cast<uint8_t>(*p++)];
            } while (c == kBlank);
            // The terminator ends decoding cleanly only between groups.
            if (c == kEnd) return finish(true, k == 0 ? XmlError::None : XmlError::Base64Truncated);
            // Padding ends decoding at once, whatever follows it. Fewer bytes than length counts
            // as truncated but still succeeds.
            if (c == kPad) return finish(true, at == length ? XmlError::None : XmlError::Base64Truncated);
            if (c == kIllegal) return finish(false, XmlError::Base64IllegalCharacter);
            group[k] = c;
            if (k == 0) continue;
            // Every value after the first completes one byte.
            if (at == length) return finish(false, XmlError::Base64BufferTooSmall);
            if (k == 1) out[at++] = static_cast<uint8_t>((group[0] << 2) | (group[1] >> 4));
            else if (k == 2) out[at++] = static_cast<uint8_t>((group[1] << 4) | (group[2] >> 2));
            else out[at++] = static_cast<uint8_t>((group[2] << 6) | group[3]);
        }
    }
}

std::vector<uint8_t> Base64::Decode(const char* text, XmlError* error) {
    size_t size = DecodedSize(text, error);
    if (size == 0) return {};
    std::vector<uint8_t> bytes(size);
    size_t written = 0;
    if (!Decode(text, bytes.data(), size, error, &written)) return {};
    // Padding or an early end can leave fewer bytes written than DecodedSize predicted.
    bytes.resize(written);
    return bytes;
}
