#pragma once
#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "formats/io/ByteWriter.h"
#include "formats/model/Md2Format.h"

// Writes small MD2 files: the 68-byte header, then texture coordinates,
// triangles and frames back to back. Tests corrupt the result by patching
// header fields at their offsets (Md2HeaderField).
struct Md2FrameContents {
    std::string name;
    float scale[3] = {1.0f, 1.0f, 1.0f};
    float translate[3] = {0.0f, 0.0f, 0.0f};
    // x, y, z bytes per vertex, in the file's axes
    std::vector<std::array<uint8_t, 3>> vertices;
};

struct Md2Contents {
    int32_t magic = static_cast<int32_t>(kMd2MagicValue);
    int32_t version = kMd2VersionValue;
    int32_t skinWidth = 256;
    int32_t skinHeight = 128;
    std::vector<std::array<int16_t, 2>> texCoords;
    // three vertex indices, then three texture coordinate indices
    std::vector<std::array<int16_t, 6>> triangles;
    std::vector<Md2FrameContents> frames;
    // extra bytes at the end of every frame record
    int32_t framePadding = 0;
};

inline std::vector<uint8_t> WriteMd2(const Md2Contents& md2) {
    const int32_t numVertices = md2.frames.empty() ? 0 : static_cast<int32_t>(md2.frames[0].vertices.size());
    const int32_t frameSize = static_cast<int32_t>(kMd2FrameHeaderSize + kMd2VertexSize * size_t(numVertices)) +
                              md2.framePadding;
    const int32_t offsetTexCoords = static_cast<int32_t>(kMd2HeaderSize);
    const int32_t offsetTriangles = offsetTexCoords + static_cast<int32_t>(kMd2TexCoordSize * md2.texCoords.size());
    const int32_t offsetFrames = offsetTriangles + static_cast<int32_t>(kMd2TriangleSize * md2.triangles.size());
    const int32_t offsetEnd = offsetFrames + frameSize * static_cast<int32_t>(md2.frames.size());
    ByteWriter b;
    b.S32(md2.magic).S32(md2.version).S32(md2.skinWidth).S32(md2.skinHeight).S32(frameSize);
    b.S32(0).S32(numVertices).S32(static_cast<int32_t>(md2.texCoords.size()));
    b.S32(static_cast<int32_t>(md2.triangles.size())).S32(0).S32(static_cast<int32_t>(md2.frames.size()));
    b.S32(offsetEnd).S32(offsetTexCoords).S32(offsetTriangles).S32(offsetFrames).S32(offsetEnd).S32(offsetEnd);
    for (const auto& tc : md2.texCoords) b.S16(tc[0]).S16(tc[1]);
    for (const auto& tri : md2.triangles)
        for (int16_t i : tri) b.S16(i);
    for (const Md2FrameContents& frame : md2.frames) {
        for (float s : frame.scale) b.F32(s);
        for (float t : frame.translate) b.F32(t);
        b.FixedText(frame.name, kMd2FrameNameSize);
        for (const auto& v : frame.vertices) b.U8(v[0]).U8(v[1]).U8(v[2]).U8(0);
        b.Zeros(static_cast<size_t>(md2.framePadding));
    }
    return b.Take();
}

inline void PatchS32(std::vector<uint8_t>& bytes, size_t offset, int32_t value) {
    for (int i = 0; i < 4; ++i) bytes[offset + i] = static_cast<uint8_t>(static_cast<uint32_t>(value) >> (8 * i));
}
