#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "scene/math/Vector2.h"
#include "writers/GlyphRasterizer.h"
#include "writers/RgbaImage.h"

struct Color {
    uint8_t r = 0, g = 0, b = 0, a = 255;
};

// Anti-aliased drawing into an RGBA picture for the generated textures,
// skins and overlay images. Shapes blend "over" what is there; coordinates
// are pixels from the top-left corner, pixel centres at +0.5.
class Canvas {
public:
    Canvas(uint32_t width, uint32_t height, Color fill);

    RgbaImage& Image() { return image_; }
    uint32_t Width() const { return image_.width; }
    uint32_t Height() const { return image_.height; }

    // Blends c over pixel (x, y) with the given coverage (0..1); outside is ignored.
    void Blend(int x, int y, Color c, float coverage);
    void FillRect(float x0, float y0, float x1, float y1, Color c);
    void FillRoundedRect(float x0, float y0, float x1, float y1, float radius, Color c);
    void FillEllipse(float cx, float cy, float rx, float ry, Color c);
    void FillPolygon(const std::vector<Vector2>& points, Color c);
    void StrokeLine(float x0, float y0, float x1, float y1, float width, Color c);
    void StrokePolyline(const std::vector<Vector2>& points, float width, Color c, bool closed);
    // Draws text with the pen starting at (x, baseline); returns the pen's end.
    float DrawText(const GlyphRasterizer& font, const std::string& text, float x, float baseline, Color c);
    // Multiplies the colour of every pixel in the rectangle by 1 + amount x
    // (noise - 0.5), with value noise of the given feature size in pixels.
    void Grain(int x0, int y0, int x1, int y1, float amount, float featureSize, uint32_t seed);

private:
    RgbaImage image_;
};
