#pragma once
#include <cstddef>
#include <cstdint>
#include <cstring>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

#include "formats/xml/XmlCharacters.h"
#include "formats/xml/XmlClearTags.h"

// Splits XML text into the parser's tokens. Blanks (space, line feed, tab,
// carriage return) before a token are skipped. Continuation bytes of UTF-8
// characters can never be one of the ASCII delimiters, so scanning byte by
// byte finds the same tokens as stepping whole characters. Defined here so
// the parser's loop can inline it: it runs once per token of every document.
enum class XmlTokenType {
    End,               // the terminating zero
    ClearOpen,         // one of the clear-section openers
    QuotedText,        // "..." or '...', quotes included
    ShortHandClose,    // />
    EndTagStart,       // </
    DeclarationStart,  // <?
    TagStart,          // <
    Equals,            // =
    TagEnd,            // >
    Text,              // anything else, up to a blank, <, >, =, or />
};

// A name="value" attribute as it stands in the text.
struct XmlPlainAttribute {
    const char* name;
    size_t nameLength;
    const char* value;  // after the opening quote
    size_t valueLength;
    bool entity;        // false when the value surely holds no "&"
};

struct XmlToken {
    XmlTokenType type = XmlTokenType::End;
    const char* start = nullptr;
    size_t length = 0;
    int clearTag = 0;     // index into kClearTags for ClearOpen
    bool entity = true;   // false when the text surely holds no "&"
};

// Byte classes: blanks; the bytes that end ordinary text (blanks, <, >, =,
// / (only before >) and the terminating zero); the bytes that end quoted
// text in double or single quotes (the quote, < and the terminating zero);
// the "&" that starts an entity.
struct XmlByteClasses {
    enum : uint8_t { kBlank = 1, kTextStop = 2, kDoubleQuoteStop = 4, kSingleQuoteStop = 8, kAmpersand = 16 };
    uint8_t bits[256];
    constexpr XmlByteClasses() : bits() {
        for (const char* c = " \n\t\r"; *c; ++c) bits[static_cast<uint8_t>(*c)] = kBlank | kTextStop;
        for (const char* c = "<>=/"; *c; ++c) bits[static_cast<uint8_t>(*c)] = kTextStop;
        bits[static_cast<uint8_t>('<')] |= kDoubleQuoteStop | kSingleQuoteStop;
        bits[static_cast<uint8_t>('"')] = kDoubleQuoteStop;
        bits[static_cast<uint8_t>('\'')] = kSingleQuoteStop;
        bits[static_cast<uint8_t>('&')] = kAmpersand;
        bits[0] = kTextStop | kDoubleQuoteStop | kSingleQuoteStop;
    }
    bool Blank(char c) const { return bits[static_cast<uint8_t>(c)] & kBlank; }
    bool TextStop(char c) const { return bits[static_cast<uint8_t>(c)] & kTextStop; }
    // True when `c` starts ordinary text on its own: it neither ends text
    // nor is a quote. The quotes' are the only classes of a quote stop that
    // do not also stop text, so one test covers both.
    bool StartsText(char c) const {
        return !(bits[static_cast<uint8_t>(c)] & (kTextStop | kDoubleQuoteStop | kSingleQuoteStop));
    }

    // The first byte at or after `p` in one of the classes of `stop`. Every
    // class holds the terminating zero, so the scan never passes it; four
    // bytes a round keep the loop overhead small.
    const char* Find(const char* p, uint8_t stop) const {
        for (;; p += 4) {
            if (bits[static_cast<uint8_t>(p[0])] & stop) return p;
            if (bits[static_cast<uint8_t>(p[1])] & stop) return p + 1;
            if (bits[static_cast<uint8_t>(p[2])] & stop) return p + 2;
            if (bits[static_cast<uint8_t>(p[3])] & stop) return p + 3;
        }
    }
    // End of the quoted text `p` starts: the closing quote, or the "<" or
    // terminating zero that comes first. *entity tells whether an "&" was
    // passed on the way.
    const char* EndOfQuote(const char* p, bool* entity) const {
        const uint8_t quote = *p == '"' ? kDoubleQuoteStop : kSingleQuoteStop;
        p = Find(p + 1, quote | kAmpersand);
        *entity = *p == '&';
        return *entity ? Find(p, quote) : p;
    }
};
inline constexpr XmlByteClasses kXmlBytes;

// For each byte, the set (bit i for kClearTags[i]) of clear openers whose
// second byte it is in either letter case.
struct XmlClearTagIndex {
    uint8_t openers[256];
    constexpr XmlClearTagIndex() : openers() {
        for (int i = 0; i < kClearTagCount; ++i) {
            char second = kClearTags[i].open[1];
            openers[static_cast<uint8_t>(LowerAscii(second))] |= static_cast<uint8_t>(1 << i);
            openers[static_cast<uint8_t>(second >= 'a' && second <= 'z' ? second - 32 : second)] |=
                static_cast<uint8_t>(1 << i);
        }
    }
};
inline constexpr XmlClearTagIndex kClearTagsBySecondByte;

class XmlTokenizer {
public:
    // `text` holds `length` bytes followed by a zero byte.
    XmlTokenizer(const char* text, size_t length) : text_(text), end_(text + length), cursor_(text) {}

    __attribute__((always_inline)) inline XmlToken Next();
    // In element content: the text from the next non-blank byte up to the
    // last non-blank byte before the next "<" or the end, which is the run
    // the text-like tokens there (text, quoted text, ">", "=", "/>") would
    // make up one by one, since none of them reaches past a "<". Empty when
    // a "<" or the end comes first.
    inline XmlToken ContentText();

    // Inside a start tag: reads `name="value"` (or with single quotes) when
    // that is what comes next, the three tokens Text, Equals and QuotedText
    // at once; otherwise leaves the cursor alone and answers false. The
    // value is given without its quotes; both bytes after the name and
    // after the value are read.
    //
    // Works on a cursor the caller keeps in a local variable, `at`, moved
    // past the value on success: the caller's stores of terminators could
    // be stores to the tokenizer's own cursor as far as the compiler knows,
    // and would force it through memory between attributes.
    __attribute__((always_inline)) inline bool PlainAttribute(const char*& at, XmlPlainAttribute& attribute) const;

    // In element content, at "<" and a name: reads the name (the tokens
    // TagStart and Text at once) and answers true; false, with the cursor
    // left alone, before anything else, such as a clear-section opener, a
    // declaration, an end tag or a blank after the "<".
    inline bool PlainStartTag(XmlToken& name);
    // At "</" and a name followed by ">", blanks allowed before it: reads all
    // three tokens at once. False, cursor unmoved, for other forms.
    inline bool PlainEndTag(XmlToken& name);
    // Inside a start tag: reads a ">" (answers TagEnd) or "/>" (answers
    // ShortHandClose) when one comes next; otherwise answers Text, cursor
    // unmoved.
    inline XmlTokenType TagClose();

    const char* Cursor() const { return cursor_; }
    const char* End() const { return end_; }
    void MoveTo(const char* at) { cursor_ = at; }
    size_t Offset() const { return static_cast<size_t>(cursor_ - text_); }

private:
    // Skips blanks; runs of spaces (indentation) up to eight at a time.
    const char* SkipBlanks(const char* p) const {
        // Most tokens follow their predecessor directly or after one space.
        if (!kXmlBytes.Blank(*p)) return p;
        if (!kXmlBytes.Blank(*++p)) return p;
        while (end_ - p >= 8) {
            uint64_t word;
            std::memcpy(&word, p, 8);
            uint64_t other = word ^ 0x2020202020202020ull;
            if (other == 0) {
                p += 8;
                continue;
            }
            // Leading spaces of the word (its low bytes), then the byte after.
            p += __builtin_ctzll(other) / 8;
            if (!kXmlBytes.Blank(*p)) return p;
            ++p;
        }
        while (kXmlBytes.Blank(*p)) ++p;
        return p;
    }

    // The closing quote of the text in quotes that starts at `p` when,
    // within the sixteen bytes after it and before the end of the text, it
    // comes before any other quote, "<" or "&": one SSE2 step for the short
    // values most attributes have. Null otherwise, and without SSE2.
    const char* ShortQuotedEnd(const char* p) const {
#if defined(__SSE2__)
        if (end_ - p > 16) {
            const __m128i bytes = _mm_loadu_si128(reinterpret_cast<const __m128i*>(p + 1));
            const __m128i quotes = _mm_or_si128(_mm_cmpeq_epi8(bytes, _mm_set1_epi8('"')),
                                                _mm_cmpeq_epi8(bytes, _mm_set1_epi8('\'')));
            const __m128i signs = _mm_or_si128(_mm_cmpeq_epi8(bytes, _mm_set1_epi8('<')),
                                               _mm_cmpeq_epi8(bytes, _mm_set1_epi8('&')));
            if (const int stops = _mm_movemask_epi8(_mm_or_si128(quotes, signs))) {
                const char* stop = p + 1 + __builtin_ctz(static_cast<unsigned>(stops));
                if (*stop == *p) return stop;
            }
        }
#endif
        return nullptr;
    }

    static const char* EndOfText(const char* p) {
        for (;;) {
            p = kXmlBytes.Find(p, XmlByteClasses::kTextStop);
            if (*p != '/' || p[1] == '>') return p;
            ++p;
        }
    }

    // Index of the clear opener `p` starts with, or -1. Only openers whose
    // second byte matches are compared.
    static int ClearOpenerAt(const char* p) {
        for (unsigned mask = kClearTagsBySecondByte.openers[static_cast<uint8_t>(p[1])]; mask; mask &= mask - 1) {
            int i = __builtin_ctz(mask);
            if (StartsWithNoCase(p, kClearTags[i].open)) return i;
        }
        return -1;
    }

    const char* text_;
    const char* end_;
    const char* cursor_;
};

XmlToken XmlTokenizer::Next() {
    const char* p = SkipBlanks(cursor_);
    XmlToken token;
    token.start = p;
    const char* end = p + 1;
    switch (*p) {
        case '\0':
            token.type = XmlTokenType::End;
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
            const char* q = kXmlBytes.EndOfQuote(p, &token.entity);
            if (*q == *p) {
                token.type = XmlTokenType::QuotedText;
                end = q + 1;
            } else {
                // An unclosed quote is ordinary text starting at the quote.
                token.type = XmlTokenType::Text;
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

bool XmlTokenizer::PlainAttribute(const char*& at, XmlPlainAttribute& attribute) const {
    const char* p = SkipBlanks(at);
    // Only a byte that starts ordinary text on its own starts a name here.
    if (!kXmlBytes.StartsText(*p)) return false;
    const char* q = EndOfText(p + 1);
    const char* nameEnd = q;
    while (kXmlBytes.Blank(*q)) ++q;
    if (*q != '=') return false;
    ++q;
    while (kXmlBytes.Blank(*q)) ++q;
    if (*q != '"' && *q != '\'') return false;
    const char* r = ShortQuotedEnd(q);
    attribute.entity = false;
    if (!r) r = kXmlBytes.EndOfQuote(q, &attribute.entity);
    if (*r != *q) return false;
    attribute.name = p;
    attribute.nameLength = static_cast<size_t>(nameEnd - p);
    attribute.value = q + 1;
    attribute.valueLength = static_cast<size_t>(r - q - 1);
    at = r + 1;
    return true;
}

// True when `c` begins a name: the tokenizer makes ordinary text of it.
inline bool StartsName(char c) { return kXmlBytes.StartsText(c) && c != '?'; }

bool XmlTokenizer::PlainStartTag(XmlToken& name) {
    const char* p = cursor_;
    if (*p != '<' || !StartsName(p[1])) return false;
    if (kClearTagsBySecondByte.openers[static_cast<uint8_t>(p[1])] && ClearOpenerAt(p) >= 0) return false;
    name.type = XmlTokenType::Text;
    name.start = p + 1;
    cursor_ = EndOfText(p + 2);
    name.length = static_cast<size_t>(cursor_ - name.start);
    return true;
}

bool XmlTokenizer::PlainEndTag(XmlToken& name) {
    const char* p = cursor_;
    if (p[0] != '<' || p[1] != '/' || !StartsName(p[2])) return false;
    const char* end = EndOfText(p + 3);
    const char* close = SkipBlanks(end);
    if (*close != '>') return false;
    name.type = XmlTokenType::Text;
    name.start = p + 2;
    name.length = static_cast<size_t>(end - name.start);
    cursor_ = close + 1;
    return true;
}

XmlTokenType XmlTokenizer::TagClose() {
    const char* p = SkipBlanks(cursor_);
    if (*p == '>') {
        cursor_ = p + 1;
        return XmlTokenType::TagEnd;
    }
    if (p[0] == '/' && p[1] == '>') {
        cursor_ = p + 2;
        return XmlTokenType::ShortHandClose;
    }
    return XmlTokenType::Text;
}

XmlToken XmlTokenizer::ContentText() {
    const char* p = SkipBlanks(cursor_);
    XmlToken token;
    token.type = XmlTokenType::Text;
    token.start = p;
    if (*p == '<' || p == end_) {
        cursor_ = p;
        return token;
    }
    const char* stop = static_cast<const char*>(std::memchr(p, '<', static_cast<size_t>(end_ - p)));
    if (!stop) stop = end_;
    const char* last = stop;
    while (kXmlBytes.Blank(last[-1])) --last;
    token.length = static_cast<size_t>(last - p);
    cursor_ = stop;
    return token;
}
