#include "formats/xml/XmlTreeParser.h"

#include <algorithm>
#include <cstdint>
#include <cstring>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

#include "formats/xml/XmlCharacters.h"
#include "formats/xml/XmlClearTags.h"
#include "formats/xml/XmlEntities.h"

namespace {

// Writes an attribute record with one 16-byte store where SSE2 is there:
// CommitAttributes copies the records whole, and a record stored in two
// halves could not be forwarded to that copy's loads, which would wait.
inline void StoreRecord(XmlAttribute& record, const char* name, const char* value) {
#if defined(__SSE2__)
    const __m128i both = _mm_set_epi64x(static_cast<long long>(reinterpret_cast<uintptr_t>(value)),
                                        static_cast<long long>(reinterpret_cast<uintptr_t>(name)));
    _mm_storeu_si128(reinterpret_cast<__m128i*>(&record), both);
#else
    record.name = name;
    record.value = value;
#endif
}

// In a declaration a "?" before the closing ">" clings to the last word.
size_t WithoutQuestionMark(const char* start, size_t length, bool declaration) {
    return declaration && length > 0 && start[length - 1] == '?' ? length - 1 : length;
}

}  // namespace

bool XmlTreeParser::Fail(XmlError error) {
    error_ = error;
    errorOffset_ = tokenizer_.Offset();
    return false;
}

void XmlTreeParser::WarnMissingEndTag() {
    error_ = XmlError::MissingEndTag;
    errorOffset_ = tokenizer_.Offset();
}

bool XmlTreeParser::Parse(XmlElementData& top) {
    top_ = &top;
    arena_ = top.arena;
    // The tree's names, values and texts stay where they stand in a copy of
    // the text in the tree's arena, terminated in place.
    copy_ = arena_->CopyString(source_, length_);
    arena_->KeepDocument(copy_, length_);
    tokenizer_ = XmlTokenizer(copy_, length_);
    open_.push_back(&top);
    for (;;) {
        if (!inTag_) {
            XmlToken text = tokenizer_.ContentText();
            if (text.length) {
                if (!runStart_) runStart_ = text.start;
                runEnd_ = text.start + text.length;
            }
            // Plain start and end tags without the token steps; every other
            // form, and a tag after text, whose decoding fails at the tag's
            // first token, goes through them below.
            XmlToken name;
            if (!runStart_ && tokenizer_.PlainStartTag(name)) {
                if (!OpenElement(name, false)) return false;
            } else if (!runStart_ && tokenizer_.PlainEndTag(name)) {
                if (!CloseByEndTag(name)) return false;
                if (open_.empty()) return true;  // the top node met an end tag
                continue;
            }
        }
        if (inTag_ && attributeState_ == AttributeState::ExpectName) {
            // The common name="value" shape and the tag's end in one step
            // each.
            if (!AddPlainAttributes()) return false;
            const XmlTokenType close = tokenizer_.TagClose();
            if (close != XmlTokenType::Text) {
                if (!CloseStartTag(close)) return false;
                continue;
            }
        }
        XmlToken token = tokenizer_.Next();
        if (token.type == XmlTokenType::End && !inTag_) {
            // Elements still open at the end lack their end tag; a pending
            // text run is dropped.
            for (XmlElementData* element : open_)
                if (element != top_ && !element->declaration) WarnMissingEndTag();
            return true;
        }
        if (!(inTag_ ? TagToken(token) : ContentToken(token))) return false;
        if (open_.empty()) return true;  // the top node met an end tag
    }
}

bool XmlTreeParser::ContentToken(const XmlToken& token) {
    switch (token.type) {
        case XmlTokenType::TagStart:
            return StoreText() && ReadElementName(false);
        case XmlTokenType::DeclarationStart:
            return StoreText() && ReadElementName(true);
        case XmlTokenType::EndTagStart:
            return StoreText() && ReadEndTag();
        case XmlTokenType::ClearOpen:
            return StoreText() && ReadClearSection(token);
        default:
            // Text, quoted text and stray ">", "=" or "/>" make up the text
            // run, which ContentText has taken whole before this token.
            return true;
    }
}

bool XmlTreeParser::ReadElementName(bool declaration) {
    XmlToken name = tokenizer_.Next();
    if (name.type != XmlTokenType::Text) return Fail(XmlError::MissingTagName);
    return OpenElement(name, declaration);
}

inline bool XmlTreeParser::OpenElement(const XmlToken& name, bool declaration) {
    // "<?pi?>" names "pi": without the cut the writer would add a "?" on
    // every save.
    size_t length = WithoutQuestionMark(name.start, name.length, declaration);
    if (length == 0) length = name.length;
    XmlElementData* element = AppendChildData(*open_.back(), name.start, length, declaration);
    open_.push_back(element);
    inTag_ = true;
    attributeState_ = AttributeState::ExpectName;
    return true;
}

bool XmlTreeParser::ReadEndTag() {
    XmlToken name = tokenizer_.Next();
    if (name.type != XmlTokenType::Text) return Fail(XmlError::MissingEndTagName);
    if (tokenizer_.Next().type != XmlTokenType::TagEnd) return Fail(XmlError::MissingEndTagName);
    return CloseByEndTag(name);
}

inline bool XmlTreeParser::CloseByEndTag(const XmlToken& name) {
    pendingEndTag_ = name.start;
    pendingEndTagLength_ = name.length;
    if (MatchesEndTag(*open_.back())) {
        pendingEndTag_ = nullptr;
    } else {
        // Left pending: it may close an ancestor.
        WarnMissingEndTag();
    }
    return FinishElement();
}

inline bool XmlTreeParser::FinishElement() {
    open_.pop_back();
    while (pendingEndTag_ && !open_.empty()) {
        XmlElementData* parent = open_.back();
        if (parent == top_) return Fail(XmlError::UnmatchedEndTag);
        if (MatchesEndTag(*parent)) pendingEndTag_ = nullptr;
        open_.pop_back();
    }
    return true;
}

// The end tag as written must begin with the element's name (any letter
// case) and continue with a blank, "/", "<", "=" or ">"; the nameless top
// node matches nothing.
bool XmlTreeParser::MatchesEndTag(const XmlElementData& element) const {
    if (!element.name) return false;
    size_t length = element.nameLength;
    if (length > pendingEndTagLength_) return false;
    if (std::memcmp(pendingEndTag_, element.name, length) != 0) {
        for (size_t i = 0; i < length; ++i)
            if (LowerAscii(pendingEndTag_[i]) != LowerAscii(element.name[i])) return false;
    }
    char next = pendingEndTag_[length];
    return IsXmlSpace(next) || next == '/' || next == '<' || next == '=' || next == '>';
}

bool XmlTreeParser::ReadClearSection(const XmlToken& opener) {
    const XmlClearTag& tag = kClearTags[opener.clearTag];
    const char* start = tokenizer_.Cursor();
    const char* close = std::strstr(start, tag.close);
    if (!close) return Fail(XmlError::UnmatchedEndClearTag);
    tokenizer_.MoveTo(close + tag.closeLength);
    XmlClearSection clear;
    clear.value = Terminated(start, static_cast<size_t>(close - start));
    clear.openTag = tag.open;
    clear.closeTag = tag.close;
    XmlElementData& element = *open_.back();
    element.order.Push(*arena_, OrderEntry(element.clears.count, XmlContentKind::Clear));
    element.clears.Push(*arena_, clear);
    return true;
}

bool XmlTreeParser::StoreRun() {
    const char* text = Decoded(runStart_, static_cast<size_t>(runEnd_ - runStart_));
    runStart_ = runEnd_ = nullptr;
    if (!text) return Fail(XmlError::UnknownCharacterEntity);
    XmlElementData& element = *open_.back();
    element.order.Push(*arena_, OrderEntry(element.texts.count, XmlContentKind::Text));
    element.texts.Push(*arena_, text);
    return true;
}

bool XmlTreeParser::TagToken(const XmlToken& token) {
    switch (attributeState_) {
        case AttributeState::ExpectName:
            if (token.type == XmlTokenType::Text) {
                attributeName_ = token;
                attributeState_ = AttributeState::ExpectEquals;
                return true;
            }
            break;
        case AttributeState::ExpectEquals:
            if (token.type == XmlTokenType::Equals) {
                attributeState_ = AttributeState::ExpectValue;
                return true;
            }
            if (token.type == XmlTokenType::Text) {
                // The previous name stood alone; this one starts the next.
                if (!AddAttribute(attributeName_, nullptr)) return false;
                attributeName_ = token;
                return true;
            }
            if (token.type == XmlTokenType::TagEnd || token.type == XmlTokenType::ShortHandClose) {
                if (!AddAttribute(attributeName_, nullptr)) return false;
                break;
            }
            return Fail(XmlError::UnexpectedToken);
        case AttributeState::ExpectValue:
            if (token.type == XmlTokenType::Text || token.type == XmlTokenType::QuotedText) {
                attributeState_ = AttributeState::ExpectName;
                return AddAttribute(attributeName_, &token);
            }
            return Fail(XmlError::UnexpectedToken);
    }
    if (token.type == XmlTokenType::TagEnd || token.type == XmlTokenType::ShortHandClose)
        return CloseStartTag(token.type);
    return Fail(XmlError::UnexpectedToken);
}

inline bool XmlTreeParser::CloseStartTag(XmlTokenType close) {
    // The tag is read, and with it the byte after the element's name.
    XmlElementData& element = *open_.back();
    Writable(element.name)[element.nameLength] = '\0';
    CommitAttributes();
    inTag_ = false;
    // "/>" also ends the element.
    return close == XmlTokenType::TagEnd || FinishElement();
}

bool XmlTreeParser::AddAttribute(const XmlToken& name, const XmlToken* value) {
    bool declaration = open_.back()->declaration;
    if (!value) {
        size_t length = WithoutQuestionMark(name.start, name.length, declaration);
        if (length > 0) attributes_.push_back({Terminated(name.start, length), nullptr});
        return true;
    }
    const char* start = value->start;
    size_t length = value->length;
    if (value->type == XmlTokenType::QuotedText) {
        ++start;
        length -= 2;
    }
    length = WithoutQuestionMark(start, length, declaration);
    const char* decoded = value->entity ? Decoded(start, length) : Terminated(start, length);
    if (!decoded) return Fail(XmlError::UnknownCharacterEntity);
    // Filled in place: a whole record built on the stack and copied in
    // stalls on the store forwarding of its two halves.
    XmlAttribute& attribute = attributes_.emplace_back();
    attribute.name = Terminated(name.start, name.length);
    attribute.value = decoded;
    return true;
}

inline bool XmlTreeParser::AddPlainAttributes() {
    const bool declaration = open_.back()->declaration;
    XmlPlainAttribute plain;
    const char* cursor = tokenizer_.Cursor();
    while (tokenizer_.PlainAttribute(cursor, plain)) {
        // Both end bytes are read: the strings end where they stand.
        const size_t length = WithoutQuestionMark(plain.value, plain.valueLength, declaration);
        const char* value = plain.value;
        if (!plain.entity) {
            Writable(value)[length] = '\0';
        } else {
            tokenizer_.MoveTo(cursor);
            if (!(value = Decoded(value, length))) return Fail(XmlError::UnknownCharacterEntity);
        }
        Writable(plain.name)[plain.nameLength] = '\0';
        StoreRecord(attributes_.emplace_back(), plain.name, value);
    }
    tokenizer_.MoveTo(cursor);
    return true;
}

inline void XmlTreeParser::CommitAttributes() {
    if (attributes_.empty()) return;
    open_.back()->attributes.Assign(*arena_, attributes_.data(), static_cast<int>(attributes_.size()));
    attributes_.clear();
}

const char* XmlTreeParser::Terminated(const char* start, size_t length) {
    if (start + length >= tokenizer_.Cursor()) return arena_->CopyString(start, length);
    Writable(start)[length] = '\0';
    return start;
}

const char* XmlTreeParser::Decoded(const char* start, size_t length) {
    // Most values and texts hold no entity.
    const bool plain = length < 16 ? std::find(start, start + length, '&') == start + length
                                   : !std::memchr(start, '&', length);
    if (plain) return Terminated(start, length);
    // Decoding never lengthens the text, so it can go where the text stands.
    char* out = start + length < tokenizer_.Cursor() ? Writable(start) : arena_->AllocateString(length);
    size_t decoded = 0;
    if (!DecodeEntities(start, length, utf8_, out, &decoded)) return nullptr;
    out[decoded] = '\0';
    return out;
}
