#pragma once
#include <cstddef>
#include <cstdint>

// The layout of a DDS file, shared by the reader, the data tools' writer and
// the tests: the "DDS " magic, then a 124-byte header; the offsets below are
// inside the header.
constexpr uint32_t DdsFourCc(char a, char b, char c, char d) {
    return uint32_t(uint8_t(a)) | uint32_t(uint8_t(b)) << 8 | uint32_t(uint8_t(c)) << 16 | uint32_t(uint8_t(d)) << 24;
}

// Levels in a full mipmap chain down to 1 x 1.
constexpr uint32_t DdsFullChainLength(uint32_t width, uint32_t height) {
    uint32_t levels = 1;
    for (uint32_t side = width > height ? width : height; side > 1; side /= 2) ++levels;
    return levels;
}

constexpr uint32_t kDdsMagic = DdsFourCc('D', 'D', 'S', ' ');
constexpr size_t kDdsMagicSize = 4;
constexpr uint32_t kDdsHeaderSize = 124;
constexpr size_t kDdsHeightOffset = 8;
constexpr size_t kDdsWidthOffset = 12;
constexpr size_t kDdsMipCountOffset = 24;
constexpr size_t kDdsFourCcOffset = 80;
// The pixel format block inside the header and the flags the writer sets.
constexpr uint32_t kDdsPixelFormatSize = 32;
constexpr uint32_t kDdsFlagCaps = 0x1, kDdsFlagHeight = 0x2, kDdsFlagWidth = 0x4, kDdsFlagPixelFormat = 0x1000;
constexpr uint32_t kDdsFlagMipCount = 0x20000, kDdsFlagLinearSize = 0x80000;
constexpr uint32_t kDdsPixelFourCc = 0x4;
constexpr uint32_t kDdsCapsComplex = 0x8, kDdsCapsTexture = 0x1000, kDdsCapsMipmap = 0x400000;
