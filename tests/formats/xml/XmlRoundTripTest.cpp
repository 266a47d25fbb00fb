// Parse, write, parse again: the tree must come back the same, on our own
// documents and on real XML files nobody here wrote (Debian's
// assimp-testmodels). pugixml reads the same files as an independent check
// of element names, attributes, texts and CDATA sections.
#include <algorithm>
#include <cstring>
#include <filesystem>
#include <string>
#include <vector>

#include <gtest/gtest.h>
#include <pugixml.hpp>

#include "XmlModelDocument.h"
#include "XmlTestFiles.h"
#include "formats/xml/xmlParser.h"

namespace {

namespace fs = std::filesystem;

// If this directory is missing, the iterator is given an error code and yields nothing, so the
// test that uses it is skipped.
const char* const kAssimpModels = "/usr/share/assimp/models";

// Maps null to "(null)" so names and values can be compared with EXPECT_EQ even when one side is
// null.
std::string Or(const char* s) { return s ? s : "(null)"; }

// Compares two trees node by node: name, declaration flag, attribute count, then every content
// item in document order, recursing into children. An ASSERT failure returns only from the current
// level, so the callers go on with their remaining items.
void ExpectSameTree(const XmlElement& a, const XmlElement& b, const std::string& where) {
    ASSERT_EQ(Or(a.Name()), Or(b.Name())) << where;
    std::string here = where + "/" + Or(a.Name());
    ASSERT_EQ(a.IsDeclaration(), b.IsDeclaration()) << here;
    ASSERT_EQ(a.AttributeCount(), b.AttributeCount()) << here;
    ASSERT_EQ(a.ElementCount(), b.ElementCount()) << here;
    for (int i = 0; i < a.ElementCount(); ++i) {
        XmlContent x = a.ContentAt(i), y = b.ContentAt(i);
        ASSERT_EQ(x.kind, y.kind) << here << " item " << i;
        switch (x.kind) {
            case XmlContentKind::Attribute:
                EXPECT_STREQ(x.attribute.name, y.attribute.name) << here;
                EXPECT_EQ(Or(x.attribute.value), Or(y.attribute.value)) << here;
                break;
            case XmlContentKind::Text: EXPECT_STREQ(x.text, y.text) << here; break;
            case XmlContentKind::Clear:
                EXPECT_STREQ(x.clear.value, y.clear.value) << here;
                EXPECT_STREQ(x.clear.openTag, y.clear.openTag) << here;
                break;
            case XmlContentKind::Child: ExpectSameTree(x.child, y.child, here); break;
            default: break;
        }
    }
}

// Writes `root` both ways and reads each text back.
void ExpectRoundTrip(const XmlElement& root, const std::string& name) {
    // Both the unformatted and the formatted text must parse without any warning and give the same
    // tree.
    for (bool format : {false, true}) {
        std::string text = root.ToText(format);
        XmlParseResult result;
        XmlElement again = ParseText(text.c_str(), nullptr, &result);
        ASSERT_EQ(result.error, XmlError::None) << name << ": " << ErrorText(result.error) << " at " << result.line
                                                << ":" << result.column;
        ExpectSameTree(root, again, name);
        // Writing is stable: the second text is the first.
        EXPECT_EQ(again.ToText(format), text) << name;
    }
}

// The first document mixes a declaration, DOCTYPE, bare attribute, entities, CDATA, a comment and
// nesting. The second has several top-level elements, and the third has stray quotes and ">" in
// its text.
const char* const kOwnDocuments[] = {
    "<?xml version=\"1.0\"?>\n<!DOCTYPE r>\n<r a='1' b=\"x &amp; &lt;y&gt;\" bare>\n"
    "  text &amp; more <c/> tail\n  <![CDATA[ <kept> &amp; ]]>\n  <!-- note -->\n"
    "  <d><e>deep &#x20AC; &#233;</e></d>\n</r>",
    "<a/><b>two roots</b><!-- and a comment -->",
    "<a>&quot;quoted&quot; and 'single' = > /></a>",
};

TEST_F(XmlTest, RoundTripOfOurDocuments) {
    for (const char* xml : kOwnDocuments) {
        XmlParseResult result;
        XmlElement root = ParseText(xml, nullptr, &result);
        ASSERT_EQ(result.error, XmlError::None) << xml;
        ExpectRoundTrip(root, xml);
    }
    std::string model = MakeXmlModelDocument(3, 20);
    // The generated document's own parse result is not checked here; only its round trip is.
    ExpectRoundTrip(ParseText(model.c_str()), "generated model");
}

// The first element that is not a declaration: where pugixml's document
// element is.
XmlElement FirstElement(const XmlElement& node) {
    // Searches depth first and returns the first match. The document node and declarations are
    // passed through, so a root adopted by a declaration is still found.
    if (node.Name() && !node.IsDeclaration()) return node;
    for (int i = 0; i < node.ChildCount(); ++i) {
        XmlElement found = FirstElement(node.Child(i));
        if (!found.IsEmpty()) return found;
    }
    return XmlElement();
}

// Strips blanks, tabs, CR and LF from both ends, returning "" when nothing else is left.
std::string Trimmed(const char* text) {
    std::string s = text;
    const char* blanks = " \t\r\n";
    size_t first = s.find_first_not_of(blanks);
    if (first == std::string::npos) return "";
    return s.substr(first, s.find_last_not_of(blanks) - first + 1);
}

void ExpectLikePugi(const XmlElement& ours, const pugi::xml_node& theirs, const std::string& where) {
    ASSERT_STREQ(ours.Name(), theirs.name()) << where;
    std::string here = where + "/" + theirs.name();
    int a = 0;
    for (pugi::xml_attribute attribute : theirs.attributes()) {
        EXPECT_STREQ(ours.AttributeName(a), attribute.name()) << here;
        // Or keeps a null value from being passed on to the string comparison.
        EXPECT_EQ(Or(ours.AttributeValue(a)), attribute.value()) << here;
        ++a;
    }
    EXPECT_EQ(ours.AttributeCount(), a) << here;

    std::vector<std::string> texts, cdata;
    std::vector<pugi::xml_node> elements;
    for (pugi::xml_node child : theirs.children()) {
        if (child.type() == pugi::node_pcdata) texts.push_back(Trimmed(child.value()));
        else if (child.type() == pugi::node_cdata) cdata.push_back(child.value());
        else if (child.type() == pugi::node_element) elements.push_back(child);
    }
    // pugixml text that trims to nothing is dropped before counting, so it is matched against no
    // text of ours.
    texts.erase(std::remove(texts.begin(), texts.end(), ""), texts.end());
    ASSERT_EQ(ours.TextCount(), static_cast<int>(texts.size())) << here;
    for (int i = 0; i < ours.TextCount(); ++i) EXPECT_EQ(ours.Text(i), texts[i]) << here;
    std::vector<std::string> ourCdata;
    for (int i = 0; i < ours.ClearCount(); ++i)
        if (std::strcmp(ours.ClearAt(i).openTag, "<![CDATA[") == 0) ourCdata.push_back(ours.ClearAt(i).value);
    EXPECT_EQ(ourCdata, cdata) << here;
    ASSERT_EQ(ours.ChildCount(), static_cast<int>(elements.size())) << here;
    // Children are paired in order, since pugixml's element list was collected in document order.
    for (int i = 0; i < ours.ChildCount(); ++i) ExpectLikePugi(ours.Child(i), elements[i], here);
}

std::vector<std::string> AssimpXmlFiles() {
    std::vector<std::string> files;
    const std::vector<std::string> extensions = {".dae", ".xml", ".irr", ".irrmesh", ".amf", ".x3d", ".xgl"};
    std::error_code error;
    for (const auto& entry : fs::recursive_directory_iterator(kAssimpModels, error)) {
        if (!entry.is_regular_file()) continue;
        std::string extension = entry.path().extension().string();
        // Extensions are lowered so that upper-case names such as ".DAE" still match.
        std::transform(extension.begin(), extension.end(), extension.begin(), ::tolower);
        if (std::find(extensions.begin(), extensions.end(), extension) != extensions.end())
            files.push_back(entry.path().string());
    }
    // Sorting gives the same file order on every run.
    std::sort(files.begin(), files.end());
    return files;
}

TEST_F(XmlTest, RealFilesMatchPugixmlAndRoundTrip) {
    std::vector<std::string> files = AssimpXmlFiles();
    if (files.empty()) GTEST_SKIP() << "assimp-testmodels is not installed";
    int compared = 0;
    for (const std::string& file : files) {
        pugi::xml_document reference;
        // No end-of-line or attribute blank normalisation: the engine keeps
        // text as written.
        if (!reference.load_file(file.c_str(), pugi::parse_cdata | pugi::parse_escapes)) continue;
        SCOPED_TRACE(file);
        XmlParseResult result;
        XmlElement root = ParseFile(file.c_str(), nullptr, &result);
        ASSERT_EQ(result.error, XmlError::None) << ErrorText(result.error) << " at " << result.line << ":"
                                                << result.column;
        // Our root may be the document node or a declaration, so the first real element is the one
        // that matches pugixml's document element.
        ExpectLikePugi(FirstElement(root), reference.document_element(), "");
        ExpectRoundTrip(root, file);
        ++compared;
    }
    // At least one file must have been compared once any were found.
    EXPECT_GT(compared, 0);
}

}  // namespace
