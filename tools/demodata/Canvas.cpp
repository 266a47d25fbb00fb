/*
 * Implements the Canvas drawing calls: every shape turns into a coverage value per pixel and hands
 * it to Blend, which lays the colour "over" the existing RGBA pixel and ignores pixels outside the
 * image. Rectangles get exact area coverage. Rounded rectangles and lines use a distance with a
 * one-pixel ramp, and ellipses and polygons count hits on a 4x4 grid of samples inside each pixel.
 * Text blends the coverage bitmaps that a GlyphRasterizer returns. Grain scales the colour
 * channels in place by fractal noise and leaves alpha alone.
 */
#include "demodata/Canvas.h"

#include <algorithm>
#include <cmath>

#include "demodata/Noise.h"

namespace {

// Four per axis means 16 samples at offsets 0.125, 0.375, 0.625 and 0.875 inside the pixel, so
// coverage moves in steps of 1/16.
constexpr int kSamples = 4; // per axis, for shapes without a distance function

float Clamp01(float v) { return std::min(1.0f, std::max(0.0f, v)); }

// Even-odd crossing test: the ray runs right from (x, y), and each edge it crosses flips inside; j
// trails i, so the first pass tests the closing edge from the last point to the first. The
// straddle check means p[i].y and p[j].y differ, so the division is never by zero. p must not be
// empty, because p.size() - 1 would wrap; FillPolygon only calls this with three or more points.
bool InsidePolygon(const std::vector<Vector2>& p, float x, float y) {
    bool inside = false;
    for (size_t i = 0, j = p.size() - 1; i < p.size(); j = i++) {
        if ((p[i].y > y) != (p[j].y > y) && x < (p[j].x - p[i].x) * (y - p[i].y) / (p[j].y - p[i].y) + p[i].x)
            inside = !inside;
    }
    return inside;
}

// Projects the point onto the segment and clamps t to 0..1, so a point past an end measures to
// that end; a zero-length segment uses t = 0, which is the distance to its single point.
float SegmentDistance(float px, float py, float x0, float y0, float x1, float y1) {
    const float dx = x1 - x0, dy = y1 - y0;
    const float length2 = dx * dx + dy * dy;
    const float t = length2 > 0.0f ? Clamp01(((px - x0) * dx + (py - y0) * dy) / length2) : 0.0f;
    const float ex = px - (x0 + t * dx), ey = py - (y0 + t * dy);
    return std::sqrt(ex * ex + ey * ey);
}

} // namespace

// Pixels are set to fill directly rather than blended, so a partly transparent fill is stored
// exactly as given.
Canvas::Canvas(uint32_t width, uint32_t height, Color fill) : image_(width, height) {
    for (uint32_t y = 0; y < height; ++y) {
        for (uint32_t x = 0; x < width; ++x) {
            uint8_t* p = image_.At(x, y);
            p[0] = fill.r;
            p[1] = fill.g;
            p[2] = fill.b;
            p[3] = fill.a;
        }
    }
}

// Straight-alpha "over": outA = a + da(1 - a), and each channel is a weighted mean divided by
// outA. Example: opaque red at coverage 0.5 over an opaque blue pixel gives a = 0.5, da = 1, outA
// = 1, red 127.5 rounded to 128, blue 127.5 rounded to 128.
void Canvas::Blend(int x, int y, Color c, float coverage) {
    if (x < 0 || y < 0 || x >= static_cast<int>(image_.width) || y >= static_cast<int>(image_.height)) return;
    const float a = Clamp01(coverage) * static_cast<float>(c.a) / 255.0f;
    // Returning on zero coverage keeps outA above zero for the division and leaves untouched
    // pixels bit-identical.
    if (a <= 0.0f) return;
    uint8_t* p = image_.At(static_cast<uint32_t>(x), static_cast<uint32_t>(y));
    const float da = static_cast<float>(p[3]) / 255.0f;
    const float outA = a + da * (1.0f - a);
    const uint8_t src[3] = {c.r, c.g, c.b};
    for (int k = 0; k < 3; ++k) {
        const float v = (static_cast<float>(src[k]) * a + static_cast<float>(p[k]) * da * (1.0f - a)) / outA;
        p[k] = static_cast<uint8_t>(std::lround(std::min(255.0f, v)));
    }
    p[3] = static_cast<uint8_t>(std::lround(outA * 255.0f));
}

void Canvas::FillRect(float x0, float y0, float x1, float y1, Color c) {
    for (int y = static_cast<int>(std::floor(y0)); y < static_cast<int>(std::ceil(y1)); ++y) {
        // Coverage is the overlap of the rectangle with the pixel cell on each axis, multiplied
        // together; e.g. x0 = 2.5 gives pixel 2 a cx of 3 - 2.5 = 0.5.
        const float cy = Clamp01(std::min(y1, y + 1.0f) - std::max(y0, static_cast<float>(y)));
        for (int x = static_cast<int>(std::floor(x0)); x < static_cast<int>(std::ceil(x1)); ++x) {
            const float cx = Clamp01(std::min(x1, x + 1.0f) - std::max(x0, static_cast<float>(x)));
            Blend(x, y, c, cx * cy);
        }
    }
}

void Canvas::FillRoundedRect(float x0, float y0, float x1, float y1, float radius, Color c) {
    const float cx = 0.5f * (x0 + x1), cy = 0.5f * (y0 + y1);
    // hx and hy are the half-extents of the inner box; the rounded corners grow out from it by
    // radius.
    const float hx = 0.5f * (x1 - x0) - radius, hy = 0.5f * (y1 - y0) - radius;
    for (int y = static_cast<int>(y0) - 1; y <= static_cast<int>(y1) + 1; ++y) {
        for (int x = static_cast<int>(x0) - 1; x <= static_cast<int>(x1) + 1; ++x) {
            // q is how far the pixel centre lies outside the inner box on each axis, so d is the
            // signed distance to the rounded edge. Coverage 0.5 - d is 0.5 for a centre on the
            // edge, 1 from half a pixel inside, and 0 from half a pixel outside.
            const float qx = std::max(std::fabs(x + 0.5f - cx) - hx, 0.0f);
            const float qy = std::max(std::fabs(y + 0.5f - cy) - hy, 0.0f);
            const float d = std::sqrt(qx * qx + qy * qy) - radius;
            Blend(x, y, c, 0.5f - d);
        }
    }
}

void Canvas::FillEllipse(float cx, float cy, float rx, float ry, Color c) {
    for (int y = static_cast<int>(cy - ry) - 1; y <= static_cast<int>(cy + ry) + 1; ++y) {
        for (int x = static_cast<int>(cx - rx) - 1; x <= static_cast<int>(cx + rx) + 1; ++x) {
            int inside = 0;
            // The samples are taken relative to the ellipse centre and count as inside when
            // (px/rx)^2 + (py/ry)^2 <= 1.
            for (int s = 0; s < kSamples * kSamples; ++s) {
                const float px = x + (static_cast<float>(s % kSamples) + 0.5f) / kSamples - cx;
                const float py = y + (static_cast<float>(s / kSamples) + 0.5f) / kSamples - cy;
                if ((px * px) / (rx * rx) + (py * py) / (ry * ry) <= 1.0f) ++inside;
            }
            Blend(x, y, c, static_cast<float>(inside) / (kSamples * kSamples));
        }
    }
}

void Canvas::FillPolygon(const std::vector<Vector2>& points, Color c) {
    // Fewer than three points enclose no area, and the check also keeps InsidePolygon away from an
    // empty list.
    if (points.size() < 3) return;
    float x0 = points[0].x, x1 = x0, y0 = points[0].y, y1 = y0;
    for (const Vector2& p : points) {
        x0 = std::min(x0, p.x);
        x1 = std::max(x1, p.x);
        y0 = std::min(y0, p.y);
        y1 = std::max(y1, p.y);
    }
    // Scans the bounding box one pixel wider on each side, because the int casts truncate the
    // bounds.
    for (int y = static_cast<int>(y0) - 1; y <= static_cast<int>(y1) + 1; ++y) {
        for (int x = static_cast<int>(x0) - 1; x <= static_cast<int>(x1) + 1; ++x) {
            int inside = 0;
            for (int s = 0; s < kSamples * kSamples; ++s) {
                if (InsidePolygon(points, x + (static_cast<float>(s % kSamples) + 0.5f) / kSamples,
                                  y + (static_cast<float>(s / kSamples) + 0.5f) / kSamples))
                    ++inside;
            }
            Blend(x, y, c, static_cast<float>(inside) / (kSamples * kSamples));
        }
    }
}

void Canvas::StrokeLine(float x0, float y0, float x1, float y1, float width, Color c) {
    const float r = 0.5f * width;
    for (int y = static_cast<int>(std::min(y0, y1) - r) - 1; y <= static_cast<int>(std::max(y0, y1) + r) + 1; ++y) {
        for (int x = static_cast<int>(std::min(x0, x1) - r) - 1; x <= static_cast<int>(std::max(x0, x1) + r) + 1;
             ++x) {
            // Coverage is r + 0.5 minus the distance from the pixel centre: full within r - 0.5 of
            // the segment, none beyond r + 0.5. The distance is measured to the nearest end, so
            // the ends come out round.
            Blend(x, y, c, r + 0.5f - SegmentDistance(x + 0.5f, y + 0.5f, x0, y0, x1, y1));
        }
    }
}

// Each segment blends on its own, so with a partly transparent colour the joints receive two
// layers.
void Canvas::StrokePolyline(const std::vector<Vector2>& points, float width, Color c, bool closed) {
    for (size_t i = 0; i + 1 < points.size(); ++i)
        StrokeLine(points[i].x, points[i].y, points[i + 1].x, points[i + 1].y, width, c);
    // The closing edge goes back to the first point; with only two points it would retrace the one
    // segment, hence more than two.
    if (closed && points.size() > 2)
        StrokeLine(points.back().x, points.back().y, points[0].x, points[0].y, width, c);
}

// Each byte is its own glyph, with no multibyte decoding. A glyph sits g.left right of the rounded
// pen and g.top above the rounded baseline, and its row-major coverage of 0..255 becomes 0..1. The
// pen then moves by g.advance, so the return value can continue the line.
float Canvas::DrawText(const GlyphRasterizer& font, const std::string& text, float x, float baseline, Color c) {
    for (unsigned char ch : text) {
        const GlyphBitmap g = font.Render(ch);
        const int left = static_cast<int>(std::lround(x)) + g.left;
        const int top = static_cast<int>(std::lround(baseline)) - g.top;
        for (int gy = 0; gy < g.height; ++gy) {
            for (int gx = 0; gx < g.width; ++gx)
                Blend(left + gx, top + gy, c, g.coverage[static_cast<size_t>(gy) * g.width + gx] / 255.0f);
        }
        x += static_cast<float>(g.advance);
    }
    return x;
}

void Canvas::Grain(int x0, int y0, int x1, int y1, float amount, float featureSize, uint32_t seed) {
    // The rectangle is half-open, [x0, x1) by [y0, y1), and is clipped to the image.
    for (int y = std::max(0, y0); y < std::min(y1, static_cast<int>(image_.height)); ++y) {
        for (int x = std::max(0, x0); x < std::min(x1, static_cast<int>(image_.width)); ++x) {
            const float n = Noise::Fractal(x / featureSize, y / featureSize, seed);
            // n = 0.5 leaves a pixel unchanged; with amount 0.2, n = 1 brightens it by 10%.
            // Results are clamped to 0..255, and alpha is not touched.
            const float f = 1.0f + amount * (n - 0.5f);
            uint8_t* p = image_.At(static_cast<uint32_t>(x), static_cast<uint32_t>(y));
            for (int k = 0; k < 3; ++k)
                p[k] = static_cast<uint8_t>(std::lround(std::min(255.0f, std::max(0.0f, p[k] * f))));
        }
    }
}
