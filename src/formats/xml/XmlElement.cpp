/*
 * Implements the read side of XmlElement handles and the lifetime of the arena-held XmlElementData
 * nodes behind them. Each handle that is built or copied raises both the node's count and its
 * arena's count through HoldNode. Each destroyed handle lowers them through LetGoOfNode, which
 * runs DropReference only while other handles on the arena remain. Queries read the node's arrays
 * directly, and name lookups use NamesEqual. The pointer-index overloads resume a search where the
 * last one stopped. ContentAt and the position queries decode the node's order list, whose entries
 * pack an array index and a content kind.
 */
#include "formats/xml/XmlElement.h"

#include <vector>

#include "formats/xml/XmlCharacters.h"
#include "formats/xml/XmlElementData.h"

// The name copy sits right after the node in one arena block, so a null name allocates only the
// node. The node starts with refCount 0 from its default member, so nothing holds it until a
// handle is made on it.
XmlElementData* NewElementData(XmlArena& arena, const char* name, size_t nameLength, bool declaration) {
    char* memory = static_cast<char*>(arena.Allocate(sizeof(XmlElementData) + (name ? nameLength + 1 : 0)));
    auto* data = new (memory) XmlElementData;
    if (name) {
        char* copy = memory + sizeof(XmlElementData);
        XmlArena::CopyBytes(copy, name, nameLength);
        copy[nameLength] = '\0';
        data->name = copy;
    }
    data->nameLength = nameLength;
    data->declaration = declaration;
    data->arena = &arena;
    return data;
}

// Only a drop to zero walks the subtree. Each child whose count falls to zero goes on the worklist
// in turn. Children still held by a handle live on as detached roots with a null parent.
void DropReference(XmlElementData* data) {
    if (--data->refCount > 0) return;
    // A worklist instead of recursion: a deep tree must not exhaust the stack.
    // Nodes stay in the arena; only the links between them change.
    std::vector<XmlElementData*> dying{data};
    while (!dying.empty()) {
        XmlElementData* node = dying.back();
        dying.pop_back();
        for (int i = 0; i < node->children.count; ++i) {
            XmlElementData* child = node->children[i];
            child->parent = nullptr;
            if (--child->refCount == 0) dying.push_back(child);
        }
    }
}

namespace {

// Counts a handle twice over: on the node, so DropReference can tell when it is unheld, and on the
// arena, which goes with the last handle on any of its nodes.
void HoldNode(XmlElementData* data) {
    if (!data) return;
    ++data->refCount;
    data->arena->AddRef();
}

void LetGoOfNode(XmlElementData* data) {
    if (!data) return;
    XmlArena* arena = data->arena;
    // With the arena's last handle nobody can see the tree any more: the
    // arena frees it whole, no links need clearing.
    if (arena->References() > 1) DropReference(data);
    arena->Release();
}

}  // namespace

XmlElement::XmlElement(XmlElementData* data) : data_(data) { HoldNode(data_); }

XmlElement::XmlElement(const XmlElement& other) : data_(other.data_) { HoldNode(data_); }

XmlElement::~XmlElement() { LetGoOfNode(data_); }

// Each call makes a fresh arena, and children later added under this element live in it too.
XmlElement XmlElement::CreateElement(const char* name, bool declaration) {
    auto* arena = new XmlArena();
    return XmlElement(NewElementData(*arena, name, name ? std::strlen(name) : 0, declaration));
}

XmlElement XmlElement::CreateDocument() { return CreateElement(nullptr); }

const char* XmlElement::Name() const { return data_ ? data_->name : nullptr; }

size_t XmlElement::Offset() const { return data_ && data_->name ? data_->arena->FileOffset(data_->name) : 0; }

bool XmlElement::IsDeclaration() const { return data_ && data_->declaration; }

// Answers a new handle, which takes its own reference; a node whose parent link is null gives the
// empty node.
XmlElement XmlElement::Parent() const { return XmlElement(data_ ? data_->parent : nullptr); }

int XmlElement::ChildCount() const { return data_ ? data_->children.count : 0; }

int XmlElement::ChildCount(const char* name) const {
    if (!data_) return 0;
    int n = 0;
    for (int i = 0; i < data_->children.count; ++i)
        if (NamesEqual(data_->children[i]->name, name)) ++n;
    return n;
}

int XmlElement::TextCount() const { return data_ ? data_->texts.count : 0; }

int XmlElement::ClearCount() const { return data_ ? data_->clears.count : 0; }

int XmlElement::AttributeCount() const { return data_ ? data_->attributes.count : 0; }

// Attributes are counted here though they are not in the order list, so this equals the number of
// positions ContentAt can answer.
int XmlElement::ElementCount() const {
    if (!data_) return 0;
    return data_->children.count + data_->texts.count + data_->clears.count + data_->attributes.count;
}

XmlElement XmlElement::Child(int i) const {
    if (!data_ || !data_->children.Has(i)) return XmlElement();
    return XmlElement(data_->children[i]);
}

// Counts matches down with i--. For i = 1, the first match leaves i at 0 and the second match is
// returned. A negative i answers the empty node at once.
XmlElement XmlElement::Child(const char* name, int i) const {
    if (!data_ || i < 0) return XmlElement();
    for (int k = 0; k < data_->children.count; ++k)
        if (NamesEqual(data_->children[k]->name, name) && i-- == 0) return XmlElement(data_->children[k]);
    return XmlElement();
}

// *i is read as the place to start and written as the found place + 1, so repeated calls with the
// same int walk through all the matches. Zero or a negative *i starts at 0, and a miss leaves *i
// unchanged.
XmlElement XmlElement::Child(const char* name, int* i) const {
    if (!data_) return XmlElement();
    for (int k = i && *i > 0 ? *i : 0; k < data_->children.count; ++k) {
        if (NamesEqual(data_->children[k]->name, name)) {
            if (i) *i = k + 1;
            return XmlElement(data_->children[k]);
        }
    }
    return XmlElement();
}

// Each candidate child is wrapped in a handle only to read its name and attributes. A null
// attributeValue accepts any value, a bare attribute included. A given value must match exactly,
// letter case counted, so a bare attribute never matches it.
XmlElement XmlElement::ChildWithAttribute(const char* tagName, const char* attributeName,
                                          const char* attributeValue, int* i) const {
    if (!data_) return XmlElement();
    for (int k = i && *i > 0 ? *i : 0; k < data_->children.count; ++k) {
        XmlElement child(data_->children[k]);
        if (!NamesEqual(child.Name(), tagName)) continue;
        int at = 0;
        while (at < child.AttributeCount()) {
            const XmlAttribute& attribute = child.data_->attributes[at++];
            if (!NamesEqual(attribute.name, attributeName)) continue;
            if (attributeValue && (!attribute.value || std::strcmp(attribute.value, attributeValue) != 0)) continue;
            if (i) *i = k + 1;
            return child;
        }
    }
    return XmlElement();
}

// Same countdown as Child(name, i). A matching attribute written bare stops the search and answers
// null, just as a missing one does.
const char* XmlElement::Attribute(const char* name, int j) const {
    if (!data_ || j < 0) return nullptr;
    for (int k = 0; k < data_->attributes.count; ++k)
        if (NamesEqual(data_->attributes[k].name, name) && j-- == 0) return data_->attributes[k].value;
    return nullptr;
}

const char* XmlElement::Attribute(const char* name, int* j) const {
    if (!data_) return nullptr;
    for (int k = j && *j > 0 ? *j : 0; k < data_->attributes.count; ++k) {
        if (NamesEqual(data_->attributes[k].name, name)) {
            if (j) *j = k + 1;
            return data_->attributes[k].value;
        }
    }
    return nullptr;
}

bool XmlElement::HasAttribute(const char* name) const {
    if (!data_) return false;
    for (int k = 0; k < data_->attributes.count; ++k)
        if (NamesEqual(data_->attributes[k].name, name)) return true;
    return false;
}

// Answers a copy of the name and value pointers; the strings they point at stay in the arena.
XmlAttribute XmlElement::Attribute(int i) const {
    if (!data_ || !data_->attributes.Has(i)) return XmlAttribute();
    return data_->attributes[i];
}

const char* XmlElement::AttributeName(int i) const { return Attribute(i).name; }

const char* XmlElement::AttributeValue(int i) const { return Attribute(i).value; }

const char* XmlElement::Text(int i) const {
    if (!data_ || !data_->texts.Has(i)) return nullptr;
    return data_->texts[i];
}

XmlClearSection XmlElement::ClearAt(int i) const {
    if (!data_ || !data_->clears.Has(i)) return XmlClearSection();
    return data_->clears[i];
}

// Positions 0 to AttributeCount()-1 are attributes; later ones index the order list after
// subtracting that count. Example: with two attributes and order entries 0, 2, 4 (child 0, text 0,
// child 1), i = 3 reads entry 2, which is index 0 and kind Text, and answers texts[0].
XmlContent XmlElement::ContentAt(int i) const {
    XmlContent content;
    if (!data_ || i < 0) return content;
    if (i < data_->attributes.count) {
        content.kind = XmlContentKind::Attribute;
        content.attribute = data_->attributes[i];
        return content;
    }
    i -= data_->attributes.count;
    if (!data_->order.Has(i)) return content;
    int entry = data_->order[i];
    int index = entry >> 2;
    content.kind = static_cast<XmlContentKind>(entry & 3);
    switch (content.kind) {
        case XmlContentKind::Child: content.child = XmlElement(data_->children[index]); break;
        case XmlContentKind::Text: content.text = data_->texts[index]; break;
        case XmlContentKind::Clear: content.clear = data_->clears[index]; break;
        default: break;
    }
    return content;
}

namespace {

// Scans for the exact packed entry. The answer counts only order-list places, so it is
// AttributeCount() lower than the same item's ContentAt position.
int PositionInOrder(const XmlElementData* data, int index, XmlContentKind kind) {
    if (!data || index < 0) return -1;
    int wanted = OrderEntry(index, kind);
    for (int k = 0; k < data->order.count; ++k)
        if (data->order[k] == wanted) return k;
    return -1;
}

}  // namespace

int XmlElement::ChildPosition(int i) const { return PositionInOrder(data_, i, XmlContentKind::Child); }

int XmlElement::TextPosition(int i) const { return PositionInOrder(data_, i, XmlContentKind::Text); }

int XmlElement::ClearPosition(int i) const { return PositionInOrder(data_, i, XmlContentKind::Clear); }
