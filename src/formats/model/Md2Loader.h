#pragma once
#include <cstddef>
#include <cstdint>
#include <vector>

#include "formats/model/Md2Error.h"
#include "formats/model/Md2Format.h"
#include "scene/math/Vector3.h"

// The header at the start of an MD2 file, its fields in file order (their
// offsets are Md2HeaderField's).
struct Md2Header {
    int32_t magic = 0;
    int32_t version = 0;
    int32_t skinWidth = 0;
    int32_t skinHeight = 0;
    int32_t frameSize = 0;
    int32_t numSkins = 0;
    int32_t numVertices = 0;
    int32_t numTexCoords = 0;
    int32_t numTriangles = 0;
    int32_t numGlCommands = 0;
    int32_t numFrames = 0;
    int32_t offsetSkins = 0;
    int32_t offsetTexCoords = 0;
    int32_t offsetTriangles = 0;
    int32_t offsetFrames = 0;
    int32_t offsetGlCommands = 0;
    int32_t offsetEnd = 0;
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
    // The file need not terminate the name.
    char name[kMd2FrameNameSize + 1] = {};
    std::vector<Vector3> vertices;
};

// What an MD2 file holds, read from its bytes. Read checks every count,
// offset, frame size and index against the file, so the arrays can be used
// without further checks. The skin names stored in the file are not read:
// the skin comes from the caller.
class Md2Loader {
public:
    Md2Header header;
    std::vector<Md2TexCoord> texCoords;
    std::vector<Md2Triangle> triangles;
    std::vector<Md2Frame> frames;

    DecodeResult<Md2Error> Read(const uint8_t* data, size_t size);
    void Release();
};
