#pragma once
#include <cstdint>
#include <string>
#include <vector>

// One rendered glyph: 8-bit coverage rows from the top, placed by its
// bearings relative to the pen position on the baseline.
struct GlyphBitmap {
    int width = 0;
    int height = 0;
    int left = 0;    // pen to the bitmap's left edge, pixels
    int top = 0;     // baseline up to the bitmap's top row, pixels
    int advance = 0; // pen advance, pixels
    std::vector<uint8_t> coverage;
};

// Renders glyphs of one TrueType face at one pixel size through FreeType,
// anti-aliased. Deterministic for a given font file and FreeType build.
class GlyphRasterizer {
public:
    GlyphRasterizer(const std::string& fontPath, int pixelSize);
    ~GlyphRasterizer();
    GlyphRasterizer(const GlyphRasterizer&) = delete;
    GlyphRasterizer& operator=(const GlyphRasterizer&) = delete;

    bool Loaded() const { return face_ != nullptr; }
    int Ascender() const;
    int Descender() const; // negative below the baseline
    // An empty bitmap for characters the face lacks or when nothing is loaded.
    GlyphBitmap Render(uint32_t charCode) const;
    // Pixel width of a line of text, from the advances.
    int TextWidth(const std::string& text) const;

private:
    struct FT_LibraryRec_* library_ = nullptr;
    struct FT_FaceRec_* face_ = nullptr;
};
