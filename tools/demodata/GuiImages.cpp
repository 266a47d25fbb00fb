/*
 * Paints the GUI example's pictures onto a Canvas, each function starting from a fresh canvas and
 * returning its image. Shapes are layered in call order, so later fills cover earlier ones:
 * outlines go down before the white inside them, and rims before the bodies inside them. GemFrame
 * and SwitchFrame take a 1-based frame number and a count and derive the animation step from their
 * ratio.
 */
#include "demodata/GuiImages.h"

#include <cmath>
#include <vector>

#include "demodata/Canvas.h"
#include "scene/math/Angles.h"

namespace {
constexpr float kPiFloat = static_cast<float>(kPi);
}

RgbaImage GuiImages::Panel() {
    Canvas canvas(256, 256, {0, 0, 0, 0});
    // The dark body inset by two pixels leaves a two-pixel amber rim. The title band covers rows 2
    // to 20 with a rim-coloured line under it, and grain is laid only below the band.
    canvas.FillRoundedRect(0.0f, 0.0f, 256.0f, 256.0f, 12.0f, {224, 160, 60, 235});
    canvas.FillRoundedRect(2.0f, 2.0f, 254.0f, 254.0f, 10.5f, {18, 28, 52, 215});
    canvas.FillRect(2.0f, 2.0f, 254.0f, 20.0f, {70, 84, 118, 235});
    canvas.StrokeLine(2.0f, 20.5f, 254.0f, 20.5f, 1.0f, {224, 160, 60, 235});
    canvas.Grain(2, 22, 254, 254, 0.2f, 24.0f, 71u);
    return canvas.Image();
}

RgbaImage GuiImages::DragCursor() {
    Canvas canvas(32, 32, {0, 0, 0, 0});
    const Color white{255, 255, 255, 255}, outline{16, 16, 20, 255};
    // Four arrow heads around the crossing point at (12, 12).
    const std::vector<std::vector<Vector2>> heads = {
        {Vector2(12.0f, 1.0f), Vector2(17.0f, 6.5f), Vector2(7.0f, 6.5f)},
        {Vector2(12.0f, 23.0f), Vector2(17.0f, 17.5f), Vector2(7.0f, 17.5f)},
        {Vector2(1.0f, 12.0f), Vector2(6.5f, 7.0f), Vector2(6.5f, 17.0f)},
        {Vector2(23.0f, 12.0f), Vector2(17.5f, 7.0f), Vector2(17.5f, 17.0f)},
    };
    // The wide dark strokes and arrow outlines come first, and the thinner white strokes and
    // filled heads go on top, leaving a dark border around the white arrow.
    canvas.StrokeLine(12.0f, 4.0f, 12.0f, 20.0f, 4.0f, outline);
    canvas.StrokeLine(4.0f, 12.0f, 20.0f, 12.0f, 4.0f, outline);
    for (const auto& head : heads) canvas.StrokePolyline(head, 2.2f, outline, true);
    canvas.StrokeLine(12.0f, 4.0f, 12.0f, 20.0f, 1.8f, white);
    canvas.StrokeLine(4.0f, 12.0f, 20.0f, 12.0f, 1.8f, white);
    for (const auto& head : heads) canvas.FillPolygon(head, white);
    return canvas.Image();
}

RgbaImage GuiImages::Lamp() {
    Canvas canvas(64, 64, {0, 0, 0, 0});
    // Six translucent discs shrink from radius 30 to 15 while alpha rises from 18 to 48, so the
    // overlapping rings build a glow that is brightest near the bulb.
    for (int ring = 0; ring < 6; ++ring) {
        const float r = 30.0f - static_cast<float>(ring) * 3.0f;
        canvas.FillEllipse(32.0f, 26.0f, r, r, {255, 220, 120, static_cast<uint8_t>(18 + ring * 6)});
    }
    canvas.FillEllipse(32.0f, 25.0f, 14.0f, 14.0f, {255, 236, 150, 255});
    canvas.FillPolygon({Vector2(24.0f, 34.0f), Vector2(40.0f, 34.0f), Vector2(37.0f, 46.0f), Vector2(27.0f, 46.0f)},
                       {255, 236, 150, 255});
    canvas.FillRect(26.0f, 46.0f, 38.0f, 55.0f, {150, 156, 170, 255});
    for (float y = 48.0f; y < 55.0f; y += 3.0f) canvas.StrokeLine(26.0f, y, 38.0f, y, 1.0f, {90, 96, 110, 255});
    canvas.StrokePolyline({Vector2(28.0f, 34.0f), Vector2(30.0f, 24.0f), Vector2(34.0f, 24.0f), Vector2(36.0f, 34.0f)},
                          1.2f, {200, 120, 40, 255}, false);
    return canvas.Image();
}

// A cut gem seen from the side while it turns about its vertical axis: the
// facets are the strips between the projections of eight corners on its
// girdle, lit by how squarely each faces the viewer.
RgbaImage GuiImages::GemFrame(uint32_t frame, uint32_t count) {
    Canvas canvas(64, 64, {0, 0, 0, 0});
    const int kCorners = 8;
    // One facet's turn over the frames: the last frame leads back to the first.
    const float turn = 2.0f * kPiFloat / kCorners * static_cast<float>(frame - 1) / static_cast<float>(count);
    const float radius = 26.0f, top = 10.0f, girdle = 24.0f, tip = 58.0f, cx = 32.0f;
    for (int i = 0; i < kCorners; ++i) {
        const float a0 = turn + 2.0f * kPiFloat * static_cast<float>(i) / kCorners;
        const float a1 = turn + 2.0f * kPiFloat * static_cast<float>(i + 1) / kCorners;
        // facing is the cosine of the facet's middle angle. At 1 the facet faces the viewer
        // squarely and shade gives the full base colour; as it nears edge-on, shade falls toward
        // 0.35 of the base.
        const float facing = std::cos((a0 + a1) * 0.5f);
        if (facing <= 0.0f) continue;  // the back half is hidden
        const float x0 = cx + radius * std::sin(a0), x1 = cx + radius * std::sin(a1);
        const auto shade = [facing](float base) {
            return static_cast<uint8_t>(std::lround(std::fmin(255.0f, base * (0.35f + 0.65f * facing))));
        };
        const Color crown{shade(150.0f), shade(230.0f), shade(255.0f), 255};
        const Color pavilion{shade(60.0f), shade(140.0f), shade(230.0f), 255};
        const float tx0 = cx + radius * 0.55f * std::sin(a0), tx1 = cx + radius * 0.55f * std::sin(a1);
        canvas.FillPolygon({Vector2(tx0, top), Vector2(tx1, top), Vector2(x1, girdle), Vector2(x0, girdle)}, crown);
        canvas.FillPolygon({Vector2(x0, girdle), Vector2(x1, girdle), Vector2(cx, tip)}, pavilion);
    }
    canvas.StrokeLine(cx - radius, girdle, cx + radius, girdle, 1.0f, {230, 245, 255, 200});
    return canvas.Image();
}

RgbaImage GuiImages::SwitchFrame(bool on, uint32_t frame, uint32_t count) {
    Canvas canvas(128, 32, {0, 0, 0, 0});
    const Color rim = on ? Color{40, 120, 50, 255} : Color{70, 74, 84, 255};
    const Color body = on ? Color{70, 200, 90, 255} : Color{120, 126, 140, 255};
    canvas.FillRoundedRect(1.0f, 1.0f, 127.0f, 31.0f, 15.0f, rim);
    canvas.FillRoundedRect(3.0f, 3.0f, 125.0f, 29.0f, 13.0f, body);
    const float knobX = on ? 110.0f : 18.0f;
    // Glow grows from 0 at frame 1 to 6 at the last frame: with count 4, frame 3 gives 4, a halo
    // of radius 16. With count 1 the divisor is 1, so its only frame has no halo.
    const float glow = 6.0f * static_cast<float>(frame - 1) / static_cast<float>(count > 1 ? count - 1 : 1);
    if (glow > 0.0f) canvas.FillEllipse(knobX, 16.0f, 12.0f + glow, 12.0f + glow, {255, 255, 210, 110});
    canvas.FillEllipse(knobX, 16.0f, 12.0f, 12.0f, {245, 245, 250, 255});
    // A lamp mark on the body: lit when on, dark when off.
    const float markX = on ? 40.0f : 88.0f;
    canvas.FillEllipse(markX, 16.0f, 6.0f, 6.0f, on ? Color{255, 240, 150, 255} : Color{60, 62, 70, 255});
    return canvas.Image();
}

RgbaImage GuiImages::CubeFace(uint32_t colour) {
    static const Color kColours[kCubeColours] = {
        {217, 115, 51, 255}, {77, 153, 230, 255}, {115, 204, 89, 255}, {217, 204, 77, 255}};
    // Colours 1 to 4 pick orange, blue, green and yellow; 5 wraps back to orange.
    const Color base = kColours[(colour - 1) % kCubeColours];
    Canvas canvas(64, 64, base);
    // Light strips on the top and left edges and dark strips on the bottom and right form the
    // bevel. The grain seed depends on the colour, so each face's grain differs.
    canvas.FillRect(0.0f, 0.0f, 64.0f, 4.0f, {255, 255, 255, 70});
    canvas.FillRect(0.0f, 4.0f, 4.0f, 64.0f, {255, 255, 255, 70});
    canvas.FillRect(4.0f, 60.0f, 64.0f, 64.0f, {0, 0, 0, 60});
    canvas.FillRect(60.0f, 4.0f, 64.0f, 60.0f, {0, 0, 0, 60});
    canvas.Grain(0, 0, 64, 64, 0.08f, 6.0f, 41 + colour);
    return canvas.Image();
}
