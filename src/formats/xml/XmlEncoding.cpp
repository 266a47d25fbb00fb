/*
 * Guesses how an XML file's bytes are encoded and turns UTF-16 into UTF-8. LooksLikeUtf16 trusts a
 * byte-order mark or the pattern of zero bytes. GuessUtf8 rules UTF-16 out first, then accepts a
 * UTF-8 mark, checks lead and continuation bytes, and, when asked, lets an encoding declaration in
 * the first 200 bytes decide. Utf16ToUtf8 hands the conversion to iconv.
 */
#include "formats/xml/XmlEncoding.h"

#include <iconv.h>

#include <algorithm>
#include <cstring>

#include "formats/xml/XmlCharacters.h"
#include "formats/xml/xmlParser.h"

bool LooksLikeUtf16(const uint8_t* buffer, size_t length, bool* bigEndian) {
    *bigEndian = false;
    if (length < 2) return false;
    if (buffer[0] == 0xFF && buffer[1] == 0xFE) return true;
    if (buffer[0] == 0xFE && buffer[1] == 0xFF) {
        *bigEndian = true;
        return true;
    }
    // Without a mark: text in the Latin range leaves every high byte zero.
    size_t pairs = (length < 512 ? length : 512) / 2;
    if (pairs < 2) return false;
    // At most the first 512 bytes are read as pairs. Example: "<?" in little-endian is 3C 00 3F
    // 00, zero in every odd byte and in no even one, so it reads as little-endian.
    size_t zeroEven = 0, zeroOdd = 0;
    for (size_t i = 0; i < pairs; ++i) {
        zeroEven += buffer[2 * i] == 0;
        zeroOdd += buffer[2 * i + 1] == 0;
    }
    if (zeroEven == 0 && zeroOdd * 2 > pairs) return true;
    if (zeroOdd == 0 && zeroEven * 2 > pairs) {
        *bigEndian = true;
        return true;
    }
    return false;
}

bool Utf16ToUtf8(const uint8_t* buffer, size_t length, bool bigEndian, std::string& out) {
    iconv_t converter = iconv_open("UTF-8", bigEndian ? "UTF-16BE" : "UTF-16LE");
    if (converter == reinterpret_cast<iconv_t>(-1)) return false;
    // Each 16-bit unit gives at most 3 UTF-8 bytes.
    out.assign(length / 2 * 3 + 4, '\0');
    char* in = const_cast<char*>(reinterpret_cast<const char*>(buffer));
    size_t inLeft = length;
    char* to = &out[0];
    size_t outLeft = out.size();
    // One iconv call converts the whole buffer. An invalid or cut sequence stops it with input
    // left over, and both cases answer false.
    size_t converted = iconv(converter, &in, &inLeft, &to, &outLeft);
    iconv_close(converter);
    if (converted == static_cast<size_t>(-1) || inLeft != 0) return false;
    out.resize(out.size() - outLeft);
    return true;
}

bool GuessUtf8(const uint8_t* buffer, size_t length, bool useEncodingAttribute) {
    // Fewer than 25 bytes answer false, as does text that looks like UTF-16.
    if (!buffer || length < 25) return false;
    bool bigEndian;
    if (LooksLikeUtf16(buffer, length, &bigEndian)) return false;
    if (buffer[0] == 0xEF && buffer[1] == 0xBB && buffer[2] == 0xBF) return true;

    // The walk stops at the first zero byte. It only checks that each lead byte is followed by as
    // many continuation bytes as the table gives. A sequence cut off by the end of the buffer is
    // checked only up to that end.
    for (size_t i = 0; i < length && buffer[i];) {
        unsigned charLength = kUtf8CharLength.length[buffer[i]];
        for (unsigned k = 1; k < charLength && i + k < length; ++k)
            if ((buffer[i + k] & 0xC0) != 0x80) return false;
        i += charLength;
    }
    if (!useEncodingAttribute) return true;

    // Only an encoding named in the first 200 bytes counts.
    const char* text = reinterpret_cast<const char*>(buffer);
    size_t window = length < 200 ? length : 200;
    const char* end = text + window;
    const char* p = text;
    const char kWord[] = "encoding";
    const size_t kWordLength = sizeof kWord - 1;
    // Finds the first "encoding", with letters as written. If there is none in the window, or the
    // declaration after it is malformed, the answer stays true.
    for (; p + kWordLength <= end; ++p)
        if (std::equal(kWord, kWord + kWordLength, p)) break;
    if (p + kWordLength > end) return true;
    p += kWordLength;
    auto skipBlanks = [&] {
        while (p < end && IsXmlSpace(*p)) ++p;
    };
    skipBlanks();
    if (p == end || *p != '=') return true;
    ++p;
    skipBlanks();
    if (p == end || (*p != '"' && *p != '\'')) return true;
    ++p;
    skipBlanks();
    // A prefix match without regard to case, so "UTF-8" passes; any other named encoding answers
    // false.
    auto valueIs = [&](const char* name) {
        size_t n = std::strlen(name);
        return static_cast<size_t>(end - p) >= n && StartsWithNoCase(p, name);
    };
    return valueIs("utf-8") || valueIs("utf8");
}
