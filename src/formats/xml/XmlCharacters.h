#pragma once
#include <cstddef>
#include <cstdint>

// Character rules shared by the XML tokenizer, entity codec, writer and
// encoding guess: the two character-length tables, the parser options that
// pick one of them, and the letter-case-blind name comparison.

// Byte length of a character, indexed by its first byte.
struct CharLengthTable {
    uint8_t length[256];
};
// UTF-8 text: 0x00 gives 0, 0x01..0xC1 give 1, 0xC2..0xDF 2, 0xE0..0xEF 3,
// 0xF0..0xF4 4, 0xF5..0xFF 1.
extern const CharLengthTable kUtf8CharLength;
// Single-byte text: every byte but 0x00 is a character of its own.
extern const CharLengthTable kSingleByteCharLength;

struct XmlParserOptions {
    bool guessWideChars = true;
    const CharLengthTable* charLength = &kUtf8CharLength;

    bool Utf8() const { return charLength == &kUtf8CharLength; }
};
// Process-wide, as set by SetParserOptions.
XmlParserOptions& ParserOptions();

// Steps over one character: as many bytes as the table gives for its lead
// byte, but only over continuation bytes (10xxxxxx), so a stray lead byte
// never swallows a delimiter or the terminating zero.
inline const char* NextCharacter(const char* p, const CharLengthTable& table) {
    unsigned length = table.length[static_cast<uint8_t>(*p)];
    if (length == 0) return p;
    ++p;
    for (unsigned i = 1; i < length && (static_cast<uint8_t>(*p) & 0xC0) == 0x80; ++i) ++p;
    return p;
}

inline bool IsXmlSpace(char c) { return c == ' ' || c == '\n' || c == '\t' || c == '\r'; }

// ASCII lower case, independent of the locale.
constexpr char LowerAscii(char c) { return (c >= 'A' && c <= 'Z') ? static_cast<char>(c + 32) : c; }

// Element and attribute names match without regard to letter case.
bool NamesEqual(const char* a, const char* b);
// True when `text` starts with `prefix`, letter case ignored.
bool StartsWithNoCase(const char* text, const char* prefix);
