/*
 * Turns XML text or files into XmlElement trees and reports the outcome in an XmlParseResult.
 * ParseFile reads the bytes, strips a byte-order mark or converts UTF-16 to UTF-8, and passes
 * zero-terminated text to ParseText. ParseText runs XmlTreeParser under a fresh document node,
 * turns an error offset into a line and column, and picks the node to return. OpenFileOrReport
 * first sets the process-wide ParserOptions from the file's first 200 bytes, then parses and
 * prints a message on any non-zero code; OpenFileOrExit ends the program instead. Those options
 * also decide how LineAndColumn counts characters, so they must be set before parsing.
 */
#include "formats/xml/xmlParser.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <vector>

#include "formats/io/Console.h"
#include "formats/io/FileData.h"
#include "formats/xml/XmlCharacters.h"
#include "formats/xml/XmlElementData.h"
#include "formats/xml/XmlEncoding.h"
#include "formats/xml/XmlTreeParser.h"

namespace {

// Line and column (from 1) of `offset`: a line feed starts a new line, every
// other character, however many bytes it takes, adds a column.
void LineAndColumn(const char* text, size_t offset, XmlParseResult& result) {
    // The character-length table comes from the process-wide options, so whether a multi-byte
    // sequence counts as one column depends on SetParserOptions.
    const CharLengthTable& table = *ParserOptions().charLength;
    const char* end = text + offset;
    result.line = 1;
    result.column = 1;
    for (const char* p = text; p < end && *p;) {
        if (*p == '\n') {
            ++result.line;
            result.column = 1;
            ++p;
        } else {
            ++result.column;
            p = NextCharacter(p, table);
        }
    }
}

// The element named `tag`: `root` itself or its first child of that name,
// following a declaration child into its children, where the rest of a
// document after "<?xml ...?>" lives.
XmlElement FindTag(const XmlElement& root, const char* tag) {
    if (NamesEqual(root.Name(), tag)) return root;
    XmlElement node = root;
    // Entering a declaration restarts the index at 0 in its children, so siblings that follow that
    // declaration are never searched.
    for (int i = 0; i < node.ChildCount();) {
        XmlElement child = node.Child(i);
        if (NamesEqual(child.Name(), tag)) return child;
        if (child.IsDeclaration()) {
            node = child;
            i = 0;
        } else {
            ++i;
        }
    }
    return XmlElement();
}

void Report(XmlParseResult* pResults, const XmlParseResult& result) {
    if (pResults) *pResults = result;
}

// A failure that has no place in the text.
XmlParseResult Failure(XmlError error) {
    XmlParseResult result;
    result.error = error;
    return result;
}

}  // namespace

XmlElement ParseText(const char* lpXML, const char* tag, XmlParseResult* pResults) {
    XmlParseResult result;
    // A null text is reported as NoElements, with no offset.
    if (!lpXML) {
        result.error = XmlError::NoElements;
        Report(pResults, result);
        return XmlElement();
    }
    XmlElement top = XmlElement::CreateDocument();
    // The length comes from strlen, so parsing stops at the first zero byte.
    XmlTreeParser parser(lpXML, std::strlen(lpXML), ParserOptions().Utf8());
    // The return value is not needed here: Error() carries the outcome, including the
    // MissingEndTag warning.
    parser.Parse(*top.Data());
    result.error = parser.Error();
    if (result.error != XmlError::None) {
        result.offset = parser.ErrorOffset();
        LineAndColumn(lpXML, result.offset, result);
    }
    // MissingEndTag falls through, so the tree is still returned along with the warning and its
    // position.
    if (result.error != XmlError::None && result.error != XmlError::MissingEndTag) {
        Report(pResults, result);
        return XmlElement();
    }

    XmlElement root = top;
    const XmlElementData& data = *top.Data();
    // The top node is unwrapped only when its one item is a child element. "<a/>" returns a, and
    // "<?xml ...?><a/>" returns the declaration, since a nests inside it. "<a/>x" keeps the
    // nameless top node.
    if (data.order.count == 1 && data.children.count == 1) root = top.Child(0);
    if (tag && *tag) {
        root = FindTag(root, tag);
        // The new result replaces everything, so an earlier MissingEndTag warning and its offset
        // are dropped.
        if (root.IsEmpty()) result = Failure(XmlError::FirstTagNotFound);
    }
    Report(pResults, result);
    return root;
}

XmlElement ParseFile(const char* fileName, const char* tag, XmlParseResult* pResults) {
    std::vector<uint8_t> bytes;
    if (!fileName || !ReadFileData(fileName, bytes)) {
        Report(pResults, Failure(XmlError::FileNotFound));
        return XmlElement();
    }
    if (bytes.empty()) {
        Report(pResults, Failure(XmlError::NoXmlData));
        return XmlElement();
    }
    bool bigEndian = false;
    // Converted text goes straight to ParseText, so its offsets count bytes of the UTF-8 copy, not
    // of the file. No document start is recorded on this path.
    if (ParserOptions().guessWideChars && LooksLikeUtf16(bytes.data(), bytes.size(), &bigEndian)) {
        size_t skip = 0;
        if ((bytes[0] == 0xFF && bytes[1] == 0xFE) || (bytes[0] == 0xFE && bytes[1] == 0xFF)) skip = 2;
        std::string text;
        if (!Utf16ToUtf8(bytes.data() + skip, bytes.size() - skip, bigEndian, text)) {
            Report(pResults, Failure(XmlError::CharConversion));
            return XmlElement();
        }
        return ParseText(text.c_str(), tag, pResults);
    }
    size_t skip = bytes.size() >= 3 && bytes[0] == 0xEF && bytes[1] == 0xBB && bytes[2] == 0xBF ? 3 : 0;
    // ParseText needs zero-terminated text, and the file bytes carry no terminator.
    bytes.push_back(0);
    XmlParseResult result;
    XmlElement root = ParseText(reinterpret_cast<const char*>(bytes.data()) + skip, tag, &result);
    // Offsets count from the start of the file.
    if (result.error != XmlError::None && result.error != XmlError::FirstTagNotFound) result.offset += skip;
    // Only the UTF-8 path tells the arena how many leading bytes were skipped, either 0 or 3.
    if (XmlElementData* data = root.Data()) data->arena->SetDocumentStart(skip);
    Report(pResults, result);
    return root;
}

XmlElement OpenFileOrReport(const char* fileName, const char* tag, XmlParseResult* pResults) {
    // The file is opened here only to read up to 200 bytes, so the UTF-8 guess governs the parse
    // that follows. If it cannot be opened, the options stay as they were and ParseFile reports
    // FileNotFound.
    if (FILE* file = fileName ? std::fopen(fileName, "rb") : nullptr) {
        uint8_t head[200];
        size_t got = std::fread(head, 1, sizeof head, file);
        std::fclose(file);
        SetParserOptions(true, GuessUtf8(head, got, true));
    }
    XmlParseResult result;
    XmlElement node = ParseFile(fileName, tag, &result);
    Report(pResults, result);
    // Only code 0 returns the node: a MissingEndTag tree is reported and then discarded.
    if (result.error == XmlError::None) return node;
    // A console engine has no message box: the title and the message go to
    // the error stream.
    Console::Write(ConsoleLevel::Error, ConsoleStream::Err, XmlMessage(result, fileName ? fileName : "", tag));
    return XmlElement();
}

XmlElement OpenFileOrExit(const char* fileName, const char* tag) {
    XmlParseResult result;
    XmlElement node = OpenFileOrReport(fileName, tag, &result);
    // Even a warning stops the program.
    if (result.error != XmlError::None) std::exit(255);
    return node;
}

void SetParserOptions(bool guessWideChars, bool strictUtf8) {
    XmlParserOptions& options = ParserOptions();
    options.guessWideChars = guessWideChars;
    // These settings persist for every later parse in the process.
    options.charLength = strictUtf8 ? &kUtf8CharLength : &kSingleByteCharLength;
}
