#pragma once
#include <cstdint>
#include <vector>

// A TGA picture as the TGA reader fills it; the owner embeds it (the font
// keeps its glyph sheet this way) and the upload adds textureId.
struct TgaImage {
    std::vector<uint8_t> pixels;  // width x height x bytesPerPixel, R, G, B(, A), bottom row first
    uint32_t textureId = 0;
    uint32_t bitsPerPixel = 0;    // 24 or 32
    uint32_t width = 0;
    uint32_t height = 0;
    uint32_t format = 0;          // GL_RGB or GL_RGBA
    uint8_t header[12] = {};      // file bytes 1 to 11
    uint8_t info[6] = {};         // file bytes 12 to 17
    uint32_t bytesPerPixel = 0;
    uint32_t imageSize = 0;
    uint32_t infoHeight = 0;
    uint32_t infoWidth = 0;
    uint32_t infoBitsPerPixel = 0;
};
