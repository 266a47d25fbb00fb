/*
 * Wraps one FreeType library and face. The constructor loads them, and Render and the metric
 * getters read the sized face. When loading failed, they return zeros or empty bitmaps.
 */
#include "writers/GlyphRasterizer.h"

#include <ft2build.h>
#include FT_FREETYPE_H

GlyphRasterizer::GlyphRasterizer(const std::string& fontPath, int pixelSize) {
    if (FT_Init_FreeType(&library_) != 0) {
        // Any failure leaves face_ null, which Loaded reports. A library that did open is still
        // released by the destructor.
        library_ = nullptr;
        return;
    }
    if (FT_New_Face(library_, fontPath.c_str(), 0, &face_) != 0) {
        face_ = nullptr;
        return;
    }
    if (FT_Set_Pixel_Sizes(face_, 0, static_cast<FT_UInt>(pixelSize)) != 0) {
        FT_Done_Face(face_);
        face_ = nullptr;
    }
}

GlyphRasterizer::~GlyphRasterizer() {
    if (face_) FT_Done_Face(face_);
    if (library_) FT_Done_FreeType(library_);
}

// FreeType size metrics are 26.6 fixed point, so shifting by 6 drops the fraction.
int GlyphRasterizer::Ascender() const { return face_ ? static_cast<int>(face_->size->metrics.ascender >> 6) : 0; }

int GlyphRasterizer::Descender() const { return face_ ? static_cast<int>(face_->size->metrics.descender >> 6) : 0; }

GlyphBitmap GlyphRasterizer::Render(uint32_t charCode) const {
    GlyphBitmap glyph;
    if (!face_ || FT_Load_Char(face_, charCode, FT_LOAD_RENDER) != 0) return glyph;
    const FT_GlyphSlot slot = face_->glyph;
    const FT_Bitmap& bitmap = slot->bitmap;
    glyph.advance = static_cast<int>(slot->advance.x >> 6);
    // The advance is kept even when the bitmap is not 8-bit grey; such a glyph has empty coverage.
    if (bitmap.pixel_mode != FT_PIXEL_MODE_GRAY) return glyph;
    glyph.width = static_cast<int>(bitmap.width);
    glyph.height = static_cast<int>(bitmap.rows);
    glyph.left = slot->bitmap_left;
    glyph.top = slot->bitmap_top;
    glyph.coverage.resize(static_cast<size_t>(glyph.width) * glyph.height);
    for (int y = 0; y < glyph.height; ++y) {
        // Rows are addressed by pitch, which can differ from width, and copied into a buffer
        // holding exactly width bytes per row.
        const unsigned char* row = bitmap.buffer + static_cast<long>(y) * bitmap.pitch;
        for (int x = 0; x < glyph.width; ++x) glyph.coverage[static_cast<size_t>(y) * glyph.width + x] = row[x];
    }
    return glyph;
}

int GlyphRasterizer::TextWidth(const std::string& text) const {
    int width = 0;
    // Each byte is taken as its own character code, and each is fully rendered just to read its
    // advance.
    for (unsigned char c : text) width += Render(c).advance;
    return width;
}
