#pragma once
#include <cstddef>
#include <cstdint>
#include <vector>

// OpenGL enumerants the readers record for the upload; the core has no GL
// headers, so their values are spelled out here.
constexpr uint32_t kGlRgb = 0x1907;
constexpr uint32_t kGlRgba = 0x1908;
constexpr uint32_t kGlCompressedRgbaDxt1 = 0x83F1;
constexpr uint32_t kGlCompressedRgbaDxt3 = 0x83F2;
constexpr uint32_t kGlCompressedRgbaDxt5 = 0x83F3;

// One stored level of a compressed picture: its size and where its blocks lie
// in ImageData::pixels.
struct ImageLevel {
    int32_t width = 0;
    int32_t height = 0;
    size_t offset = 0;
    size_t size = 0;
};

// A decoded picture ready for upload, made by the DDS, PCX, BMP and JPEG
// readers. PCX and BMP: tightly packed R, G, B rows (no row padding, so the
// upload uses an unpack alignment of 1), bottom row first. JPEG: R, G, B, A
// rows, top row first. DDS: the compressed blocks of every stored level in
// `levels`, top row first.
struct ImageData {
    int32_t width = 0;
    int32_t height = 0;
    uint32_t format = 0;       // GL pixel format, or the compressed format for DDS
    int32_t components = 0;    // 3 or 4
    uint32_t textureId = 0;    // set by the upload
    int32_t mipLevels = 0;     // DDS: levels stored (a header count of 0 means 1)
    bool bottomRowFirst = false;
    std::vector<uint8_t> pixels;
    std::vector<ImageLevel> levels;  // DDS only
};
