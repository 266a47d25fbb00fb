#pragma once
#include <string>

#include "writers/RgbaImage.h"

// The 2D overlay's pictures: the mouse pointer and the engine's logo.
class OverlayImages {
public:
    // A 32 x 32 white arrow with a dark outline, its tip at the top-left pixel.
    static RgbaImage MousePointer();
    // A 256 x 64 badge: a heron in a rounded frame and "Heron Engine" set in
    // the given bold face; empty when the face cannot be read.
    static RgbaImage Logo(const std::string& boldFont, const std::string& regularFont);
};
