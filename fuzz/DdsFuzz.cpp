// Feeds arbitrary bytes to the DDS reader, then decodes every level it
// accepted with the DXT block decoder; neither may step outside its buffers.
#include <cstddef>
#include <cstdint>
#include <vector>

#include "formats/image/DdsReader.h"
#include "formats/image/DxtDecoder.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size > (1u << 18)) return 0;
    ImageData image;
    if (!DecodeDds(data, size, image).Ok()) return 0;
    const DxtFormat format = image.format == kGlCompressedRgbaDxt1   ? DxtFormat::Dxt1
                             : image.format == kGlCompressedRgbaDxt3 ? DxtFormat::Dxt3
                                                                     : DxtFormat::Dxt5;
    std::vector<uint8_t> rgba;
    for (const ImageLevel& level : image.levels)
        DecodeDxtLevel(format, image.pixels.data() + level.offset, level.size, uint32_t(level.width),
                       uint32_t(level.height), rgba);
    return 0;
}
