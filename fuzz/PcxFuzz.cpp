// Feeds arbitrary bytes to the PCX reader; it must refuse or decode
// without reading or writing outside its buffers.
#include <cstddef>
#include <cstdint>

#include "formats/image/PcxReader.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size > (1u << 18)) return 0;
    ImageData image;
    DecodePcx(data, size, image);
    return 0;
}
