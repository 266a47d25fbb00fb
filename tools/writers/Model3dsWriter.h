#pragma once
#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "scene/math/Vector2.h"
#include "scene/math/Vector3.h"

struct Model3dsMaterial {
    std::string name;
    std::array<uint8_t, 3> diffuse{};
    std::string textureFile; // empty: untextured
};

// One named object: an indexed triangle mesh with one texture coordinate per
// vertex (or none) and the name of the material of all its faces.
struct Model3dsObject {
    std::string name;
    std::vector<Vector3> vertices;
    std::vector<Vector2> texCoords;
    std::vector<std::array<uint16_t, 3>> faces;
    std::string materialName;
};

struct Model3dsScene {
    std::vector<Model3dsMaterial> materials;
    std::vector<Model3dsObject> objects;
};

// Writes 3DS files: a primary chunk with the version and the editor data,
// materials first (readers match objects to materials already read), then the
// objects. Positions are written as given; the caller picks the axes.
class Model3dsWriter {
public:
    static constexpr size_t kMaxNameLength = 254;
    static constexpr size_t kMaxCount = 65535;

    // Empty when a count, index or name does not fit the format.
    static std::vector<uint8_t> Encode(const Model3dsScene& scene);
    static bool Write(const std::string& path, const Model3dsScene& scene);
};
