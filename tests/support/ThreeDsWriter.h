#pragma once
#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "ByteBuilder.h"

// Builds 3DS chunks for small test files: Chunk wraps a body in its 6-byte
// header; the other helpers make the bodies the reader understands.
namespace threeds {

using Bytes = std::vector<uint8_t>;

inline Bytes Chunk(uint16_t id, const Bytes& body) {
    return ByteBuilder().U16(id).U32(static_cast<uint32_t>(body.size() + 6)).Bytes(body).Get();
}

// A chunk whose header states length, whatever the body's real size.
inline Bytes ChunkClaiming(uint16_t id, uint32_t length, const Bytes& body) {
    return ByteBuilder().U16(id).U32(length).Bytes(body).Get();
}

inline Bytes Join(std::initializer_list<Bytes> parts) {
    Bytes out;
    for (const Bytes& p : parts) out.insert(out.end(), p.begin(), p.end());
    return out;
}

inline Bytes Name(const std::string& s) { return ByteBuilder().Text(s, s.size() + 1).Get(); }

inline Bytes Vertices(const std::vector<std::array<float, 3>>& vertices) {
    ByteBuilder b;
    b.U16(static_cast<uint16_t>(vertices.size()));
    for (const auto& v : vertices) b.F32(v[0]).F32(v[1]).F32(v[2]);
    return Chunk(0x4110, b.Get());
}

// The face list; its sub-chunks (face materials) follow the faces inside it.
inline Bytes Faces(const std::vector<std::array<uint16_t, 3>>& faces, const Bytes& subChunks = {}) {
    ByteBuilder b;
    b.U16(static_cast<uint16_t>(faces.size()));
    for (const auto& f : faces) b.U16(f[0]).U16(f[1]).U16(f[2]).U16(7);
    b.Bytes(subChunks);
    return Chunk(0x4120, b.Get());
}

inline Bytes FaceMaterial(const std::string& name, uint16_t faceCount) {
    ByteBuilder b;
    b.Bytes(Name(name)).U16(faceCount);
    for (uint16_t i = 0; i < faceCount; ++i) b.U16(i);
    return Chunk(0x4130, b.Get());
}

inline Bytes TexCoords(const std::vector<std::array<float, 2>>& coords) {
    ByteBuilder b;
    b.U16(static_cast<uint16_t>(coords.size()));
    for (const auto& c : coords) b.F32(c[0]).F32(c[1]);
    return Chunk(0x4140, b.Get());
}

inline Bytes ObjectChunk(const std::string& name, const Bytes& meshChunks) {
    return Chunk(0x4000, Join({Name(name), Chunk(0x4100, meshChunks)}));
}

inline Bytes ByteColour(uint8_t r, uint8_t g, uint8_t b) {
    return Chunk(0x0011, ByteBuilder().U8(r).U8(g).U8(b).Get());
}

inline Bytes FloatColour(float r, float g, float b) {
    return Chunk(0x0010, ByteBuilder().F32(r).F32(g).F32(b).Get());
}

// A material with a name, a diffuse colour chunk and, unless texture is
// empty, a texture map naming the file.
inline Bytes MaterialChunk(const std::string& name, const std::string& texture, const Bytes& colour) {
    Bytes body = Join({Chunk(0xA000, Name(name)), Chunk(0xA020, colour)});
    if (!texture.empty()) body = Join({body, Chunk(0xA200, Chunk(0xA300, Name(texture)))});
    return Chunk(0xAFFF, body);
}

inline Bytes Version(uint32_t version) { return Chunk(0x0002, ByteBuilder().U32(version).Get()); }

// The primary chunk: a version chunk, then an editor chunk holding the mesh
// version and the given materials and objects.
inline Bytes File(const Bytes& editorChunks, uint32_t version = 3) {
    Bytes meshVersion = Chunk(0x3D3E, ByteBuilder().U32(3).Get());
    return Chunk(0x4D4D, Join({Version(version), Chunk(0x3D3D, Join({meshVersion, editorChunks}))}));
}

}  // namespace threeds
