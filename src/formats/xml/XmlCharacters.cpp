/*
 * Builds tables of how many bytes a character starting with each byte takes, one for UTF-8 and one
 * where every byte is a character. It also holds the process-wide parser options and name
 * comparisons made through LowerAscii.
 */
#include "formats/xml/XmlCharacters.h"

namespace {

constexpr CharLengthTable MakeUtf8Table() {
    CharLengthTable table{};
    // Starting at 1 leaves byte 0 at length 0 from zero-initialisation; bytes that cannot lead a
    // sequence count as 1.
    for (int c = 1; c < 256; ++c) {
        if (c >= 0xC2 && c <= 0xDF) table.length[c] = 2;
        else if (c >= 0xE0 && c <= 0xEF) table.length[c] = 3;
        else if (c >= 0xF0 && c <= 0xF4) table.length[c] = 4;
        else table.length[c] = 1;
    }
    return table;
}

constexpr CharLengthTable MakeSingleByteTable() {
    CharLengthTable table{};
    for (int c = 1; c < 256; ++c) table.length[c] = 1;
    return table;
}

}  // namespace

const CharLengthTable kUtf8CharLength = MakeUtf8Table();
const CharLengthTable kSingleByteCharLength = MakeSingleByteTable();

XmlParserOptions& ParserOptions() {
    static XmlParserOptions options;
    return options;
}

bool NamesEqual(const char* a, const char* b) {
    if (!a || !b) return false;
    while (*a && LowerAscii(*a) == LowerAscii(*b)) {
        ++a;
        ++b;
    }
    return LowerAscii(*a) == LowerAscii(*b);
}

bool StartsWithNoCase(const char* text, const char* prefix) {
    for (; *prefix; ++prefix, ++text)
        if (LowerAscii(*text) != LowerAscii(*prefix)) return false;
    return true;
}
