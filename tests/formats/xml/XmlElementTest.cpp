/*
 * Builds XmlElement trees by hand or by parsing, then checks their formatted and unformatted text,
 * insertion and deletion by position, handles that outlive their node or document, and SaveToFile
 * output. BuildSample gives a single tree with a declaration, an escaped attribute, a bare
 * attribute, text, an empty child, a CDATA section and a nested child. XmlSaveTest saves to a
 * temporary file and returns the saved bytes for exact comparison.
 */
#include "formats/xml/XmlElement.h"

#include <string>

#include <gtest/gtest.h>

#include "XmlTestFiles.h"
#include "formats/xml/xmlParser.h"

namespace {

XmlElement BuildSample() {
    XmlElement document = XmlElement::CreateDocument();
    // The root is added under the declaration, yet the written text places it after the
    // declaration at the outer level, as the expected texts show.
    XmlElement declaration = document.AddChild("xml", true);
    declaration.AddAttribute("version", "1.0");
    XmlElement root = declaration.AddChild("root");
    root.AddAttribute("name", "a<b & \"c\"");
    // A null value makes a bare attribute, which is written as its name alone.
    root.AddAttribute("flag", nullptr);
    root.AddText("fish & 'chips'");
    root.AddChild("empty");
    root.AddClear(" raw <&> ");
    XmlElement inner = root.AddChild("inner");
    inner.AddText("deep");
    return document;
}

TEST_F(XmlTest, WritesFormattedText) {
    EXPECT_EQ(BuildSample().ToText(true),
              "<?xml version=\"1.0\"?>\n"
              "<root name=\"a&lt;b &amp; &quot;c&quot;\" flag>\n"
              "\tfish &amp; &apos;chips&apos;\n"
              "\t<empty/>\n"
              "\t<![CDATA[ raw <&> ]]>\n"
              "\t<inner>\n"
              "\t\tdeep\n"
              "\t</inner>\n"
              "</root>\n");
}

TEST_F(XmlTest, WritesUnformattedText) {
    EXPECT_EQ(BuildSample().ToText(false),
              "<?xml version=\"1.0\"?><root name=\"a&lt;b &amp; &quot;c&quot;\" flag>fish &amp; &apos;chips&apos;"
              "<empty/><![CDATA[ raw <&> ]]><inner>deep</inner></root>");
    EXPECT_EQ(XmlElement::CreateElement("solo").ToText(false), "<solo/>");
    // Formatted output ends every element line with a line feed, even for a lone element.
    EXPECT_EQ(XmlElement::CreateElement("solo").ToText(true), "<solo/>\n");
}

// Indentation stops growing at 60 levels, so writing any document the parser
// accepts takes space in proportion to its size.
TEST_F(XmlTest, FormattedTextOfDeepDocumentsGrowsWithTheirSize) {
    for (int depth : {1000, 100000}) {
        SCOPED_TRACE(depth);
        std::string xml;
        for (int i = 0; i < depth; ++i) xml += "<a>";
        for (int i = 0; i < depth; ++i) xml += "</a>";
        XmlParseResult result;
        XmlElement root = ParseText(xml.c_str(), nullptr, &result);
        ASSERT_EQ(result.error, XmlError::None);
        std::string text = root.ToText(true);
        // Because indentation is capped, 20 output bytes per input byte is a bound even at 100000
        // levels.
        EXPECT_LE(text.size(), 20 * xml.size());

        const std::string indent59(59, '\t'), indent60(60, '\t');
        // Levels 59, 60 and 61 are indented by 59, 60 and 60 tabs.
        EXPECT_NE(text.find("\n" + indent59 + "<a>\n" + indent60 + "<a>\n" + indent60 + "<a>\n"), std::string::npos);
        EXPECT_EQ(text.find(indent60 + "\t"), std::string::npos);
        // The written text holds the whole depth.
        XmlElement node = ParseText(text.c_str(), nullptr, &result);
        ASSERT_EQ(result.error, XmlError::None);
        int levels = 0;
        // The root counts as the first level. Child(0) of the innermost element is empty, which
        // ends the loop.
        for (; !node.IsEmpty(); node = node.Child(0)) ++levels;
        EXPECT_EQ(levels, depth);
    }
}

TEST_F(XmlTest, BuiltTreeReadsBackTheSame) {
    std::string text = BuildSample().ToText(true);
    XmlElement root = ParseText(text.c_str(), "root");
    EXPECT_STREQ(root.Attribute("name"), "a<b & \"c\"");
    EXPECT_TRUE(root.HasAttribute("flag"));
    EXPECT_STREQ(root.Text(), "fish & 'chips'");
    EXPECT_STREQ(root.ClearAt().value, " raw <&> ");
    EXPECT_STREQ(root.Child("inner").Text(), "deep");
    // Reading drops the formatting blanks, so formatting again reproduces the same text.
    EXPECT_EQ(ParseText(text.c_str()).ToText(true), text);
}

TEST_F(XmlTest, AddsAtPositionsInDocumentOrder) {
    XmlElement a = XmlElement::CreateElement("a");
    a.AddText("t1");
    a.AddChild("c1");
    // Positions count in document order across texts, children and clear sections, not within one
    // kind. t0 goes first, c0 goes at 1 before t1, and the comment goes at 2. Attributes are
    // placed among attributes only.
    a.AddText("t0", 0);
    a.AddChild("c0", false, 1);
    a.AddClear("x", "<!--", "-->", 2);
    a.AddAttribute("second", "2");
    a.AddAttribute("first", "1", 0);
    EXPECT_EQ(a.ToText(false), "<a first=\"1\" second=\"2\">t0<c0/><!--x-->t1<c1/></a>");
    EXPECT_STREQ(a.Child(0).Name(), "c0");
    EXPECT_STREQ(a.Text(1), "t1");
    // c1 is at content index 4, counting t0, c0, the comment, t1 and c1.
    EXPECT_EQ(a.ChildPosition(1), 4);
}

TEST_F(XmlTest, DeletesContents) {
    XmlElement a = ParseText("<a x='1' y='2'>t0<b/>t1<!--c--><d/>t2</a>");
    a.DeleteText(1);
    // Attribute names match without regard to case, so "X" removes x.
    a.DeleteAttribute("X");
    a.DeleteClear(0);
    EXPECT_EQ(a.ToText(false), "<a y=\"2\">t0<b/><d/>t2</a>");
    EXPECT_STREQ(a.Text(1), "t2");
    // After the deletions the content is t0, b, d, t2, so t2 sits at index 3.
    EXPECT_EQ(a.TextPosition(1), 3);

    XmlElement b = a.Child("b");
    XmlElement otherHandle = b;
    b.DeleteNode();
    EXPECT_TRUE(b.IsEmpty());
    EXPECT_EQ(a.ToText(false), "<a y=\"2\">t0<d/>t2</a>");
    // d moves to index 1 once b is removed.
    EXPECT_EQ(a.ChildPosition(0), 1);
    // A handle kept elsewhere still answers safely.
    EXPECT_TRUE(otherHandle.Parent().IsEmpty());
    EXPECT_EQ(otherHandle.ChildCount(), 0);
}

TEST_F(XmlTest, ChildOutlivesItsDocument) {
    XmlElement child;
    {
        XmlElement document = ParseText("<r><c k='v'><g/></c></r>");
        // The child handle keeps its subtree readable after the document handle is gone; only its
        // parent link becomes empty.
        child = document.Child(0);
    }
    EXPECT_TRUE(child.Parent().IsEmpty());
    EXPECT_STREQ(child.Attribute("k"), "v");
    EXPECT_STREQ(child.Child(0).Name(), "g");
}

class XmlSaveTest : public XmlTest {
protected:
    std::string Saved(const XmlElement& node, const char* encoding) {
        std::string path = TempPath("saved.xml");
        // A failed save is reported, and the file is still read afterwards.
        EXPECT_EQ(node.SaveToFile(path.c_str(), encoding, false), XmlError::None);
        return ReadTempFile(path);
    }
};

TEST_F(XmlSaveTest, Utf8ModeWritesTheMarkAndUtf8Label) {
    XmlElement a = ParseText("<a>caf\xC3\xA9</a>");
    const char* expected = "\xEF\xBB\xBF<?xml version=\"1.0\" encoding=\"utf-8\"?>\n<a>caf\xC3\xA9</a>";
    EXPECT_EQ(Saved(a, nullptr), expected);
    // In UTF-8 mode the requested ISO-8859-1 label is ignored, and the output is still marked and
    // labelled utf-8.
    EXPECT_EQ(Saved(a, "ISO-8859-1"), expected);
}

TEST_F(XmlSaveTest, DeclarationGetsOnlyTheMark) {
    XmlElement decl = ParseText("<?xml version=\"1.0\"?><a/>");
    // A node that is itself a declaration gets no added declaration line. UTF-8 mode adds only the
    // byte-order mark, and single-byte mode adds nothing.
    EXPECT_EQ(Saved(decl, nullptr), "\xEF\xBB\xBF<?xml version=\"1.0\"?><a/>");
    SetParserOptions(true, false);
    EXPECT_EQ(Saved(decl, nullptr), "<?xml version=\"1.0\"?><a/>");
}

TEST_F(XmlSaveTest, SingleByteTextIsNeverLabelledUtf8) {
    SetParserOptions(true, false);
    XmlElement a = ParseText("<a>caf\xE9</a>");
    EXPECT_EQ(Saved(a, "windows-1252"), "<?xml version=\"1.0\" encoding=\"windows-1252\"?>\n<a>caf\xE9</a>");
    std::string saved = Saved(a, nullptr);
    // When no encoding is given, single-byte text is labelled ISO-8859-1.
    EXPECT_EQ(saved, "<?xml version=\"1.0\" encoding=\"ISO-8859-1\"?>\n<a>caf\xE9</a>");
    // Read back the engine's way, the byte stays what it was.
    SetParserOptions(true, true);
    std::string path = WriteTempFile("latin1-saved.xml", saved);
    // The file's label, not the parser's UTF-8 setting, decides how the byte is read.
    EXPECT_STREQ(OpenFileOrExit(path.c_str(), "a").Text(), "caf\xE9");
}

TEST_F(XmlSaveTest, ReportsFilesThatCannotBeWritten) {
    XmlElement a = XmlElement::CreateElement("a");
    EXPECT_EQ(a.SaveToFile((testing::TempDir() + "no/such/dir.xml").c_str()), XmlError::CannotOpenWriteFile);
    if (FILE* full = std::fopen("/dev/full", "wb")) {
        std::fclose(full);
        // /dev/full opens but every write to it fails, which gives a write error distinct from the
        // open error. The check is skipped where the device cannot be opened.
        EXPECT_EQ(a.SaveToFile("/dev/full"), XmlError::CannotWriteFile);
    }
}

}  // namespace
