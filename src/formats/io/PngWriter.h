#pragma once
#include <cstdint>
#include <string>

// Writes 8-bit RGB or RGBA pixels, rows top first, as a PNG file.
class PngWriter {
public:
    static bool Write(const std::string& path, uint32_t width, uint32_t height, int channels,
                      const uint8_t* pixels);
};
