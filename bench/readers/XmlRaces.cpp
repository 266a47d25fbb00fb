// XML: the engine's parser, pugixml (load_buffer, default options) and
// tinyxml2, each parsing a whole document from memory into a tree and
// freeing it.
#include <pugixml.hpp>
#include <tinyxml2.h>

#include <cstdio>
#include <memory>
#include <string>

#include "Races.h"
#include "XmlModelDocument.h"
#include "formats/io/FileData.h"
#include "formats/xml/XmlEncoding.h"
#include "formats/xml/xmlParser.h"

namespace {

// The document as UTF-8 without a byte-order mark, so every parser gets the
// same text; empty when the file cannot be read.
std::string Utf8Text(const std::string& path) {
    std::vector<uint8_t> bytes;
    // Files under four bytes count as unreadable and yield an empty text, which XmlRaces treats as
    // missing.
    if (!ReadFileData(path, bytes) || bytes.size() < 4) return {};
    bool bigEndian = false;
    std::string text;
    if (LooksLikeUtf16(bytes.data(), bytes.size(), &bigEndian)) {
        // UTF-16 text is converted from its third byte on; a failed conversion also yields an
        // empty text.
        if (!Utf16ToUtf8(bytes.data() + 2, bytes.size() - 2, bigEndian, text)) return {};
        return text;
    }
    // A UTF-8 byte-order mark EF BB BF is dropped: a file starting EF BB BF 3C gives text starting
    // at '<'.
    const size_t bom = bytes[0] == 0xEF && bytes[1] == 0xBB && bytes[2] == 0xBF ? 3 : 0;
    return std::string(bytes.begin() + long(bom), bytes.end());
}

// The three contenders share one text through the shared pointer, so no load copies it; the engine
// is listed first because the report divides each peer's time by the first contender's.
Race XmlRace(const std::string& name, std::shared_ptr<const std::string> text) {
    Race race{"XML", name, {}};
    race.contenders.push_back({"heron", [text] {
                                   XmlParseResult result;
                                   // The engine's parser reads up to the terminating zero of
                                   // c_str, while the peers are given the size.
                                   XmlElement root = ParseText(text->c_str(), nullptr, &result);
                                   // Success needs both no parse error and a non-empty root
                                   // element.
                                   return result.error == XmlError::None && !root.IsEmpty();
                               }});
    race.contenders.push_back({"pugixml", [text] {
                                   pugi::xml_document document;
                                   return bool(document.load_buffer(text->data(), text->size()));
                               }});
    race.contenders.push_back({"tinyxml2", [text] {
                                   tinyxml2::XMLDocument document;
                                   return document.Parse(text->data(), text->size()) == tinyxml2::XML_SUCCESS;
                               }});
    return race;
}

}  // namespace

std::vector<Race> XmlRaces() {
    std::vector<Race> races;
    // The generated document is built once, before any timing.
    races.push_back(XmlRace("engine model 20 MB", std::make_shared<const std::string>(MakeXmlModelDocument(8, 4900))));
    const struct {
        const char* name;
        const char* path;
    } files[] = {
        {"COLLADA duck", "Collada/duck.dae"},
        {"COLLADA sample", "Collada/COLLADA.dae"},
        {"Cinema4D", "Collada/Cinema4D.dae"},
        {"Ogre Mesh.mesh.xml", "Ogre/TheThing/Mesh.mesh.xml"},
    };
    for (const auto& file : files) {
        std::string text = Utf8Text(std::string(kTestModels) + file.path);
        if (text.empty()) {
            std::fprintf(stderr, "XML races need %s%s (assimp-testmodels)\n", kTestModels, file.path);
            // One missing file drops every XML race, the generated one included.
            return {};
        }
        races.push_back(XmlRace(file.name, std::make_shared<const std::string>(std::move(text))));
    }
    return races;
}
