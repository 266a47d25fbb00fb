#pragma once
#include <string>
#include <utility>

#include "formats/xml/XmlError.h"

struct XmlElementData;

// One attribute; `value` is null for an attribute written as a bare name.
struct XmlAttribute {
    const char* name = nullptr;
    const char* value = nullptr;
};

// Text kept verbatim between an opener and its closer ("<![CDATA[" and "]]>",
// "<!--" and "-->", ...).
struct XmlClearSection {
    const char* value = nullptr;
    const char* openTag = nullptr;
    const char* closeTag = nullptr;
};

// Kinds of content, numbered as in a node's document order; None answers a
// position past the end or an empty node.
enum class XmlContentKind : int { Child = 0, Attribute = 1, Text = 2, Clear = 3, None = 4 };

struct XmlContent;

// Reference-counted handle to a node of a parsed or built XML tree. A default
// handle is the empty node, which stands for every missing result: every query
// on it answers 0, null or the empty node, every change does nothing. Copies
// share the node; a node lives while a handle or its parent holds it. Element
// and attribute names compare without regard to letter case.
class XmlElement {
public:
    XmlElement() = default;
    // Takes a new reference to `data` (null gives the empty node).
    explicit XmlElement(XmlElementData* data);
    XmlElement(const XmlElement& other);
    XmlElement(XmlElement&& other) noexcept : data_(other.data_) { other.data_ = nullptr; }
    XmlElement& operator=(XmlElement other) noexcept {
        std::swap(data_, other.data_);
        return *this;
    }
    ~XmlElement();

    // A nameless top node to build a document under.
    static XmlElement CreateDocument();
    // A detached element, the root of a new tree.
    static XmlElement CreateElement(const char* name, bool declaration = false);

    bool IsEmpty() const { return data_ == nullptr; }
    bool operator==(const XmlElement& other) const { return data_ == other.data_; }
    bool operator!=(const XmlElement& other) const { return data_ != other.data_; }
    XmlElementData* Data() const { return data_; }

    // Null for the top node of a document.
    const char* Name() const;
    // Where the element's name stands in the file it was parsed from; 0 for
    // an element made in memory or the empty node.
    size_t Offset() const;
    bool IsDeclaration() const;
    XmlElement Parent() const;

    int ChildCount() const;
    int ChildCount(const char* name) const;
    int TextCount() const;
    int ClearCount() const;
    int AttributeCount() const;
    // Children, texts, clear sections and attributes together.
    int ElementCount() const;

    XmlElement Child(int i) const;
    // The i-th child (from 0) named `name`.
    XmlElement Child(const char* name, int i = 0) const;
    // The first child named `name` at or after position *i; *i becomes its
    // position + 1. A null `i` searches from 0.
    XmlElement Child(const char* name, int* i) const;
    // The first child named `tagName` (from *i when given) that has the
    // attribute `attributeName`, with the exact value `attributeValue` unless
    // that is null; *i becomes its position + 1.
    XmlElement ChildWithAttribute(const char* tagName, const char* attributeName,
                                  const char* attributeValue = nullptr, int* i = nullptr) const;

    // Value of the j-th attribute named `name`; null when absent or bare.
    const char* Attribute(const char* name, int j = 0) const;
    // Value of the first attribute named `name` at or after position *j; *j
    // becomes its position + 1.
    const char* Attribute(const char* name, int* j) const;
    bool HasAttribute(const char* name) const;
    XmlAttribute Attribute(int i) const;
    const char* AttributeName(int i) const;
    const char* AttributeValue(int i) const;

    const char* Text(int i = 0) const;
    XmlClearSection ClearAt(int i = 0) const;

    // Attributes first, then children, texts and clear sections in document
    // order.
    XmlContent ContentAt(int i) const;
    // Place of the i-th child, text or clear section in the document order;
    // -1 when there is none.
    int ChildPosition(int i) const;
    int TextPosition(int i) const;
    int ClearPosition(int i) const;

    // Building. Strings are copied into the tree. `position` is a place in the
    // document order (in the attribute list for attributes); -1 appends.
    XmlElement AddChild(const char* name, bool declaration = false, int position = -1);
    XmlAttribute AddAttribute(const char* name, const char* value, int position = -1);
    const char* AddText(const char* text, int position = -1);
    // Null tags give a CDATA section.
    XmlClearSection AddClear(const char* value, const char* openTag = nullptr,
                             const char* closeTag = nullptr, int position = -1);
    void DeleteAttribute(int i);
    void DeleteAttribute(const char* name);
    void DeleteText(int i);
    void DeleteClear(int i);
    // Takes the node out of its parent and drops everything it holds; this
    // handle becomes the empty node, other handles keep an empty husk.
    void DeleteNode();

    // XML text of the node and everything under it; `format` indents with tabs
    // and puts every tag, text and clear section on a line of its own.
    std::string ToText(bool format) const;
    // Writes the node as a file with the UTF-8 byte-order mark and an XML
    // declaration as the parser mode and `encoding` call for. Answers 0,
    // CannotOpenWriteFile or CannotWriteFile.
    XmlError SaveToFile(const char* fileName, const char* encoding = nullptr, bool format = true) const;

private:
    XmlElementData* data_ = nullptr;
};

struct XmlContent {
    XmlContentKind kind = XmlContentKind::None;
    XmlElement child;
    XmlAttribute attribute;
    const char* text = nullptr;
    XmlClearSection clear;
};
