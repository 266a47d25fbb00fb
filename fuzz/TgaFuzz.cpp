// Feeds arbitrary bytes to the TGA reader; it must refuse or decode
// without reading or writing outside its buffers.
#include <cstddef>
#include <cstdint>

#include "formats/TgaReader.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size > (1u << 18)) return 0;
    TgaImage image;
    DecodeTga(data, size, image);
    return 0;
}
