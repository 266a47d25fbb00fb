#pragma once
#include <cstddef>
#include <cstdint>

// The layout of a PCX file, shared by the reader, the data tools' writer and
// the tests. A 128-byte header: bits per pixel per plane, the picture window
// (x min, y min, x max, y max), the 16-colour palette, the plane count and
// bytes per line at these offsets.
constexpr size_t kPcxHeaderSize = 128;
constexpr size_t kPcxBitsOffset = 3;
constexpr size_t kPcxWindowOffset = 4;
constexpr size_t kPcxPaletteOffset = 16;
constexpr size_t kPcxPlanesOffset = 65;
constexpr size_t kPcxBytesPerLineOffset = 66;
// Run-length data: a byte with both top bits set starts a run of its low six
// bits' count of the byte that follows.
constexpr uint8_t kPcxRunFlag = 0xC0;
constexpr size_t kPcxMaxRun = 63;
// An 8-bit file ends with a marker byte of 12 and 256 R, G, B entries.
constexpr size_t kPcxEndPaletteSize = 769;
constexpr uint8_t kPcxEndPaletteMarker = 12;
