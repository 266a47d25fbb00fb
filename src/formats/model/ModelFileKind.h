#pragma once
#include <cstddef>
#include <cstdint>
#include <string>

// The three model files the engine reads, told apart by name and by content.
enum class ModelFileKind { Unknown, Md2, ThreeDs, Xml };

// "MD2", "3DS", "XML", or "unknown".
const char* ModelFileKindName(ModelFileKind kind);

// By the file name's extension, in any letter case: .md2, .3ds, .xml.
ModelFileKind ModelKindByName(const std::string& path);

// By the first bytes of a file: the MD2 magic "IDP2", the 3DS primary chunk
// id 0x4D4D with room for its header, or an XML document's leading '<'
// (after a byte order mark and white space, in UTF-8 or UTF-16).
ModelFileKind ModelKindByContent(const uint8_t* data, size_t size);

// The content decides when it is recognised, so a file whose extension lies
// still goes to the right reader; otherwise the name does, and that reader
// refuses the file with its own message. A file that cannot be read goes by
// its name.
ModelFileKind DetectModelFileKind(const std::string& path);
