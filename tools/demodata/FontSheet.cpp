#include "demodata/FontSheet.h"

#include "demodata/Canvas.h"
#include "writers/GlyphRasterizer.h"

namespace {

void DrawSet(Canvas& canvas, const GlyphRasterizer& font, int firstGlyph) {
    // The baseline sits so that ascender and descender both fit the cell.
    const int baseline = (FontSheet::kCell + font.Ascender() + font.Descender()) / 2;
    for (int b = 32; b < 128; ++b) {
        const int g = b - 32 + firstGlyph;
        const int cellX = (g % 16) * FontSheet::kCell, cellY = (g / 16) * FontSheet::kCell;
        const GlyphBitmap glyph = font.Render(static_cast<uint32_t>(b));
        const int left = cellX + (FontSheet::kAdvance - glyph.advance) / 2 + glyph.left;
        const int top = cellY + baseline - glyph.top;
        for (int y = 0; y < glyph.height; ++y) {
            for (int x = 0; x < glyph.width; ++x) {
                // Stay inside the cell: a neighbour's pixels would show up as stray marks.
                if (left + x < cellX || left + x >= cellX + FontSheet::kCell || top + y < cellY ||
                    top + y >= cellY + FontSheet::kCell)
                    continue;
                canvas.Blend(left + x, top + y, {255, 255, 255, 255},
                             glyph.coverage[static_cast<size_t>(y) * glyph.width + x] / 255.0f);
            }
        }
    }
}

} // namespace

RgbaImage FontSheet::Build(const std::string& regularFont, const std::string& boldFont) {
    const GlyphRasterizer regular(regularFont, kPixelSize);
    const GlyphRasterizer bold(boldFont, kPixelSize);
    if (!regular.Loaded() || !bold.Loaded()) return {};
    // Transparent white, so filtered glyph edges never darken.
    Canvas canvas(16 * kCell, 16 * kCell, {255, 255, 255, 0});
    DrawSet(canvas, regular, 0);
    DrawSet(canvas, bold, 128);
    return canvas.Image();
}
