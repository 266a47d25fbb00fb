/*
 * Converts any SDL surface into a byte buffer for GL. The surface is blitted into a fresh 24- or
 * 32-bit surface whose masks put the bytes in R, G, B, A memory order. Each row is then copied
 * without its padding.
 */
#include "render/SurfacePixels.h"

#include <cstring>

#include <SDL.h>

bool SurfacePixels::Pack(SDL_Surface* surface) {
    withAlpha = surface->format->Amask != 0;
#if SDL_BYTEORDER == SDL_LIL_ENDIAN
    // On a little-endian machine the lowest mask byte comes first in memory, so red gets
    // 0x000000FF.
    const Uint32 r = 0x000000FF, g = 0x0000FF00, b = 0x00FF0000, a = 0xFF000000;
#else
    const Uint32 r = withAlpha ? 0xFF000000 : 0x00FF0000, g = withAlpha ? 0x00FF0000 : 0x0000FF00,
                 b = withAlpha ? 0x0000FF00 : 0x000000FF, a = 0x000000FF;
#endif
    SDL_Surface* packed = SDL_CreateRGBSurface(SDL_SWSURFACE, surface->w, surface->h,
                                               withAlpha ? 32 : 24, r, g, b, withAlpha ? a : 0);
    if (!packed) return false;
    // Copy alpha as it is instead of blending the image onto nothing.
    SDL_SetAlpha(surface, 0, 255);
    SDL_BlitSurface(surface, nullptr, packed, nullptr);

    width = packed->w;
    height = packed->h;
    // Example: an RGB image 5 wide gives 15 bytes per row, while SDL's pitch is 16.
    const size_t rowBytes = static_cast<size_t>(width) * (withAlpha ? 4 : 3);
    bytes.resize(rowBytes * static_cast<size_t>(height));
    SDL_LockSurface(packed);
    // SDL pads rows to four bytes; GL gets them without the padding.
    for (int row = 0; row < height; ++row)
        std::memcpy(bytes.data() + rowBytes * static_cast<size_t>(row),
                    static_cast<const uint8_t*>(packed->pixels) + packed->pitch * row, rowBytes);
    SDL_UnlockSurface(packed);
    SDL_FreeSurface(packed);
    return true;
}
