#pragma once
#include <cstddef>
#include <vector>

#include "formats/xml/XmlElementData.h"
#include "formats/xml/XmlError.h"
#include "formats/xml/XmlTokenizer.h"

// Builds the tree of a document under a nameless top node, token by token.
// The open elements form an explicit stack rather than a recursion, so deep
// nesting cannot exhaust the call stack. An element is closed by "/>", by
// its own end tag, or by the end tag of an ancestor, which leaves the warning
// MissingEndTag; elements after a declaration ("<?...") nest inside it, as
// a declaration has no end tag.
class XmlTreeParser {
public:
    // `text` holds `length` bytes followed by a zero byte. The tree is built
    // over a copy of them.
    XmlTreeParser(const char* text, size_t length, bool utf8)
        : source_(text), length_(length), tokenizer_(text, length), utf8_(utf8) {}

    // False on an error from 2 up; the warning MissingEndTag still succeeds.
    bool Parse(XmlElementData& top);
    XmlError Error() const { return error_; }
    // Byte offset where the error was noticed.
    size_t ErrorOffset() const { return errorOffset_; }

private:
    enum class AttributeState { ExpectName, ExpectEquals, ExpectValue };

    bool Fail(XmlError error);
    void WarnMissingEndTag();
    bool ContentToken(const XmlToken& token);
    bool TagToken(const XmlToken& token);
    // After "<" or "<?": the name token, then OpenElement.
    bool ReadElementName(bool declaration);
    bool OpenElement(const XmlToken& name, bool declaration);
    // At ">" or "/>" ending a start tag.
    bool CloseStartTag(XmlTokenType close);
    // After "</": the name and ">" tokens, then CloseByEndTag.
    bool ReadEndTag();
    bool CloseByEndTag(const XmlToken& name);
    bool ReadClearSection(const XmlToken& opener);
    // Pops the finished element and lets a pending end tag close ancestors.
    bool FinishElement();
    bool MatchesEndTag(const XmlElementData& element) const;
    // Stores the pending text run, if any, entity-decoded, in the current
    // element.
    bool StoreText() { return !runStart_ || StoreRun(); }
    bool StoreRun();
    bool AddAttribute(const XmlToken& name, const XmlToken* value);
    // The name="value" attributes that come next, each read in one step.
    bool AddPlainAttributes();
    void CommitAttributes();
    // The `length` bytes at `start` in the copy of the text as a
    // zero-terminated string: terminated where they stand once the tokenizer
    // has read past the byte after them, else copied into the arena.
    const char* Terminated(const char* start, size_t length);
    // The same with entities decoded; null on an unknown entity.
    const char* Decoded(const char* start, size_t length);
    // Where a place in the copy of the text may be written.
    char* Writable(const char* p) { return copy_ + (p - copy_); }

    const char* source_;
    size_t length_;
    char* copy_ = nullptr;  // of the source, in the arena: what the tokenizer reads
    XmlTokenizer tokenizer_;
    bool utf8_;
    XmlElementData* top_ = nullptr;
    XmlArena* arena_ = nullptr;
    std::vector<XmlElementData*> open_;
    bool inTag_ = false;
    AttributeState attributeState_ = AttributeState::ExpectName;
    XmlToken attributeName_;
    std::vector<XmlAttribute> attributes_;
    const char* runStart_ = nullptr;
    const char* runEnd_ = nullptr;
    const char* pendingEndTag_ = nullptr;
    size_t pendingEndTagLength_ = 0;
    XmlError error_ = XmlError::None;
    size_t errorOffset_ = 0;
};
