#pragma once
#include <cstddef>
#include <cstdint>

// Every image reader refuses a picture past these limits before it allocates
// anything, so a few header bytes can never demand gigabytes.
constexpr uint32_t kMaxImageSide = 16384;
constexpr size_t kMaxDecodedBytes = size_t(256) << 20;

// Bytes of a width x height picture at bytesPerPixel, in `bytes`; false when a
// side is 0 or above kMaxImageSide, or the total is above kMaxDecodedBytes.
// The sides are capped first, so the product cannot overflow.
bool DecodedImageSize(uint32_t width, uint32_t height, uint32_t bytesPerPixel, size_t& bytes);
