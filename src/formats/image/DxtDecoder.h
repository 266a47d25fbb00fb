#pragma once
#include <cstddef>
#include <cstdint>
#include <vector>

// S3TC block formats: DXT1 has 8-byte blocks (colour, 1-bit alpha), DXT3 and
// DXT5 16-byte blocks (explicit 4-bit or interpolated 8-bit alpha, then colour).
enum class DxtFormat { Dxt1, Dxt3, Dxt5 };

size_t DxtBlockSize(DxtFormat format);

// Bytes of one level of width x height pixels, in 4 x 4 blocks.
size_t DxtLevelSize(DxtFormat format, uint32_t width, uint32_t height);

// Decodes one level to R, G, B, A rows, top row first, as a GL driver would;
// false (and no pixels) when `size` is shorter than the level.
bool DecodeDxtLevel(DxtFormat format, const uint8_t* blocks, size_t size, uint32_t width, uint32_t height,
                    std::vector<uint8_t>& rgba);
