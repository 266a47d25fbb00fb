/*
 * Decodes XML character references and the five named entities, and escapes text for writing.
 * DecodeEntities copies each run up to an '&' and replaces the reference that follows it.
 * DecodeNumeric handles the "&#" forms, and PutUtf8 encodes their code points. AppendEscaped does
 * the reverse for the five special characters. Any unknown or malformed reference makes the whole
 * decoding fail.
 */
#include "formats/xml/XmlEntities.h"

#include <cstdint>
#include <cstring>

#include "formats/xml/XmlCharacters.h"

namespace {

struct Entity {
    const char* text;  // without the leading "&"
    size_t length;
    char character;
};

constexpr Entity kEntities[] = {
    {"amp;", 4, '&'}, {"lt;", 3, '<'}, {"gt;", 3, '>'}, {"quot;", 5, '"'}, {"apos;", 5, '\''},
};

// Serves decimal references too: DecodeNumeric rejects a digit that is not below the base, so 'a'
// in a decimal reference fails.
int HexValue(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    c = LowerAscii(c);
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    return -1;
}

// Writes code point `value` as UTF-8; false for surrogates and values past
// the last code point.
bool PutUtf8(uint32_t value, char*& out) {
    // Example: 0xE9 is below 0x800, so it gives C3 A9.
    if ((value >= 0xD800 && value <= 0xDFFF) || value > 0x10FFFF) return false;
    if (value < 0x80) {
        *out++ = static_cast<char>(value);
    } else if (value < 0x800) {
        *out++ = static_cast<char>(0xC0 | (value >> 6));
        *out++ = static_cast<char>(0x80 | (value & 0x3F));
    } else if (value < 0x10000) {
        *out++ = static_cast<char>(0xE0 | (value >> 12));
        *out++ = static_cast<char>(0x80 | ((value >> 6) & 0x3F));
        *out++ = static_cast<char>(0x80 | (value & 0x3F));
    } else {
        *out++ = static_cast<char>(0xF0 | (value >> 18));
        *out++ = static_cast<char>(0x80 | ((value >> 12) & 0x3F));
        *out++ = static_cast<char>(0x80 | ((value >> 6) & 0x3F));
        *out++ = static_cast<char>(0x80 | (value & 0x3F));
    }
    return true;
}

// Decodes the reference after "&#" at p (end is the end of the text); on
// success p moves past the ";". The shortest reference that needs n UTF-8
// bytes is longer than n, so the output never overtakes the input.
bool DecodeNumeric(const char*& p, const char* end, bool utf8, char*& out) {
    int base = 10;
    if (p < end && (*p == 'x' || *p == 'X')) {
        base = 16;
        ++p;
    }
    uint32_t value = 0;
    const char* digits = p;
    for (; p < end && *p != ';'; ++p) {
        int digit = HexValue(*p);
        if (digit < 0 || digit >= base) return false;
        value = value * base + digit;
        // Checking after each digit keeps value at or below 0x10FFFF before the next multiply, so
        // the product always fits in 32 bits.
        if (value > 0x10FFFF) return false;
    }
    // A missing ';', no digits, or the value 0 fail. Example: "&#x41;" gives 65 and writes 'A'.
    if (p == end || p == digits || value == 0) return false;
    ++p;  // the ";"
    // In single-byte mode a reference becomes one byte, so values above 0xFF cannot be written.
    if (!utf8) {
        if (value > 0xFF) return false;
        *out++ = static_cast<char>(value);
        return true;
    }
    return PutUtf8(value, out);
}

}  // namespace

// out may be text itself: memmove copies the runs, and the output never outgrows the input
// consumed. Example: "a&lt;b" (6 bytes) becomes "a<b" with *outLength 3. On failure *outLength is
// left as it was.
bool DecodeEntities(const char* text, size_t length, bool utf8, char* out, size_t* outLength) {
    const char* p = text;
    const char* end = text + length;
    char* start = out;
    while (p < end) {
        const char* amp = static_cast<const char*>(std::memchr(p, '&', static_cast<size_t>(end - p)));
        if (!amp) amp = end;
        std::memmove(out, p, static_cast<size_t>(amp - p));
        out += amp - p;
        p = amp;
        if (p == end) break;
        ++p;  // the "&"
        if (p < end && *p == '#') {
            ++p;
            if (!DecodeNumeric(p, end, utf8, out)) return false;
            continue;
        }
        bool known = false;
        for (const Entity& entity : kEntities) {
            // Names match without regard to case, so "&AMP;" decodes as '&'. The length check
            // keeps the comparison inside the text.
            if (static_cast<size_t>(end - p) >= entity.length && StartsWithNoCase(p, entity.text)) {
                *out++ = entity.character;
                p += entity.length;
                known = true;
                break;
            }
        }
        if (!known) return false;
    }
    *outLength = static_cast<size_t>(out - start);
    return true;
}

// Appends each unescaped run in one call and breaks a run only at one of the five special
// characters. Example: a<b gives a&lt;b.
void AppendEscaped(std::string& out, const char* text) {
    const char* run = text;
    for (const char* p = text; *p; ++p) {
        const char* entity = nullptr;
        switch (*p) {
            case '&': entity = "&amp;"; break;
            case '<': entity = "&lt;"; break;
            case '>': entity = "&gt;"; break;
            case '"': entity = "&quot;"; break;
            case '\'': entity = "&apos;"; break;
            default: continue;
        }
        out.append(run, static_cast<size_t>(p - run));
        out.append(entity);
        run = p + 1;
    }
    out.append(run);
}
