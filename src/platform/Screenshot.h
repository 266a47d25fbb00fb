#pragma once
#include <cstdint>
#include <string>
#include <vector>

// Reads what was drawn from the back buffer, before the swap: the front
// buffer of some X servers reads back black.
class Screenshot {
public:
    // RGB rows, top row first.
    static std::vector<uint8_t> ReadBackBuffer(uint32_t width, uint32_t height);
    // Writes the back buffer as a PNG; prints a line saying where, or why not.
    static bool SaveBackBuffer(const std::string& path, uint32_t width, uint32_t height);
};
