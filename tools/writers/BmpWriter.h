#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "writers/RgbaImage.h"

// Writes uncompressed 24-bit Windows BMP files: a 14-byte file header, a
// 40-byte information header, then B, G, R rows from the bottom of the
// picture, each padded to a multiple of 4 bytes.
class BmpWriter {
public:
    static constexpr uint32_t kMaxSide = 32768;

    // Empty when the picture is empty, too large or inconsistent.
    static std::vector<uint8_t> Encode(const RgbaImage& image);
    static bool Write(const std::string& path, const RgbaImage& image);
};
