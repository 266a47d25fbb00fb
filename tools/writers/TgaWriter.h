#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "writers/RgbaImage.h"

// Writes 32-bit true-colour TGA files with an 8-bit alpha channel, rows from
// the bottom of the picture (the usual TGA origin): image type 10 (run-length
// encoded) or type 2 (uncompressed). Run-length packets never cross rows.
class TgaWriter {
public:
    static constexpr uint32_t kMaxSide = 65535;

    // Empty when the picture is empty, too large or inconsistent.
    static std::vector<uint8_t> Encode(const RgbaImage& image, bool runLength);
    static bool Write(const std::string& path, const RgbaImage& image, bool runLength);
};
