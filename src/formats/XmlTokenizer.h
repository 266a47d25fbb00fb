#pragma once
#include <cstddef>

// Splits XML text into the parser's tokens. Blanks (space, line feed, tab,
// carriage return) before a token are skipped. Continuation bytes of UTF-8
// characters can never be one of the ASCII delimiters, so scanning byte by
// byte finds the same tokens as stepping whole characters.
enum class XmlTokenType {
    End,             // the terminating zero
    ClearOpen,       // one of the clear-section openers
    QuotedText,      // "..." or '...', quotes included
    ShortHandClose,  // />
    EndTagStart,     // </
    DeclarationStart,  // <?
    TagStart,        // <
    Equals,          // =
    TagEnd,          // >
    Text,            // anything else, up to a blank, <, >, =, or />
};

struct XmlToken {
    XmlTokenType type = XmlTokenType::End;
    const char* start = nullptr;
    size_t length = 0;
    int clearTag = 0;  // index into kClearTags for ClearOpen
};

class XmlTokenizer {
public:
    // `text` must end with a zero byte.
    explicit XmlTokenizer(const char* text) : text_(text), cursor_(text) {}

    XmlToken Next();
    const char* Cursor() const { return cursor_; }
    void MoveTo(const char* at) { cursor_ = at; }
    size_t Offset() const { return static_cast<size_t>(cursor_ - text_); }

private:
    const char* text_;
    const char* cursor_;
};
