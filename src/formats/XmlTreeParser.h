#pragma once
#include <cstddef>
#include <vector>

#include "formats/XmlElementData.h"
#include "formats/XmlError.h"
#include "formats/XmlTokenizer.h"

// Builds the tree of a document under a nameless top node, token by token.
// The open elements form an explicit stack rather than a recursion, so deep
// nesting cannot exhaust the call stack. An element is closed by "/>", by
// its own end tag, or by the end tag of an ancestor, which leaves the warning
// MissingEndTag; elements after a declaration ("<?...") nest inside it, as
// a declaration has no end tag.
class XmlTreeParser {
public:
    // `text` holds `length` bytes followed by a zero byte.
    XmlTreeParser(const char* text, size_t length, bool utf8) : tokenizer_(text, length), utf8_(utf8) {}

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
    void CommitAttributes();
    // Copies `length` bytes into the arena with entities decoded; null on an
    // unknown entity.
    const char* DecodedCopy(const char* start, size_t length);
    // Writes the decoded bytes and a terminator to `out`, the tail of the
    // arena's newest allocation, and returns the unused rest to the arena.
    bool DecodeInto(char* out, const char* start, size_t length);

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
