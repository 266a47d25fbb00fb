#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "writers/DxtEncoder.h"
#include "writers/RgbaImage.h"

// Writes DDS files holding DXT1, DXT3 or DXT5 blocks: "DDS ", the 124-byte
// header, then level 0 and, when asked, every smaller level down to 1 x 1,
// each made from the one before by averaging 2 x 2 pixels.
class DdsWriter {
public:
    static constexpr uint32_t kMaxSide = 16384;

    // Empty when the picture is empty, too large or inconsistent.
    static std::vector<uint8_t> Encode(const RgbaImage& image, DxtFormat format, bool mipmaps);
    static bool Write(const std::string& path, const RgbaImage& image, DxtFormat format, bool mipmaps);
    // The next smaller level: half the size (at least 1), 2 x 2 averages.
    static RgbaImage HalfSize(const RgbaImage& image);
};
