/*
 * Paints the demo's material maps and figure skins procedurally on a Canvas. The floor, wall,
 * stone and brass maps are built from rectangles, lines and ellipses and finished with Grain,
 * using fixed seeds so each run gives the same pixels. The skins are painted cell by cell into the
 * SkinCell rectangles that VaderFigure and DroidFigure declare. Row and Column turn a texture
 * coordinate inside a cell into a pixel position, so painted details are placed in u,v terms.
 * FillCell and Highlight are the shared steps: an opaque fill with grain, and a band whose alpha
 * fades away from a chosen v.
 */
#include "demodata/DemoTextures.h"

#include <algorithm>
#include <cmath>

#include "demodata/Canvas.h"
#include "demodata/DroidFigure.h"
#include "demodata/Noise.h"
#include "demodata/VaderFigure.h"

namespace {

Color Shade(Color c, float f) {
    auto s = [f](uint8_t v) { return static_cast<uint8_t>(std::min(255.0f, std::max(0.0f, v * f))); };
    return {s(c.r), s(c.g), s(c.b), c.a};
}

// Pixel row of texture coordinate v (0 bottom, 1 top) inside a skin cell.
float Row(const SkinCell& c, float v) { return static_cast<float>(c.y) + 0.5f + (1.0f - v) * (c.height - 1); }
// Pixel column of u (0..1 around a part, 0.5 at its front).
float Column(const SkinCell& c, float u) { return static_cast<float>(c.x) + 0.5f + u * (c.width - 1); }

// The cell is filled, then grained with a feature size of 6 pixels; a grain of 0 makes the factor
// 1 and leaves the fill as it is.
void FillCell(Canvas& canvas, const SkinCell& c, Color color, float grain, uint32_t seed) {
    canvas.FillRect(static_cast<float>(c.x), static_cast<float>(c.y), static_cast<float>(c.x + c.width),
                    static_cast<float>(c.y + c.height), color);
    canvas.Grain(c.x, c.y, c.x + c.width, c.y + c.height, grain, 6.0f, seed);
}

// A horizontal highlight band across a cell, brightest at v.
void Highlight(Canvas& canvas, const SkinCell& c, float v, float halfWidth, Color color) {
    // Row maps v = 1 to the centre of the top row and v = 0 to the bottom row. Alpha falls
    // linearly with distance from that centre: with halfWidth 6, a row 3 px away gets half the
    // colour's alpha, and rows 6 px or more away are skipped.
    const float centre = Row(c, v);
    for (int y = c.y; y < c.y + c.height; ++y) {
        const float d = std::fabs(static_cast<float>(y) + 0.5f - centre) / halfWidth;
        if (d < 1.0f)
            canvas.FillRect(static_cast<float>(c.x), static_cast<float>(y), static_cast<float>(c.x + c.width),
                            static_cast<float>(y + 1), {color.r, color.g, color.b,
                                                        static_cast<uint8_t>(color.a * (1.0f - d))});
    }
}

} // namespace

// A 4x4 grid of 64-px tiles, each inset by 2 px, so 4-px grout lines of the base colour show
// between them. Noise::Random, keyed by tile position and seed 11, varies each tile's tone.
RgbaImage DemoTextures::FloorTiles() {
    Canvas canvas(256, 256, {176, 168, 150, 255});
    for (int ty = 0; ty < 4; ++ty) {
        for (int tx = 0; tx < 4; ++tx) {
            const float tone = 0.88f + 0.2f * Noise::Random(tx, ty, 11);
            canvas.FillRect(tx * 64.0f + 2.0f, ty * 64.0f + 2.0f, tx * 64.0f + 62.0f, ty * 64.0f + 62.0f,
                            Shade({214, 204, 182, 255}, tone));
            // A lighter upper-left and darker lower-right edge make a slight bevel.
            canvas.FillRect(tx * 64.0f + 2.0f, ty * 64.0f + 2.0f, tx * 64.0f + 62.0f, ty * 64.0f + 4.0f,
                            {255, 250, 235, 70});
            // A 2-px dark strip along each tile's bottom edge.
            canvas.FillRect(tx * 64.0f + 2.0f, ty * 64.0f + 60.0f, tx * 64.0f + 62.0f, ty * 64.0f + 62.0f,
                            {60, 50, 40, 60});
        }
    }
    // Grain runs last, over tiles and grout alike.
    canvas.Grain(0, 0, 256, 256, 0.22f, 5.0f, 12);
    return canvas.Image();
}

// Eight rows of 32 px; odd rows shift by 64 for a running bond. b starts at -1 so that shifted
// rows still cover the left edge: row 1, b = -1 spans x -61 to 61. On even rows b = -1 falls
// wholly outside the image, and Blend drops it.
RgbaImage DemoTextures::WallBricks() {
    Canvas canvas(256, 256, {196, 188, 172, 255}); // mortar
    for (int row = 0; row < 8; ++row) {
        const float offset = row % 2 ? 64.0f : 0.0f;
        for (int b = -1; b < 2; ++b) {
            const float x0 = offset + b * 128.0f + 3.0f, y0 = row * 32.0f + 3.0f;
            const float tone = 0.85f + 0.25f * Noise::Random(b + 4, row, 21);
            canvas.FillRect(x0, y0, x0 + 122.0f, y0 + 26.0f, Shade({172, 92, 66, 255}, tone));
            // A darker strip along the bottom 3 px of each 26-px brick.
            canvas.FillRect(x0, y0 + 23.0f, x0 + 122.0f, y0 + 26.0f, {70, 30, 20, 70});
        }
    }
    canvas.Grain(0, 0, 256, 256, 0.3f, 4.0f, 22);
    return canvas.Image();
}

RgbaImage DemoTextures::StoneBlock() {
    Canvas canvas(128, 128, {120, 128, 142, 255});
    // Light 8-px bands on the top and left and dark ones on the bottom and right give a raised
    // edge; the corners where two bands meet are blended twice.
    canvas.FillRect(0, 0, 128, 8, {220, 226, 236, 140});
    canvas.FillRect(0, 0, 8, 128, {220, 226, 236, 110});
    canvas.FillRect(0, 120, 128, 128, {20, 24, 34, 140});
    canvas.FillRect(120, 0, 128, 128, {20, 24, 34, 110});
    canvas.FillRect(28, 28, 100, 100, {150, 158, 172, 255});
    // A 2-px closed outline around the inner square drawn just above it.
    canvas.StrokePolyline({Vector2(28, 28), Vector2(100, 28), Vector2(100, 100), Vector2(28, 100)}, 2.0f,
                          {40, 44, 56, 200}, true);
    canvas.FillEllipse(64, 64, 14, 14, {96, 104, 120, 255});
    canvas.Grain(0, 0, 128, 128, 0.25f, 3.0f, 31);
    return canvas.Image();
}

RgbaImage DemoTextures::BrushedBrass() {
    Canvas canvas(128, 128, {200, 160, 80, 255});
    for (int y = 0; y < 128; ++y) {
        // Streaks: noise stretched along the rows.
        const float n = Noise::Fractal(0.5f, y / 3.0f, 41);
        canvas.FillRect(0, static_cast<float>(y), 128, static_cast<float>(y + 1),
                        n > 0.5f ? Color{255, 236, 170, static_cast<uint8_t>(200 * (n - 0.5f))}
                                 : Color{90, 60, 20, static_cast<uint8_t>(200 * (0.5f - n))});
    }
    canvas.Grain(0, 0, 128, 128, 0.12f, 2.0f, 42);
    return canvas.Image();
}

RgbaImage DemoTextures::VaderSkin() {
    using V = VaderFigure;
    const Color leather{44, 44, 50, 255};
    // Starts from a near-black base; each body part is then painted into its own cell of the
    // square skin.
    Canvas canvas(V::kSkinSize, V::kSkinSize, {20, 20, 24, 255});

    FillCell(canvas, V::kHelmet, {38, 38, 46, 255}, 0.15f, 1);
    Highlight(canvas, V::kHelmet, 0.62f, 6.0f, {150, 150, 170, 170});
    Highlight(canvas, V::kHelmet, 0.2f, 3.0f, {110, 110, 125, 150});

    FillCell(canvas, V::kMask, {70, 70, 78, 255}, 0.2f, 2);
    const SkinCell& m = V::kMask;
    // Two lenses at u 0.4 and 0.6, with v 0.72.
    for (int side : {-1, 1}) // eye lenses
        canvas.FillEllipse(Column(m, 0.5f + side * 0.1f), Row(m, 0.72f), 5.0f, 4.0f, {10, 10, 12, 255});
    // Five lines from v 0.45 down to v 0.15. The spacing narrows from 0.035 to 0.02 per step, so
    // the grille tapers downward; e.g. i = 2 runs from u 0.57 to u 0.54.
    for (int i = -2; i <= 2; ++i) // the grille
        canvas.StrokeLine(Column(m, 0.5f + i * 0.035f), Row(m, 0.45f), Column(m, 0.5f + i * 0.02f), Row(m, 0.15f),
                          1.5f, {150, 150, 160, 255});

    FillCell(canvas, V::kTorso, leather, 0.25f, 3);
    const SkinCell& t = V::kTorso;
    Highlight(canvas, t, 0.86f, 5.0f, {120, 120, 132, 160}); // shoulder armour
    // A higher v gives a smaller row, so passing the higher v first keeps y0 below y1.
    canvas.FillRect(Column(t, 0.43f), Row(t, 0.62f), Column(t, 0.57f), Row(t, 0.48f), {120, 120, 128, 255});
    const Color lights[3] = {{220, 40, 30, 255}, {40, 200, 60, 255}, {50, 90, 230, 255}};
    // Three lamps, each 0.02 wide and 0.04 apart in u: red, green and blue.
    for (int i = 0; i < 3; ++i)
        canvas.FillRect(Column(t, 0.45f + i * 0.04f), Row(t, 0.6f), Column(t, 0.47f + i * 0.04f), Row(t, 0.55f),
                        lights[i]);

    FillCell(canvas, V::kBelt, {60, 60, 66, 255}, 0.2f, 4);
    const SkinCell& b = V::kBelt;
    // A light buckle plate with a darker centre inside it.
    canvas.FillRect(Column(b, 0.42f), Row(b, 0.75f), Column(b, 0.58f), Row(b, 0.25f), {190, 190, 200, 255});
    canvas.FillRect(Column(b, 0.46f), Row(b, 0.62f), Column(b, 0.54f), Row(b, 0.38f), {40, 40, 46, 255});

    FillCell(canvas, V::kCape, {26, 26, 32, 255}, 0.1f, 5);
    const SkinCell& c = V::kCape;
    for (int x = c.x; x < c.x + c.width; ++x) { // folds
        // Alpha per column is 90 times 0.5 + 0.5 sin(0.6 dx), so the folds repeat roughly every
        // 10.5 columns.
        const float f = 0.5f + 0.5f * static_cast<float>(std::sin((x - c.x) * 0.6));
        canvas.FillRect(static_cast<float>(x), static_cast<float>(c.y), static_cast<float>(x + 1),
                        static_cast<float>(c.y + c.height), {70, 70, 84, static_cast<uint8_t>(90 * f)});
    }

    // The remaining parts are plain fills; each cell has its own seed so the grain differs from
    // part to part.
    FillCell(canvas, V::kUpperArm, leather, 0.25f, 6);
    FillCell(canvas, V::kForearm, leather, 0.25f, 7);
    FillCell(canvas, V::kHand, {30, 30, 34, 255}, 0.2f, 8);
    FillCell(canvas, V::kThigh, leather, 0.25f, 9);
    FillCell(canvas, V::kBoot, {32, 32, 38, 255}, 0.15f, 10);
    Highlight(canvas, V::kBoot, 0.55f, 5.0f, {130, 130, 145, 150});
    FillCell(canvas, V::kFoot, {30, 30, 36, 255}, 0.15f, 11);
    FillCell(canvas, V::kNeck, {56, 56, 62, 255}, 0.2f, 12);
    return canvas.Image();
}

RgbaImage DemoTextures::DroidSkin() {
    using D = DroidFigure;
    const Color white{228, 230, 236, 255}, blue{34, 74, 176, 255}, silver{186, 190, 200, 255};
    // Starts white; the parts with a grain of 0 get flat colour, and their seeds have no effect.
    Canvas canvas(D::kSkinSize, D::kSkinSize, white);

    const SkinCell& body = D::kBody;
    FillCell(canvas, body, white, 0.0f, 51);
    // The side of the barrel lies between the rings at v 0.5 and 0.75.
    for (int i = 0; i < 8; ++i) {
        const float u = (i + 0.5f) / 8.0f;
        const float width = i % 2 ? 0.035f : 0.05f;
        canvas.FillRect(Column(body, u - width), Row(body, 0.72f), Column(body, u + width),
                        Row(body, i % 2 ? 0.6f : 0.56f), blue);
    }
    canvas.FillRect(Column(body, 0.44f), Row(body, 0.69f), Column(body, 0.56f), Row(body, 0.64f), silver);
    // Thin silver bands across the full cell width at the rings: v 0.74 to 0.755 and 0.5 to 0.515.
    canvas.FillRect(static_cast<float>(body.x), Row(body, 0.755f), static_cast<float>(body.x + body.width),
                    Row(body, 0.74f), silver);
    canvas.FillRect(static_cast<float>(body.x), Row(body, 0.515f), static_cast<float>(body.x + body.width),
                    Row(body, 0.5f), silver);

    const SkinCell& dome = D::kDome;
    FillCell(canvas, dome, silver, 0.0f, 52);
    // Six blue panels spaced evenly around the dome, 0.1 wide in u.
    for (int i = 0; i < 6; ++i) {
        const float u = (i + 0.5f) / 6.0f;
        canvas.FillRect(Column(dome, u - 0.05f), Row(dome, 0.62f), Column(dome, u + 0.05f), Row(dome, 0.42f), blue);
    }
    canvas.FillRect(static_cast<float>(dome.x), Row(dome, 0.2f), static_cast<float>(dome.x + dome.width),
                    Row(dome, 0.17f), blue);
    // A soft white band near the dome's top, fading over 8 px either side of v 0.75.
    Highlight(canvas, dome, 0.75f, 8.0f, {255, 255, 255, 120});

    FillCell(canvas, D::kLeg, white, 0.0f, 53);
    const SkinCell& leg = D::kLeg;
    // The leg stripe, the shoulder disc and the eye use fixed pixel offsets from the cell corner
    // rather than Row and Column.
    canvas.FillRect(leg.x + 22.0f, leg.y + 8.0f, leg.x + 42.0f, leg.y + 56.0f, blue);
    FillCell(canvas, D::kFoot, {150, 154, 164, 255}, 0.0f, 54);
    FillCell(canvas, D::kShoulder, white, 0.0f, 55);
    const SkinCell& s = D::kShoulder;
    canvas.FillEllipse(s.x + 32.0f, s.y + 32.0f, 16.0f, 16.0f, blue);
    FillCell(canvas, D::kEye, {16, 16, 20, 255}, 0.0f, 56);
    const SkinCell& e = D::kEye;
    // A red lens inside the dark eye cell.
    canvas.FillEllipse(e.x + 32.0f, e.y + 28.0f, 10.0f, 10.0f, {210, 30, 30, 255});
    return canvas.Image();
}
