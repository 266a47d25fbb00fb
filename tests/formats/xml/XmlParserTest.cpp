/*
 * Tests the parser from several sides. One table of documents is checked for error code, line and
 * column, and another for the tree written back unformatted. Separate tests cover entity decoding,
 * single-byte mode, lookup of children and attributes by name and position, content order, UTF-8
 * guessing, file reading with a byte-order mark or UTF-16, the error message text, byte offsets,
 * and OpenFileOrExit ending the process. Parse passes no first-tag name, so the whole document
 * tree is returned.
 */
#include "formats/xml/xmlParser.h"

#include <cstring>
#include <string>

#include <gtest/gtest.h>

#include "XmlTestFiles.h"

namespace {

XmlElement Parse(const char* xml, XmlParseResult* result = nullptr) { return ParseText(xml, nullptr, result); }

struct ErrorCase {
    const char* xml;
    XmlError error;
    int line;
    int column;
};

// Every failure and warning a document can give, with where it is noticed.
const ErrorCase kErrorCases[] = {
    {"<a/>", XmlError::None, 0, 0},
    {"<?xml version=\"1.0\"?>", XmlError::None, 0, 0},
    {"<a>", XmlError::MissingEndTag, 1, 4},
    {"<a><b></a>", XmlError::MissingEndTag, 1, 11},
    {"<a>\n  <b>\n</a>", XmlError::MissingEndTag, 3, 5},
    {"<a></b>", XmlError::UnmatchedEndTag, 1, 8},
    {"<a></ab>", XmlError::UnmatchedEndTag, 1, 9},
    {"<a><![CDATA[x</a>", XmlError::UnmatchedEndClearTag, 1, 13},
    {"<a><!-- x </a>", XmlError::UnmatchedEndClearTag, 1, 8},
    {"<>", XmlError::MissingTagName, 1, 3},
    {"<a></>", XmlError::MissingEndTagName, 1, 7},
    {"<a>x</a", XmlError::MissingEndTagName, 1, 8},
    {"<a =x>", XmlError::UnexpectedToken, 1, 5},
    {"<a x=>", XmlError::UnexpectedToken, 1, 7},
    {"<a x=\"1\"", XmlError::UnexpectedToken, 1, 9},
    {"<a>&foo;</a>", XmlError::UnknownCharacterEntity, 1, 11},
    {"<a>&amp</a>", XmlError::UnknownCharacterEntity, 1, 10},
    {"<a>&#;</a>", XmlError::UnknownCharacterEntity, 1, 9},
    {"<a>&#12a;</a>", XmlError::UnknownCharacterEntity, 1, 12},
    {"<a>&#0;</a>", XmlError::UnknownCharacterEntity, 1, 10},
    {"<a>&#x110000;</a>", XmlError::UnknownCharacterEntity, 1, 16},
    {"<a x='&bad;'/>", XmlError::UnknownCharacterEntity, 1, 13},
    // Columns count characters: "é" is one.
    {"<a>\xC3\xA9&x;</a>", XmlError::UnknownCharacterEntity, 1, 10},
};

// Gives each parameterised case a readable name made of the error number and the printable
// document.
void PrintTo(const ErrorCase& c, std::ostream* os) {
    *os << "code" << static_cast<int>(c.error) << "_" << Printable(c.xml);
}

class XmlParseErrors : public XmlTest, public testing::WithParamInterface<ErrorCase> {};

TEST_P(XmlParseErrors, ReportsCodeLineAndColumn) {
    const ErrorCase& c = GetParam();
    XmlParseResult result;
    XmlElement root = Parse(c.xml, &result);
    EXPECT_EQ(result.error, c.error) << ErrorText(result.error);
    EXPECT_EQ(result.line, c.line);
    EXPECT_EQ(result.column, c.column);
    // Warnings keep the tree; errors give the empty node.
    EXPECT_EQ(root.IsEmpty(), static_cast<int>(c.error) >= 2);
}

INSTANTIATE_TEST_SUITE_P(Table, XmlParseErrors, testing::ValuesIn(kErrorCases));

struct TreeCase {
    // The rows show several rules. End tags match names regardless of case and may hold trailing
    // blanks. Unquoted values are written quoted. Blanks around text next to a comment are
    // trimmed. A stray ">" or quote in text is accepted and then escaped. Lowercase "cdata" is
    // written uppercase. A pre section keeps its content raw. DOCTYPE and processing instructions
    // are kept. Text after the last element is dropped. Bytes that are not valid UTF-8 pass
    // through unchanged.
    const char* xml;
    const char* text;  // ToText(false) of the result
};

// How documents become trees, shown by writing the tree back unformatted.
const TreeCase kTreeCases[] = {
    {"<a b c=\"1\" d/>", "<a b c=\"1\" d/>"},
    {"<a x=1 y='two words'></a>", "<a x=\"1\" y=\"two words\"/>"},
    {"<A></a >", "<A/>"},
    {"<a><b></a>", "<a><b/></a>"},
    {"<a>\n  x <!--c-->  y\t\n</a>", "<a>x<!--c-->y</a>"},
    {"<a>1 > 0 = \"yes\" /></a>", "<a>1 &gt; 0 = &quot;yes&quot; /&gt;</a>"},
    {"<a><![cdata[<raw> & ]]></a>", "<a><![CDATA[<raw> & ]]></a>"},
    {"<a><pre> <b> </PRE></a>", "<a><PRE> <b> </PRE></a>"},
    {"<!DOCTYPE r><r/>", "<!DOCTYPE r><r/>"},
    {"<?xml version=\"1.0\"?><r/>", "<?xml version=\"1.0\"?><r/>"},
    {"<?xml version=\"1.0\" standalone?>", "<?xml version=\"1.0\" standalone?>"},
    {"<?pi?><r/>", "<?pi?><r/>"},
    {"<a/><b/>", "<a/><b/>"},
    {"<a/>text", "<a/>"},
    {"<a x=\"caf\xE9\"/>", "<a x=\"caf\xE9\"/>"},
    // Values ended by the other quote, past sixteen bytes, with entities
    // decoded where they stand, empty, unquoted among quoted, spaced out.
    {"<a v=\"it's\" w='say \"hi\"'/>", "<a v=\"it&apos;s\" w=\"say &quot;hi&quot;\"/>"},
    {"<a v=\"a value well past sixteen bytes\" w=\"x\"/>", "<a v=\"a value well past sixteen bytes\" w=\"x\"/>"},
    {"<a v=\"x &amp; y\" w=\"&#65;&lt;\">x &amp; y</a>", "<a v=\"x &amp; y\" w=\"A&lt;\">x &amp; y</a>"},
    {"<a v=\"\" w=2 x=\"3\"/>", "<a v=\"\" w=\"2\" x=\"3\"/>"},
    {"<a   v  =  \"spaced\"   />", "<a v=\"spaced\"/>"},
    {"<a>\xC3</a>", "<a>\xC3</a>"},
};

void PrintTo(const TreeCase& c, std::ostream* os) { *os << Printable(c.xml); }

class XmlTrees : public XmlTest, public testing::WithParamInterface<TreeCase> {};

TEST_P(XmlTrees, WriteBackAsExpected) {
    XmlParseResult result;
    XmlElement root = Parse(GetParam().xml, &result);
    // Warnings are allowed here: the case with the missing end tag still must write back its tree.
    EXPECT_LE(static_cast<int>(result.error), 1) << ErrorText(result.error);
    EXPECT_EQ(root.ToText(false), GetParam().text);
}

INSTANTIATE_TEST_SUITE_P(Table, XmlTrees, testing::ValuesIn(kTreeCases));

TEST_F(XmlTest, NullTextHasNoElements) {
    XmlParseResult result;
    // A null text reports NoElements rather than crashing, and returns the empty node.
    EXPECT_TRUE(ParseText(nullptr, nullptr, &result).IsEmpty());
    EXPECT_EQ(result.error, XmlError::NoElements);
}

TEST_F(XmlTest, DecodesEntitiesInTextsAndValues) {
    // Entity names match regardless of case, and hex references accept "x" or "X". Code points
    // above 127 become UTF-8, so &#x20AC; yields three bytes and &#233; yields two.
    XmlElement a = Parse("<a v=\"&LT;&#65;&#x41;&#X61;\">&AMP; &lt;&gt;&quot;&apos; &#x20AC;&#233;</a>");
    EXPECT_STREQ(a.Attribute("v"), "<AAa");
    EXPECT_STREQ(a.Text(), "& <>\"' \xE2\x82\xAC\xC3\xA9");
}

TEST_F(XmlTest, NumericReferencesInSingleByteModeMustFitAByte) {
    SetParserOptions(true, false);
    // In single-byte mode &#233; becomes the single byte 233. 8364 does not fit a byte, so it is
    // rejected and the tree is empty.
    EXPECT_STREQ(Parse("<a>&#233;&#x41;</a>").Text(), "\xE9"
                                                      "A");
    XmlParseResult result;
    EXPECT_TRUE(Parse("<a>&#8364;</a>", &result).IsEmpty());
    EXPECT_EQ(result.error, XmlError::UnknownCharacterEntity);
}

TEST_F(XmlTest, ColumnsCountBytesInSingleByteMode) {
    SetParserOptions(true, false);
    XmlParseResult result;
    Parse("<a>\xC3\xA9&x;</a>", &result);
    // The two UTF-8 bytes count as two columns here, giving 11 instead of the 10 in the table.
    EXPECT_EQ(result.column, 11);
}

TEST_F(XmlTest, TextBeforeAClearSectionIsDecodedOnce) {
    XmlElement a = Parse("<a>a &amp; b<!-- c --></a>");
    EXPECT_STREQ(a.Text(), "a & b");
    // Written and read again, the text keeps a single "&amp;".
    std::string once = a.ToText(false);
    EXPECT_EQ(once, "<a>a &amp; b<!-- c --></a>");
    EXPECT_EQ(Parse(once.c_str()).ToText(false), once);
}

TEST_F(XmlTest, BareAttributeIsPresentWithoutValue) {
    XmlElement a = Parse("<a flag other=\"1\"/>");
    // HasAttribute matches names regardless of case. Attribute returns null for a bare attribute
    // just as for a missing one, so only HasAttribute tells the two apart.
    EXPECT_TRUE(a.HasAttribute("FLAG"));
    EXPECT_EQ(a.Attribute("flag"), nullptr);
    EXPECT_STREQ(a.AttributeName(0), "flag");
    EXPECT_STREQ(a.Attribute("other"), "1");
    EXPECT_FALSE(a.HasAttribute("missing"));
}

TEST_F(XmlTest, DeclarationCutsTheQuestionMarkAndAdoptsWhatFollows) {
    // The declaration is named "xml" without the "?". The unquoted value is accepted, and the root
    // that follows becomes the declaration's child.
    XmlElement decl = Parse("<?xml version='1.0' encoding=utf-8?><root><a/></root>");
    EXPECT_TRUE(decl.IsDeclaration());
    EXPECT_STREQ(decl.Name(), "xml");
    EXPECT_STREQ(decl.Attribute("encoding"), "utf-8");
    // The closing "?" is not taken for a third attribute.
    EXPECT_EQ(decl.AttributeCount(), 2);
    EXPECT_STREQ(decl.Child(0).Name(), "root");
}

TEST_F(XmlTest, TagSearchLooksThroughDeclarations) {
    const char* xml = "<?xml version=\"1.0\"?><!-- c --><HeronModelFormat><model/></HeronModelFormat>";
    XmlParseResult result;
    // The first-tag search ignores case and skips the declaration and the comment before the
    // element.
    XmlElement root = ParseText(xml, "heronmodelformat", &result);
    EXPECT_EQ(result.error, XmlError::None);
    EXPECT_STREQ(root.Name(), "HeronModelFormat");

    EXPECT_TRUE(ParseText(xml, "Missing", &result).IsEmpty());
    EXPECT_EQ(result.error, XmlError::FirstTagNotFound);
    // A missing first tag has no place in the text, so line and column stay 0.
    EXPECT_EQ(result.line, 0);
    EXPECT_EQ(result.column, 0);
}

TEST_F(XmlTest, FindsChildrenByNameAndPosition) {
    XmlElement m = Parse("<m><material n='0'/><other/><MATERIAL n='1'/><material n='2' k='v'/></m>");
    // Child(name, n) counts only children whose names match regardless of case. Index 1 is
    // MATERIAL, and index 3 lies past the three matches.
    EXPECT_STREQ(m.Child("Material", 1).Attribute("n"), "1");
    EXPECT_TRUE(m.Child("material", 3).IsEmpty());
    EXPECT_EQ(m.ChildCount("material"), 3);
    // Child(n) counts every child, whatever its name.
    EXPECT_STREQ(m.Child(1).Name(), "other");

    int i = 1;
    // The pointer form starts searching at child index i and, on a match, leaves i one past it.
    // From 1 it skips "other" and finds MATERIAL at 2, leaving 3; the next call finds index 3 and
    // leaves 4, and the third finds nothing.
    EXPECT_STREQ(m.Child("material", &i).Attribute("n"), "1");
    EXPECT_EQ(i, 3);
    EXPECT_STREQ(m.Child("material", &i).Attribute("n"), "2");
    EXPECT_TRUE(m.Child("material", &i).IsEmpty());

    int j = 0;
    // The attribute name "K" matches k regardless of case, and the value must equal "v". The match
    // is child 3, so j becomes 4.
    EXPECT_STREQ(m.ChildWithAttribute("material", "K", "v", &j).Attribute("n"), "2");
    EXPECT_EQ(j, 4);
    EXPECT_TRUE(m.ChildWithAttribute("material", "n", "9").IsEmpty());
    // With no value given, the first child that has the attribute at all is returned.
    EXPECT_STREQ(m.ChildWithAttribute("material", "n").Attribute("n"), "0");
}

TEST_F(XmlTest, FindsRepeatedAttributes) {
    XmlElement a = Parse("<a k='1' x='2' K='3'/>");
    // The second k, counted regardless of case, is K='3'. The pointer form steps from index 0 to 1
    // and then to 3, past the x attribute in between.
    EXPECT_STREQ(a.Attribute("k", 1), "3");
    int j = 0;
    EXPECT_STREQ(a.Attribute("k", &j), "1");
    EXPECT_STREQ(a.Attribute("k", &j), "3");
    EXPECT_EQ(j, 3);
    EXPECT_EQ(a.Attribute("k", &j), nullptr);
}

TEST_F(XmlTest, ListsContentsInDocumentOrder) {
    XmlElement a = Parse("<a k='v'>one<b/><!--c-->two<d/></a>");
    // Attributes, texts, children and clear sections are all counted: 1 + 2 + 2 + 1 = 6. Index 6
    // lies past the end and reports kind None.
    EXPECT_EQ(a.ElementCount(), 6);
    const XmlContentKind kinds[] = {XmlContentKind::Attribute, XmlContentKind::Text, XmlContentKind::Child,
                                    XmlContentKind::Clear,     XmlContentKind::Text, XmlContentKind::Child,
                                    XmlContentKind::None};
    for (int i = 0; i < 7; ++i) EXPECT_EQ(a.ContentAt(i).kind, kinds[i]) << i;
    EXPECT_STREQ(a.ContentAt(4).text, "two");
    EXPECT_STREQ(a.ContentAt(5).child.Name(), "d");
    EXPECT_STREQ(a.ContentAt(3).clear.value, "c");
    EXPECT_STREQ(a.ContentAt(3).clear.openTag, "<!--");
    // These positions skip attributes: d is ContentAt(5) but child position 4, and "two" is text
    // position 3. A clear section that does not exist gives -1.
    EXPECT_EQ(a.ChildPosition(1), 4);
    EXPECT_EQ(a.TextPosition(1), 3);
    EXPECT_EQ(a.ClearPosition(0), 2);
    EXPECT_EQ(a.ClearPosition(1), -1);
    EXPECT_EQ(a.Child(0).Parent(), a);
}

TEST_F(XmlTest, EmptyNodeAnswersNothing) {
    // Asking for a missing child returns the empty node. Every query on it then answers null, 0 or
    // empty, and adding to it creates nothing.
    XmlElement none = Parse("<a/>").Child("missing");
    EXPECT_TRUE(none.IsEmpty());
    EXPECT_EQ(none.Name(), nullptr);
    EXPECT_EQ(none.ChildCount(), 0);
    EXPECT_EQ(none.ElementCount(), 0);
    EXPECT_EQ(none.Attribute("x"), nullptr);
    EXPECT_EQ(none.Text(), nullptr);
    EXPECT_TRUE(none.Child(0).IsEmpty());
    EXPECT_TRUE(none.Parent().IsEmpty());
    EXPECT_EQ(none.ContentAt(0).kind, XmlContentKind::None);
    EXPECT_TRUE(none.AddChild("x").IsEmpty());
    EXPECT_EQ(none.ToText(true), "");
}

// The 100000 unclosed elements give only the warning. Writing back gives 99999 "<a>", one "<a/>"
// and 99999 "</a>", which is 7 × 99999 + 4 = 699997 bytes.
TEST_F(XmlTest, DeepNestingNeitherOverflowsNorLeaks) {
    std::string xml;
    for (int i = 0; i < 100000; ++i) xml += "<a>";
    XmlParseResult result;
    XmlElement root = Parse(xml.c_str(), &result);
    EXPECT_EQ(result.error, XmlError::MissingEndTag);
    EXPECT_EQ(root.ToText(false).size(), 100000u * 7 - 3);
}

TEST_F(XmlTest, GuessUtf8) {
    const std::string ascii = "<?xml version=\"1.0\"?><root/>";
    // The flag says whether an encoding named in the declaration may decide; when it is false only
    // the bytes are judged.
    auto guess = [](const std::string& s, bool useEncoding) {
        return GuessUtf8(reinterpret_cast<const uint8_t*>(s.data()), s.size(), useEncoding);
    };
    EXPECT_TRUE(guess(ascii, true));
    EXPECT_FALSE(guess(ascii.substr(0, 24), false));
    EXPECT_FALSE(guess("<?xml encoding=\"ISO-8859-1\"?><root/>", true));
    EXPECT_TRUE(guess("<?xml encoding=\"ISO-8859-1\"?><root/>", false));
    // Blanks around "=" and inside the quotes are tolerated, and "UTF8" without a hyphen still
    // counts.
    EXPECT_TRUE(guess("<?xml encoding = ' UTF8' ?><root>x</root>", true));
    EXPECT_TRUE(guess("<?xml encoding is not said here?><root/>", true));
    // A lone byte above 127 followed by ASCII is not valid UTF-8, while the two-byte sequence on
    // the next line is. A leading byte-order mark decides for UTF-8 even when invalid bytes
    // follow.
    EXPECT_FALSE(guess("<root>caf\xE9 au lait, encore</root>", false));
    EXPECT_TRUE(guess("<root>caf\xC3\xA9 au lait, encore</root>", false));
    EXPECT_TRUE(guess("\xEF\xBB\xBF<root>caf\xE9 au lait</root>", false));
    // UTF-16 text without a byte-order mark, full of zero bytes, is not taken for UTF-8.
    const std::string utf16("<\0r\0o\0o\0t\0/\0>\0<\0r\0o\0o\0t\0/\0>\0", 28);
    EXPECT_FALSE(guess(utf16, false));
}

TEST_F(XmlTest, ParseFileSkipsTheByteOrderMark) {
    std::string path = WriteTempFile("bom.xml", "\xEF\xBB\xBF<a>x</a>");
    XmlParseResult result;
    XmlElement a = ParseFile(path.c_str(), "a", &result);
    EXPECT_EQ(result.error, XmlError::None);
    EXPECT_STREQ(a.Text(), "x");
}

TEST_F(XmlTest, ParseFileConvertsUtf16) {
    // The little-endian text starts with a byte-order mark, while the big-endian one has none.
    // Both hold the code unit 233, which must come out as two UTF-8 bytes.
    const std::string little("\xFF\xFE<\0a\0>\0\xE9\0<\0/\0a\0>\0", 18);
    const std::string big("\0<\0a\0>\0\xE9\0<\0/\0a\0>", 16);
    for (const std::string& bytes : {little, big}) {
        XmlParseResult result;
        XmlElement a = ParseFile(WriteTempFile("utf16.xml", bytes).c_str(), nullptr, &result);
        EXPECT_EQ(result.error, XmlError::None);
        EXPECT_STREQ(a.Text(), "\xC3\xA9");
    }
    // An unpaired surrogate cannot be converted.
    XmlParseResult result;
    // The code unit 0xD800 starts a surrogate pair, but ">" follows instead of its second half, so
    // conversion fails.
    ParseFile(WriteTempFile("bad16.xml", std::string("\xFF\xFE<\0\x00\xD8>\0", 8)).c_str(), nullptr, &result);
    EXPECT_EQ(result.error, XmlError::CharConversion);
}

TEST_F(XmlTest, ParseFileReportsMissingAndEmptyFiles) {
    XmlParseResult result;
    EXPECT_TRUE(ParseFile((testing::TempDir() + "no/such.xml").c_str(), nullptr, &result).IsEmpty());
    EXPECT_EQ(result.error, XmlError::FileNotFound);
    // A file of zero bytes exists, so it is reported as holding no data rather than as not found.
    ParseFile(WriteTempFile("empty.xml", "").c_str(), nullptr, &result);
    EXPECT_EQ(result.error, XmlError::NoXmlData);
}

TEST_F(XmlTest, OpenFileOrExitReadsLatin1DocumentsAsSingleBytes) {
    std::string path =
        WriteTempFile("latin1.xml", "<?xml version=\"1.0\" encoding=\"ISO-8859-1\"?><a>caf\xE9 &#233;</a>");
    // The ISO-8859-1 label makes both the raw byte and the reference &#233; come out as the single
    // byte 233.
    XmlElement a = OpenFileOrExit(path.c_str(), "a");
    EXPECT_STREQ(a.Text(), "caf\xE9 \xE9");
}

// The engine's message box text under its title, then where and why.
TEST_F(XmlTest, FormatsTheErrorMessage) {
    XmlParseResult missing;
    missing.error = XmlError::FirstTagNotFound;
    // The message holds a title line, the file line, the ErrorText for the code, and the line and
    // column. A missing first tag adds the name expected. A final line then gives the file, the
    // byte offset and a short reason.
    EXPECT_EQ(XmlMessage(missing, "m.xml", "HeronModelFormat"),
              "XML Parsing error\nXML Parsing error inside file 'm.xml'.\nError: First Tag not found\n"
              "At line 0, column 0.\nFirst Tag should be 'HeronModelFormat'.\n"
              "  in \"m.xml\" at byte 0: the element asked for is not there\n");
    XmlParseResult warning;
    ParseText("<a><b></a>", "a", &warning);
    EXPECT_EQ(warning.error, XmlError::MissingEndTag);
    // The offset is 10, the full length of the text, where the open element is finally noticed.
    // This code's text is labelled a warning.
    EXPECT_EQ(warning.offset, 10u);
    EXPECT_EQ(XmlMessage(warning, "m.xml", "a"),
              "XML Parsing error\nXML Parsing error inside file 'm.xml'.\nWarning: Unmatched end tag\n"
              "At line 1, column 11.\n  in \"m.xml\" at byte 10: an element is left open\n");
    // ErrorText also takes a plain number, and a number with no code gives "Unknown".
    EXPECT_STREQ(ErrorText(22), "Unknown");
    EXPECT_STREQ(ErrorText(XmlError::Base64BufferTooSmall), "Error: Base64 decode output buffer is too small");
}

// Offsets count from the start of the file, a UTF-8 byte-order mark included;
// an element tells where its name stands.
TEST_F(XmlTest, OffsetsCountFromTheStartOfTheFile) {
    XmlParseResult result;
    ParseFile(WriteTempFile("bom.xml", "\xEF\xBB\xBF<a><b x='1'/></c>").c_str(), "a", &result);
    EXPECT_EQ(result.error, XmlError::UnmatchedEndTag);
    // The offset lands just past "</c>", which ends at byte 17 of the text, plus the 3 bytes of
    // the byte-order mark.
    EXPECT_EQ(result.offset, 3u + 17u);
    XmlElement a = ParseFile(WriteTempFile("bom-ok.xml", "\xEF\xBB\xBF<a>\n <b/></a>").c_str(), "a", &result);
    // The offset is that of the name: "a" is at 3 + 1 = 4, and "b" follows the line feed and blank
    // at 9. An element built in code has offset 0.
    EXPECT_EQ(a.Offset(), 4u);
    EXPECT_EQ(a.Child("b").Offset(), 9u);
    EXPECT_EQ(XmlElement::CreateElement("made").Offset(), 0u);
}

using XmlDeathTest = XmlTest;

TEST_F(XmlDeathTest, OpenFileOrExitEndsTheProgramEvenOnAWarning) {
    std::string path = WriteTempFile("warning.xml", "<a><b></a>");
    // Exit code 255 comes even for a warning, and the message must appear on the error stream.
    EXPECT_EXIT(OpenFileOrExit(path.c_str(), "a"), testing::ExitedWithCode(255),
                "XML Parsing error\nXML Parsing error inside file .*\nWarning: Unmatched end tag\nAt line 1, column 11");
}

TEST_F(XmlDeathTest, OpenFileOrExitNamesTheMissingRoot) {
    std::string path = WriteTempFile("other.xml", "<other/>");
    // The message carries the first-tag name that was asked for.
    EXPECT_EXIT(OpenFileOrExit(path.c_str(), "HeronModelFormat"), testing::ExitedWithCode(255),
                "First Tag should be 'HeronModelFormat'");
}

}  // namespace
