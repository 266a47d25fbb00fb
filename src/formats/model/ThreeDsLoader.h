#pragma once
#include <cstddef>
#include <cstdint>

#include "formats/model/ThreeDsError.h"
#include "scene/mesh/ModelData.h"

// Walks the chunk tree of a 3DS file held in memory and fills the model's
// objects and materials. Every chunk must fit inside its parent and every
// count inside its chunk; names are cut to their fields. When Read returns
// Ok, every face index is below its object's vertex count and an object
// marked textured has a texture coordinate for each vertex.
class ThreeDsLoader {
public:
    // 1: turn stored (x, y, z) into (x, z, -y), the engine's up axis.
    uint8_t swapYZ = 0;
    // The highest version any version chunk gave, and where it stands; above
    // 3 the file may load incorrectly.
    uint32_t version = 0;
    size_t versionOffset = 0;

    DecodeResult<ThreeDsError> Read(const uint8_t* data, size_t size, ModelData& model);
};
