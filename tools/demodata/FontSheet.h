#pragma once
#include <string>

#include "writers/RgbaImage.h"

// The engine's bitmap font: a 256 x 256 sheet of 16 x 16 cells, glyph g in
// column g mod 16 and row g div 16 from the top. Character b of set 0 is
// glyph b - 32 (regular face), of set 1 glyph b - 32 + 128 (bold face).
// White glyphs whose alpha is the coverage; empty when a face cannot be read.
class FontSheet {
public:
    static constexpr int kCell = 16;
    static constexpr int kAdvance = 12; // the engine moves 12 pixels per glyph
    static constexpr int kPixelSize = 15;

    static RgbaImage Build(const std::string& regularFont, const std::string& boldFont);
};
