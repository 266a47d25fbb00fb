// Feeds arbitrary bytes to the TGA reader; it must refuse or decode
// without reading or writing outside its buffers.
#include <cstddef>
#include <cstdint>

#include "formats/image/TgaReader.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    // Room for the largest real pictures among the seeds (768 KB).
    if (size > (1u << 20)) return 0;
    TgaImage image;
    DecodeTga(data, size, image);
    return 0;
}
