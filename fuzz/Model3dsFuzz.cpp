// Feeds arbitrary bytes to the 3DS decode, and expands every decoded object
// into the flat arrays the vertex buffers are made from.
#include <cstddef>
#include <cstdint>

#include "formats/model/Import3ds.h"
#include "scene/mesh/FlatMeshArrays.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size > (1u << 20)) return 0;
    ThreeDsLoader loader;
    ModelData model;
    if (Decode3ds(loader, data, size, 1, model).Ok())
        for (const SubObject& object : model.subObjects) ExpandToFlatArrays(object);
    return 0;
}
