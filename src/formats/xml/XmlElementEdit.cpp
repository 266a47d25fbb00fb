// Adding and deleting the contents of an XmlElement.
#include <cstring>

#include "formats/xml/XmlCharacters.h"
#include "formats/xml/XmlClearTags.h"
#include "formats/xml/XmlElement.h"
#include "formats/xml/XmlElementData.h"

namespace {

// Null stays null, so an attribute added with a null value comes out bare.
const char* CopyInto(XmlArena& arena, const char* text) {
    return text ? arena.CopyString(text, std::strlen(text)) : nullptr;
}

// Puts an entry of `kind` at `position` of the document order (-1 or past the
// end appends) and answers the index the new item takes in its own array:
// the number of items of that kind before it. Later items of the kind move up.
int InsertInOrder(XmlElementData& data, XmlContentKind kind, int position) {
    // Example: with order child 0, text 0, child 1, a child inserted at position 1 finds one child
    // before it, so its index is 1. The old child 1 becomes child 2 (entry 4 to 8), and the order
    // reads child 0, child 1, text 0, child 2.
    if (position < 0 || position > data.order.count) position = data.order.count;
    int index = 0;
    for (int k = 0; k < position; ++k)
        if ((data.order[k] & 3) == static_cast<int>(kind)) ++index;
    for (int k = position; k < data.order.count; ++k)
        if ((data.order[k] & 3) == static_cast<int>(kind)) data.order[k] += 4;
    data.order.Insert(*data.arena, position, OrderEntry(index, kind));
    return index;
}

// Removes the entry of item `index` of `kind` and closes the gap it leaves.
void RemoveFromOrder(XmlElementData& data, XmlContentKind kind, int index) {
    int removed = OrderEntry(index, kind);
    // k-- makes the loop look again at the entry moved into the erased place. Entries of the same
    // kind share the low two bits, so an entry larger than the removed one is exactly a later
    // index, and it drops by one.
    for (int k = 0; k < data.order.count; ++k) {
        if (data.order[k] == removed) {
            data.order.Erase(k--);
        } else if ((data.order[k] & 3) == static_cast<int>(kind) && data.order[k] > removed) {
            data.order[k] -= 4;
        }
    }
}

}  // namespace

// The order list is updated first because InsertInOrder answers the index the child must take in
// children. The two must agree for ContentAt and ChildPosition to find it.
XmlElement XmlElement::AddChild(const char* name, bool declaration, int position) {
    if (!data_) return XmlElement();
    XmlArena& arena = *data_->arena;
    XmlElementData* child = NewElementData(arena, name, name ? std::strlen(name) : 0, declaration);
    child->parent = data_;
    int index = InsertInOrder(*data_, XmlContentKind::Child, position);
    data_->children.Insert(arena, index, child);
    return XmlElement(child);
}

XmlAttribute XmlElement::AddAttribute(const char* name, const char* value, int position) {
    if (!data_ || !name) return XmlAttribute();
    XmlArena& arena = *data_->arena;
    XmlAttribute attribute{CopyInto(arena, name), CopyInto(arena, value)};
    // Attributes are not in the order list, so only the attribute array changes, and position
    // counts attributes alone.
    if (position < 0 || position > data_->attributes.count) position = data_->attributes.count;
    data_->attributes.Insert(arena, position, attribute);
    return attribute;
}

const char* XmlElement::AddText(const char* text, int position) {
    if (!data_ || !text) return nullptr;
    XmlArena& arena = *data_->arena;
    const char* copy = CopyInto(arena, text);
    int index = InsertInOrder(*data_, XmlContentKind::Text, position);
    data_->texts.Insert(arena, index, copy);
    return copy;
}

XmlClearSection XmlElement::AddClear(const char* value, const char* openTag, const char* closeTag, int position) {
    if (!data_ || !value) return XmlClearSection();
    XmlArena& arena = *data_->arena;
    XmlClearSection clear;
    clear.value = CopyInto(arena, value);
    // Without tags the section is CDATA, pointing at the shared table strings instead of copies.
    clear.openTag = openTag ? CopyInto(arena, openTag) : kClearTags[0].open;
    clear.closeTag = closeTag ? CopyInto(arena, closeTag) : kClearTags[0].close;
    int index = InsertInOrder(*data_, XmlContentKind::Clear, position);
    data_->clears.Insert(arena, index, clear);
    return clear;
}

// Attributes have no order entries, so erasing from the array is enough.
void XmlElement::DeleteAttribute(int i) {
    if (data_ && data_->attributes.Has(i)) data_->attributes.Erase(i);
}

// Removes only the first attribute with that name.
void XmlElement::DeleteAttribute(const char* name) {
    if (!data_) return;
    for (int k = 0; k < data_->attributes.count; ++k) {
        if (NamesEqual(data_->attributes[k].name, name)) {
            data_->attributes.Erase(k);
            return;
        }
    }
}

// Erasing shifts later texts down one place, and RemoveFromOrder lowers their order entries to
// match.
void XmlElement::DeleteText(int i) {
    if (!data_ || !data_->texts.Has(i)) return;
    data_->texts.Erase(i);
    RemoveFromOrder(*data_, XmlContentKind::Text, i);
}

void XmlElement::DeleteClear(int i) {
    if (!data_ || !data_->clears.Has(i)) return;
    data_->clears.Erase(i);
    RemoveFromOrder(*data_, XmlContentKind::Clear, i);
}

void XmlElement::DeleteNode() {
    if (!data_) return;
    // The child's place k in the parent's array is also its index in the parent's order entries.
    if (XmlElementData* parent = data_->parent) {
        for (int k = 0; k < parent->children.count; ++k) {
            if (parent->children[k] != data_) continue;
            parent->children.Erase(k);
            RemoveFromOrder(*parent, XmlContentKind::Child, k);
            break;
        }
        data_->parent = nullptr;
        --data_->refCount;  // the parent's reference; this handle still holds one
    }
    // Each child loses its parent link and the reference this node held. A child still held by a
    // handle survives as a root; any other child is let go down its subtree.
    for (int k = 0; k < data_->children.count; ++k) {
        data_->children[k]->parent = nullptr;
        DropReference(data_->children[k]);
    }
    // Counts are zeroed rather than arrays freed, because arena memory is only reclaimed with the
    // arena.
    data_->children.count = 0;
    data_->texts.count = 0;
    data_->clears.count = 0;
    data_->attributes.count = 0;
    data_->order.count = 0;
    *this = XmlElement();
}
