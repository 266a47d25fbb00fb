#pragma once
#include "writers/PcxWriter.h"
#include "writers/RgbaImage.h"

// Maps a picture onto a fixed 256-colour palette for 8-bit files: a 6 x 6 x 6
// colour cube and 40 extra greys (dark skins need the grey steps). Each pixel
// takes the nearest entry; no dithering, so the result is deterministic.
class Palette {
public:
    static IndexedImage Quantize(const RgbaImage& image);
};
