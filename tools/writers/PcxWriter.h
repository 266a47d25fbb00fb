#pragma once
#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "writers/RgbaImage.h"

// A picture of palette indices, rows from the top, with its 256 colours.
struct IndexedImage {
    uint32_t width = 0;
    uint32_t height = 0;
    std::vector<uint8_t> indices;
    std::array<uint8_t, 768> palette{}; // R, G, B per entry
};

// Writes run-length encoded PCX (version 5) files: 8 bits in one plane with
// the 256-colour palette at the end, or 24 bits as three 8-bit planes.
class PcxWriter {
public:
    static constexpr uint32_t kMaxSide = 65535;

    // Empty when the picture is empty, too large or inconsistent.
    static std::vector<uint8_t> EncodeIndexed(const IndexedImage& image);
    static std::vector<uint8_t> EncodeRgb(const RgbaImage& image);
    static bool WriteIndexed(const std::string& path, const IndexedImage& image);
    static bool WriteRgb(const std::string& path, const RgbaImage& image);
};
