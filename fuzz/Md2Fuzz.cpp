// Feeds arbitrary bytes to the MD2 decode.
#include <cstddef>
#include <cstdint>

#include "formats/model/ImportMd2.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    // Real models are a few hundred KB; larger inputs only slow the search.
    if (size > (1u << 20)) return 0;
    Md2Loader loader;
    ModelData model;
    DecodeMd2(loader, data, size, "skin.pcx", model);
    return 0;
}
