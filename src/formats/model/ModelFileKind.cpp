/*
 * Decides which model reader a file goes to. DetectModelFileKind reads at most kHeadBytes from the
 * file's start and lets ModelKindByContent match the MD2 magic, the 3DS primary chunk id or a
 * leading XML '<'. The file name's extension is consulted only when the bytes match none of these.
 * ModelFileKindName gives each kind's label.
 */
#include "formats/model/ModelFileKind.h"

#include <algorithm>
#include <cctype>
#include <fstream>
#include <vector>

namespace {

// Enough for a byte order mark and a little leading white space.
constexpr size_t kHeadBytes = 256;

// A UTF-16 unit is compared as its full 16-bit value, so any unit with its high byte set counts as
// not white space.
bool IsXmlSpace(uint32_t c) {
    return c == ' ' || c == '\t' || c == '\r' || c == '\n';
}

// The first character that is not white space is '<'; units are one byte,
// or two in either byte order.
bool StartsWithTag(const uint8_t* data, size_t size, size_t unit, bool bigEndian) {
    // A trailing odd byte that cannot fill a two-byte unit is never read; no data, or white space
    // up to the end, gives false.
    for (size_t at = 0; at + unit <= size; at += unit) {
        uint32_t c = data[at];
        // Example: '<' in big-endian UTF-16 is the bytes 00 3C and in little-endian 3C 00; both
        // read as 0x003C.
        if (unit == 2) c = bigEndian ? (uint32_t(data[at]) << 8 | data[at + 1]) : (data[at] | uint32_t(data[at + 1]) << 8);
        if (IsXmlSpace(c)) continue;
        return c == '<';
    }
    return false;
}

bool LooksLikeXml(const uint8_t* data, size_t size) {
    if (size >= 3 && data[0] == 0xEF && data[1] == 0xBB && data[2] == 0xBF) return StartsWithTag(data + 3, size - 3, 1, false);
    if (size >= 2 && data[0] == 0xFF && data[1] == 0xFE) return StartsWithTag(data + 2, size - 2, 2, false);
    if (size >= 2 && data[0] == 0xFE && data[1] == 0xFF) return StartsWithTag(data + 2, size - 2, 2, true);
    return StartsWithTag(data, size, 1, false);
}

}  // namespace

const char* ModelFileKindName(ModelFileKind kind) {
    switch (kind) {
    case ModelFileKind::Md2:
        return "MD2";
    case ModelFileKind::ThreeDs:
        return "3DS";
    case ModelFileKind::Xml:
        return "XML";
    case ModelFileKind::Unknown:
        break;
    }
    return "unknown";
}

ModelFileKind ModelKindByName(const std::string& path) {
    size_t dot = path.find_last_of('.');
    size_t slash = path.find_last_of('/');
    // A dot before the last slash belongs to a directory, so a path such as dir.v2/model has no
    // extension.
    if (dot == std::string::npos || (slash != std::string::npos && dot < slash)) return ModelFileKind::Unknown;
    std::string extension = path.substr(dot + 1);
    std::transform(extension.begin(), extension.end(), extension.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    if (extension == "md2") return ModelFileKind::Md2;
    if (extension == "3ds") return ModelFileKind::ThreeDs;
    if (extension == "xml") return ModelFileKind::Xml;
    return ModelFileKind::Unknown;
}

ModelFileKind ModelKindByContent(const uint8_t* data, size_t size) {
    if (size >= 4 && data[0] == 'I' && data[1] == 'D' && data[2] == 'P' && data[3] == '2') return ModelFileKind::Md2;
    // A chunk header is 6 bytes: the id, then the chunk's length.
    if (size >= 6 && data[0] == 0x4D && data[1] == 0x4D) return ModelFileKind::ThreeDs;
    if (LooksLikeXml(data, size)) return ModelFileKind::Xml;
    return ModelFileKind::Unknown;
}

ModelFileKind DetectModelFileKind(const std::string& path) {
    std::ifstream file(path, std::ios::binary);
    std::vector<uint8_t> head(kHeadBytes);
    file.read(reinterpret_cast<char*>(head.data()), static_cast<std::streamsize>(head.size()));
    // gcount is what actually arrived, so a short file is tested only on its own bytes, and a file
    // that cannot be opened gives 0 bytes, which matches nothing.
    ModelFileKind byContent = ModelKindByContent(head.data(), static_cast<size_t>(file.gcount()));
    return byContent != ModelFileKind::Unknown ? byContent : ModelKindByName(path);
}
