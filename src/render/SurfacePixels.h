#pragma once
#include <cstdint>
#include <vector>

struct SDL_Surface;

// A surface's pixels as tightly packed R, G, B or R, G, B, A rows, top row
// first. SDL_image hands out surfaces in whatever layout the file had
// (palettes, grey, BGR order, rows padded to four bytes); GL wants this.
struct SurfacePixels {
    int width = 0;
    int height = 0;
    bool withAlpha = false;
    std::vector<uint8_t> bytes;

    // False when SDL cannot convert the surface; the surface is not freed.
    bool Pack(SDL_Surface* surface);
};
