// Parses arbitrary text in both character modes, walks every node and writes
// the tree back both ways; the written text must parse again.
#include <cstdint>
#include <string>
#include <vector>

#include "formats/xml/xmlParser.h"

namespace {

void Walk(const XmlElement& root) {
    std::vector<XmlElement> open{root};
    while (!open.empty()) {
        XmlElement node = open.back();
        open.pop_back();
        for (int i = 0; i <= node.ElementCount(); ++i) {
            XmlContent content = node.ContentAt(i);
            if (content.kind == XmlContentKind::Child) open.push_back(content.child);
        }
        node.Attribute("a", 1);
        node.Child("b", 1);
        node.ChildWithAttribute("b", "a", "x");
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size < 1 || size > 64 * 1024) return 0;
    SetParserOptions(true, (data[0] & 1) != 0);
    std::string text(reinterpret_cast<const char*>(data) + 1, size - 1);
    XmlParseResult result;
    XmlElement root = ParseText(text.c_str(), (data[0] & 2) ? "a" : nullptr, &result);
    Walk(root);
    for (bool format : {false, true}) {
        std::string written = root.ToText(format);
        ParseText(written.c_str());
    }
    GuessUtf8(data, size, true);
    return 0;
}
