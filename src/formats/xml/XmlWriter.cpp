// Turning an XmlElement tree back into XML text and files.
#include <cstdio>
#include <vector>

#include "formats/xml/XmlCharacters.h"
#include "formats/xml/XmlElement.h"
#include "formats/xml/XmlElementData.h"
#include "formats/xml/XmlEntities.h"

namespace {

// Formatted text indents one tab per level up to this depth and no further
// (libxml2 stops at 60 levels too): a line's indentation would otherwise
// grow with the depth, and a deeply nested document written back would grow
// with the square of its size.
constexpr int kMaxIndentDepth = 60;

class TreeWriter {
public:
    TreeWriter(std::string& out, bool format) : out_(out), format_(format) {}

    // Walks the tree with an explicit stack, so any depth the parser built
    // can be written.
    void Write(const XmlElementData& root) {
        struct Frame {
            const XmlElementData* node;
            int depth;
            int next;
        };
        std::vector<Frame> open;
        if (StartTag(root, 0)) open.push_back({&root, 0, 0});
        while (!open.empty()) {
            Frame& frame = open.back();
            const XmlElementData& node = *frame.node;
            if (frame.next == node.order.count) {
                EndTag(node, frame.depth);
                open.pop_back();
                continue;
            }
            int entry = node.order[frame.next++];
            int index = entry >> 2;
            int depth = ContentDepth(node, frame.depth);
            switch (static_cast<XmlContentKind>(entry & 3)) {
                case XmlContentKind::Child: {
                    const XmlElementData& child = *node.children[index];
                    if (StartTag(child, depth)) open.push_back({&child, depth, 0});
                    break;
                }
                case XmlContentKind::Text:
                    Tabs(depth);
                    AppendEscaped(out_, node.texts[index]);
                    LineBreak();
                    break;
                case XmlContentKind::Clear: {
                    const XmlClearSection& clear = node.clears[index];
                    Tabs(depth);
                    out_ += clear.openTag;
                    out_ += clear.value;
                    out_ += clear.closeTag;
                    LineBreak();
                    break;
                }
                default:
                    break;
            }
        }
    }

private:
    static bool HasContents(const XmlElementData& node) { return node.order.count > 0; }

    // Contents sit one level deeper, except under a declaration or the
    // nameless top node, which add no level of their own.
    static int ContentDepth(const XmlElementData& node, int depth) {
        return node.declaration || !node.name ? depth : depth + 1;
    }

    // Writes the start tag (nothing for the top node); true when contents and
    // an end tag are to follow.
    bool StartTag(const XmlElementData& node, int depth) {
        if (!node.name) return HasContents(node);
        Tabs(depth);
        out_ += '<';
        if (node.declaration) out_ += '?';
        out_ += node.name;
        out_ += ' ';
        for (int i = 0; i < node.attributes.count; ++i) {
            const XmlAttribute& attribute = node.attributes[i];
            if (!attribute.name || !*attribute.name) continue;
            out_ += attribute.name;
            if (attribute.value) {
                out_ += "=\"";
                AppendEscaped(out_, attribute.value);
                out_ += '"';
            }
            out_ += ' ';
        }
        out_.pop_back();  // the last space
        if (node.declaration) out_ += "?>";
        else out_ += HasContents(node) ? ">" : "/>";
        LineBreak();
        return HasContents(node);
    }

    void EndTag(const XmlElementData& node, int depth) {
        if (!node.name || node.declaration) return;
        Tabs(depth);
        out_ += "</";
        out_ += node.name;
        out_ += '>';
        LineBreak();
    }

    void Tabs(int depth) {
        if (format_) out_.append(static_cast<size_t>(depth < kMaxIndentDepth ? depth : kMaxIndentDepth), '\t');
    }
    void LineBreak() {
        if (format_) out_ += '\n';
    }

    std::string& out_;
    bool format_;
};

}  // namespace

std::string XmlElement::ToText(bool format) const {
    std::string text;
    if (data_) TreeWriter(text, format).Write(*data_);
    return text;
}

XmlError XmlElement::SaveToFile(const char* fileName, const char* encoding, bool format) const {
    std::string text = ToText(format);
    FILE* file = fileName ? std::fopen(fileName, "wb") : nullptr;
    if (!file) return XmlError::CannotOpenWriteFile;

    const bool utf8 = ParserOptions().Utf8();
    std::string head;
    if (utf8) head = "\xEF\xBB\xBF";
    if (!IsDeclaration()) {
        // Single-byte text is not UTF-8: with no encoding given it is labelled
        // Latin-1, which reads back byte for byte.
        const char* label = utf8 ? "utf-8" : encoding && *encoding ? encoding : "ISO-8859-1";
        head += "<?xml version=\"1.0\" encoding=\"";
        head += label;
        head += "\"?>\n";
    }
    bool ok = std::fwrite(head.data(), 1, head.size(), file) == head.size();
    ok = std::fwrite(text.data(), 1, text.size(), file) == text.size() && ok;
    ok = std::fclose(file) == 0 && ok;
    return ok ? XmlError::None : XmlError::CannotWriteFile;
}
