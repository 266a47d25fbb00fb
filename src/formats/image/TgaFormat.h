#pragma once
#include <cstddef>
#include <cstdint>

// The layout of the TGA files the engine reads, shared by the reader, the
// data tools' writer and the tests: an 18-byte header (no identification
// field, no colour map), then 24- or 32-bit B, G, R(, A) pixels, bottom row
// first unless the descriptor says otherwise.
constexpr uint8_t kTgaTypeTrueColour = 2;
constexpr uint8_t kTgaTypeRunLength = 10;
// Width, height, depth and descriptor start at byte 12.
constexpr size_t kTgaInfoAt = 12;
// Image descriptor bit 5: the first stored row is the top of the picture.
constexpr uint8_t kTgaTopLeftOrigin = 0x20;
// A run-length packet header: the top bit set for a run of one repeated
// pixel, clear for raw pixels; the low seven bits count pixels less one.
constexpr uint8_t kTgaRunPacket = 0x80;
constexpr uint8_t kTgaPacketCount = 0x7F;
constexpr size_t kTgaMaxPacket = 128;
