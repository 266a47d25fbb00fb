#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "scene/math/Vector3.h"

// One key frame: its name (MD2 groups frames into animations by the name
// without its trailing number, e.g. "stand01") and a position per vertex in
// the file's axes (X forward, Y left, Z up).
struct Md2FrameData {
    std::string name;
    std::vector<Vector3> positions;
};

// A key-frame model as the MD2 file holds it. Texture coordinates are skin
// pixels; every triangle names three vertices and three texture coordinates.
struct Md2ModelData {
    int32_t skinWidth = 0;
    int32_t skinHeight = 0;
    std::vector<std::string> skins;
    std::vector<int16_t> texCoords;  // s, t pairs
    std::vector<uint16_t> triangles; // per triangle: three vertex indices, then three texture coordinate indices
    std::vector<Md2FrameData> frames;
};

// Writes MD2 version 8 files. Each frame's positions are quantised to bytes
// over that frame's own bounding box, so a frame keeps 1/255 of its extent.
class Md2Writer {
public:
    static constexpr size_t kMaxVertices = 2048;
    static constexpr size_t kMaxTriangles = 4096;

    // Empty when the model does not fit the format (counts, mismatched frames).
    static std::vector<uint8_t> Encode(const Md2ModelData& model);
    static bool Write(const std::string& path, const Md2ModelData& model);
};
