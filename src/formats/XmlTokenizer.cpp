/*
 * Reads one token per call from a zero-terminated buffer: skips blanks, picks the type from the
 * first byte (after '<', from the next bytes too) and moves the cursor past the token. Tokens
 * point into the input without copying it.
 */
#include "formats/XmlTokenizer.h"

#include <cstdint>

#include "formats/XmlCharacters.h"
#include "formats/XmlClearTags.h"

namespace {

// Bytes that end ordinary text: blanks, <, >, =, / (only before >) and zero.
struct TextStopTable {
    bool stops[256];
    constexpr TextStopTable() : stops() {
        stops[0] = true;
        for (const char* c = " \n\t\r<>=/"; *c; ++c) stops[static_cast<unsigned char>(*c)] = true;
    }
};
constexpr TextStopTable kTextStop;

// Zero is not blank, so the skip in Next always halts at the terminator.
struct BlankTable {
    bool blank[256];
    constexpr BlankTable() : blank() {
        for (const char* c = " \n\t\r"; *c; ++c) blank[static_cast<unsigned char>(*c)] = true;
    }
};
constexpr BlankTable kBlank;

// The cast to uint8_t lets bytes above 127 index the table instead of going negative.
inline bool Stops(const char* p) { return kTextStop.stops[static_cast<uint8_t>(*p)]; }

const char* EndOfText(const char* p) {
    for (;;) {
        while (!Stops(p)) ++p;
        // A slash ends text only when it begins '/>': 'a/b>' gives text 'a/b', while 'a/>' gives
        // 'a'.
        if (*p != '/' || p[1] == '>') return p;
        ++p;
    }
}

// Index of the clear opener `p` starts with, or -1.
int ClearOpenerAt(const char* p) {
    // Only '!', 'p' or 's' (any case) after '<' leads to the table search; other tags skip it.
    char second = LowerAscii(p[1]);
    if (second != '!' && second != 'p' && second != 's') return -1;
    for (int i = 0; i < kClearTagCount; ++i)
        if (StartsWithNoCase(p, kClearTags[i].open)) return i;
    return -1;
}

}  // namespace

XmlToken XmlTokenizer::Next() {
    const char* p = cursor_;
    while (kBlank.blank[static_cast<uint8_t>(*p)]) ++p;
    XmlToken token;
    token.start = p;
    // Single-byte tokens such as '=', '>' and a plain '<' keep this end.
    const char* end = p + 1;
    switch (*p) {
        case '\0':
            token.type = XmlTokenType::End;
            // A zero-length End leaves the cursor on the terminator, so later calls return End
            // again.
            end = p;
            break;
        case '<': {
            int clear = ClearOpenerAt(p);
            if (clear >= 0) {
                token.type = XmlTokenType::ClearOpen;
                token.clearTag = clear;
                end = p + kClearTags[clear].openLength;
            } else if (p[1] == '/') {
                token.type = XmlTokenType::EndTagStart;
                end = p + 2;
            } else if (p[1] == '?') {
                token.type = XmlTokenType::DeclarationStart;
                end = p + 2;
            } else {
                token.type = XmlTokenType::TagStart;
            }
            break;
        }
        case '"':
        case '\'': {
            const char quote = *p;
            const char* q = p + 1;
            while (*q != quote && *q != '<' && *q != '\0') ++q;
            if (*q == quote) {
                token.type = XmlTokenType::QuotedText;
                end = q + 1;
            } else {
                // An unclosed quote is ordinary text starting at the quote.
                token.type = XmlTokenType::Text;
                // For example "ab<c yields the Text "ab, ending at the '<'.
                end = EndOfText(p + 1);
            }
            break;
        }
        case '/':
            if (p[1] == '>') {
                token.type = XmlTokenType::ShortHandClose;
                end = p + 2;
            } else {
                token.type = XmlTokenType::Text;
                end = EndOfText(p + 1);
            }
            break;
        case '=':
            token.type = XmlTokenType::Equals;
            break;
        case '>':
            token.type = XmlTokenType::TagEnd;
            break;
        default:
            token.type = XmlTokenType::Text;
            end = EndOfText(p + 1);
            break;
    }
    token.length = static_cast<size_t>(end - p);
    cursor_ = end;
    return token;
}
