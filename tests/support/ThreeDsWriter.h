#pragma once
#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "formats/io/ByteWriter.h"
#include "formats/model/ThreeDsChunk.h"

// Builds 3DS chunks for small test files: Chunk wraps a body in its 6-byte
// header; the other helpers make the bodies the reader understands.
namespace threeds {

using Bytes = std::vector<uint8_t>;
using Id = ThreeDsChunkId;

// A chunk of any id, the engine's or not.
inline Bytes Chunk(uint16_t id, const Bytes& body) {
    return ByteWriter().U16(id).U32(static_cast<uint32_t>(body.size() + kThreeDsChunkHeaderSize)).Bytes(body).Take();
}
inline Bytes Chunk(Id id, const Bytes& body) { return Chunk(static_cast<uint16_t>(id), body); }

// A chunk whose header states length, whatever the body's real size.
inline Bytes ChunkClaiming(uint16_t id, uint32_t length, const Bytes& body) {
    return ByteWriter().U16(id).U32(length).Bytes(body).Take();
}
inline Bytes ChunkClaiming(Id id, uint32_t length, const Bytes& body) {
    return ChunkClaiming(static_cast<uint16_t>(id), length, body);
}

inline Bytes Join(std::initializer_list<Bytes> parts) {
    Bytes out;
    for (const Bytes& p : parts) out.insert(out.end(), p.begin(), p.end());
    return out;
}

inline Bytes Name(const std::string& s) { return ByteWriter().Text(s).Take(); }

inline Bytes Vertices(const std::vector<std::array<float, 3>>& vertices) {
    ByteWriter b;
    b.U16(static_cast<uint16_t>(vertices.size()));
    for (const auto& v : vertices) b.F32(v[0]).F32(v[1]).F32(v[2]);
    return Chunk(Id::VertexList, b.Take());
}

// The face list; its sub-chunks (face materials) follow the faces inside it.
inline Bytes Faces(const std::vector<std::array<uint16_t, 3>>& faces, const Bytes& subChunks = {}) {
    ByteWriter b;
    b.U16(static_cast<uint16_t>(faces.size()));
    for (const auto& f : faces) b.U16(f[0]).U16(f[1]).U16(f[2]).U16(7);
    b.Bytes(subChunks);
    return Chunk(Id::FaceList, b.Take());
}

inline Bytes FaceMaterial(const std::string& name, uint16_t faceCount) {
    ByteWriter b;
    b.Bytes(Name(name)).U16(faceCount);
    for (uint16_t i = 0; i < faceCount; ++i) b.U16(i);
    return Chunk(Id::FaceMaterial, b.Take());
}

inline Bytes TexCoords(const std::vector<std::array<float, 2>>& coords) {
    ByteWriter b;
    b.U16(static_cast<uint16_t>(coords.size()));
    for (const auto& c : coords) b.F32(c[0]).F32(c[1]);
    return Chunk(Id::TexCoords, b.Take());
}

inline Bytes ObjectChunk(const std::string& name, const Bytes& meshChunks) {
    return Chunk(Id::Object, Join({Name(name), Chunk(Id::TriangleMesh, meshChunks)}));
}

inline Bytes ByteColour(uint8_t r, uint8_t g, uint8_t b) {
    return Chunk(Id::ColourBytes, ByteWriter().U8(r).U8(g).U8(b).Take());
}

inline Bytes FloatColour(float r, float g, float b) {
    return Chunk(Id::ColourFloat, ByteWriter().F32(r).F32(g).F32(b).Take());
}

// A material with a name, a diffuse colour chunk and, unless texture is
// empty, a texture map naming the file.
inline Bytes MaterialChunk(const std::string& name, const std::string& texture, const Bytes& colour) {
    Bytes body = Join({Chunk(Id::MaterialName, Name(name)), Chunk(Id::DiffuseColour, colour)});
    if (!texture.empty()) body = Join({body, Chunk(Id::TextureMap, Chunk(Id::MapFileName, Name(texture)))});
    return Chunk(Id::Material, body);
}

inline Bytes Version(uint32_t version) { return Chunk(Id::Version, ByteWriter().U32(version).Take()); }

// The primary chunk: a version chunk, then an editor chunk holding the mesh
// version and the given materials and objects.
inline Bytes File(const Bytes& editorChunks, uint32_t version = 3) {
    Bytes meshVersion = Chunk(Id::MeshVersion, ByteWriter().U32(3).Take());
    return Chunk(Id::Primary, Join({Version(version), Chunk(Id::Editor, Join({meshVersion, editorChunks}))}));
}

}  // namespace threeds
