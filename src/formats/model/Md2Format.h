#pragma once
#include <cstddef>
#include <cstdint>

// The layout of an MD2 file (version 8), little-endian throughout, shared by
// the reader, the data tools' writer and the tests' fixtures. The 68-byte
// header holds seventeen signed 32-bit fields at these offsets.
enum Md2HeaderField : size_t {
    kMd2Magic = 0,             // "IDP2", not checked
    kMd2Version = 4,           // must be 8
    kMd2SkinWidth = 8,         // divisor of s
    kMd2SkinHeight = 12,       // divisor of t
    kMd2FrameSize = 16,        // bytes per frame record
    kMd2NumSkins = 20,
    kMd2NumVertices = 24,      // per frame
    kMd2NumTexCoords = 28,
    kMd2NumTriangles = 32,
    kMd2NumGlCommands = 36,    // not used
    kMd2NumFrames = 40,
    kMd2OffsetSkins = 44,
    kMd2OffsetTexCoords = 48,
    kMd2OffsetTriangles = 52,
    kMd2OffsetFrames = 56,
    kMd2OffsetGlCommands = 60, // not used
    kMd2OffsetEnd = 64,        // not used
};

constexpr size_t kMd2HeaderSize = 68;
constexpr uint32_t kMd2MagicValue = 0x32504449;  // "IDP2"
constexpr int32_t kMd2VersionValue = 8;
// A skin name; a texture coordinate (s, t as signed 16-bit); a triangle
// (three vertex indices, then three texture coordinate indices, signed
// 16-bit each).
constexpr size_t kMd2SkinNameSize = 64;
constexpr size_t kMd2TexCoordSize = 4;
constexpr size_t kMd2TriangleSize = 12;
// A frame record: scale and translate (three floats each), a 16-byte name,
// then four bytes per vertex (x, y, z and a normal index).
constexpr size_t kMd2FrameNameSize = 16;
constexpr size_t kMd2FrameHeaderSize = 40;
constexpr size_t kMd2VertexSize = 4;
// The longest frame record the engine reads, room for 2070 vertices.
constexpr int32_t kMd2MaxFrameSize = 8320;
