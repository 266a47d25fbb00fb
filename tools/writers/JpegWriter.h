#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "writers/RgbaImage.h"

// Writes baseline JPEG files through libjpeg-turbo: sequential Huffman
// coding with the standard tables, 4:2:0 chroma, no restart markers, which is
// what the engine's own decoder reads. Alpha is dropped.
class JpegWriter {
public:
    static constexpr uint32_t kMaxSide = 65500;

    // Empty when the picture is empty, too large or inconsistent.
    static std::vector<uint8_t> Encode(const RgbaImage& image, int quality);
    static bool Write(const std::string& path, const RgbaImage& image, int quality);
};
