#pragma once
#include <cstddef>
#include <cstdint>
#include <vector>

#include "formats/model/Md2Status.h"
#include "scene/math/Vector3.h"

// The 68-byte header at the start of an MD2 file; every field is a
// little-endian signed 32-bit value.
struct Md2Header {
    int32_t magic = 0;             // 0, not checked
    int32_t version = 0;           // 4, must be 8
    int32_t skinWidth = 0;         // 8, divisor of s
    int32_t skinHeight = 0;        // 12, divisor of t
    int32_t frameSize = 0;         // 16, bytes per frame record
    int32_t numSkins = 0;          // 20
    int32_t numVertices = 0;       // 24, per frame
    int32_t numTexCoords = 0;      // 28
    int32_t numTriangles = 0;      // 32
    int32_t numGlCommands = 0;     // 36, not used
    int32_t numFrames = 0;         // 40
    int32_t offsetSkins = 0;       // 44
    int32_t offsetTexCoords = 0;   // 48
    int32_t offsetTriangles = 0;   // 52
    int32_t offsetFrames = 0;      // 56
    int32_t offsetGlCommands = 0;  // 60, not used
    int32_t offsetEnd = 0;         // 64, not used
};

struct Md2TexCoord {
    int16_t s = 0;
    int16_t t = 0;
};

struct Md2Triangle {
    int16_t vertexIndex[3] = {0, 0, 0};
    int16_t texCoordIndex[3] = {0, 0, 0};
};

// One key frame with its vertices already in engine axes.
struct Md2Frame {
    // Up to 16 characters; the file need not terminate them.
    char name[17] = {};
    std::vector<Vector3> vertices;
};

// What an MD2 file holds, read from its bytes. Read checks every count,
// offset, frame size and index against the file, so the arrays can be used
// without further checks. The skin names stored in the file are not read:
// the skin comes from the caller.
class Md2Loader {
public:
    // A frame record is at most this long, room for 2070 vertices.
    static constexpr int32_t kMaxFrameSize = 8320;

    Md2Header header;
    std::vector<Md2TexCoord> texCoords;
    std::vector<Md2Triangle> triangles;
    std::vector<Md2Frame> frames;
    // Byte offset at which the last Read found a fault.
    size_t faultOffset = 0;

    Md2Status Read(const uint8_t* data, size_t size);
    void Release();
};
