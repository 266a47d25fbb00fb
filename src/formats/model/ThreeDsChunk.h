#pragma once
#include <cstdint>

// The 6-byte header that starts every 3DS chunk. length counts the whole
// chunk, header included; data and sub-chunks fill the other length - 6 bytes.
struct ThreeDsChunk {
    uint16_t id = 0;
    uint32_t length = 0;
};

constexpr uint32_t kThreeDsChunkHeaderSize = 6;

// The chunk ids the engine reads and its tools write.
enum class ThreeDsChunkId : uint16_t {
    Primary = 0x4D4D,  // the whole file
    Version = 0x0002,
    Editor = 0x3D3D,
    MeshVersion = 0x3D3E,  // the editor's first sub-chunk
    Object = 0x4000,
    TriangleMesh = 0x4100,
    VertexList = 0x4110,
    FaceList = 0x4120,
    FaceMaterial = 0x4130,
    TexCoords = 0x4140,
    Material = 0xAFFF,
    MaterialName = 0xA000,
    DiffuseColour = 0xA020,
    TextureMap = 0xA200,
    MapFileName = 0xA300,
    // The colour sub-chunks of a diffuse colour.
    ColourFloat = 0x0010,
    ColourBytes = 0x0011,
    ColourBytesGamma = 0x0012,
    ColourFloatGamma = 0x0013,
};
