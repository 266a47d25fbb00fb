// Decodes a JPEG file with the engine's own decoder and prints its size and
// its first pixel: the core library on its own.
#include <cstdio>
#include <vector>

#include "formats/io/FileData.h"
#include "formats/jpeg/JpegDecoder.h"

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: %s FILE.jpg\n", argv[0]);
        return 2;
    }
    std::vector<uint8_t> bytes;
    if (!ReadFileData(argv[1], bytes)) {
        std::fprintf(stderr, "cannot read %s\n", argv[1]);
        return 1;
    }
    ImageData image;
    DecodeResult<JpegError> result = DecodeJpeg(bytes.data(), bytes.size(), image);
    if (!result.Ok()) {
        std::fprintf(stderr, "%s", JpegMessage(result, argv[1]).c_str());
        return 1;
    }
    std::printf("%s: %d x %d, first pixel %d %d %d\n", argv[1], image.width, image.height, image.pixels[0],
                image.pixels[1], image.pixels[2]);
    return 0;
}
