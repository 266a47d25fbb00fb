/*
 * Paints the overlay's mouse pointer and logo on transparent canvases. Logo returns an empty image
 * when either face fails to load, before anything is drawn.
 */
#include "demodata/OverlayImages.h"

#include "demodata/Canvas.h"
#include "writers/GlyphRasterizer.h"

RgbaImage OverlayImages::MousePointer() {
    Canvas canvas(32, 32, {0, 0, 0, 0});
    const std::vector<Vector2> arrow = {Vector2(1.0f, 1.0f),   Vector2(1.0f, 23.0f),  Vector2(6.5f, 18.0f),
                                        Vector2(10.5f, 27.0f), Vector2(14.0f, 25.5f), Vector2(10.0f, 16.5f),
                                        Vector2(17.0f, 16.5f)};
    // Filling before stroking puts the dark outline over the white edge, closed back to the tip at
    // (1, 1).
    canvas.FillPolygon(arrow, {255, 255, 255, 255});
    canvas.StrokePolyline(arrow, 1.6f, {16, 16, 20, 255}, true);
    return canvas.Image();
}

RgbaImage OverlayImages::Logo(const std::string& boldFont, const std::string& regularFont) {
    const GlyphRasterizer title(boldFont, 22);
    const GlyphRasterizer subtitle(regularFont, 11);
    if (!title.Loaded() || !subtitle.Loaded()) return {};
    Canvas canvas(256, 64, {0, 0, 0, 0});
    // The inset dark body leaves the amber rim as a two-pixel border.
    canvas.FillRoundedRect(1.0f, 1.0f, 255.0f, 63.0f, 10.0f, {224, 160, 60, 230});
    canvas.FillRoundedRect(3.0f, 3.0f, 253.0f, 61.0f, 8.5f, {22, 28, 40, 210});

    // The heron: body, S-shaped neck, head with a long beak, legs.
    const Color feather{232, 236, 244, 255}, beak{236, 176, 60, 255};
    canvas.FillEllipse(26.0f, 35.0f, 12.0f, 7.0f, feather);
    canvas.FillPolygon({Vector2(14.0f, 33.0f), Vector2(6.0f, 40.0f), Vector2(18.0f, 38.0f)}, feather);
    canvas.StrokePolyline({Vector2(33.0f, 31.0f), Vector2(37.0f, 24.0f), Vector2(33.0f, 18.0f), Vector2(36.0f, 12.0f)},
                          3.2f, feather, false);
    canvas.FillEllipse(38.0f, 11.0f, 3.6f, 3.0f, feather);
    canvas.FillPolygon({Vector2(40.0f, 9.5f), Vector2(52.0f, 12.0f), Vector2(40.5f, 12.5f)}, beak);
    canvas.StrokeLine(23.0f, 41.0f, 22.0f, 56.0f, 1.4f, beak);
    canvas.StrokeLine(28.0f, 41.0f, 30.0f, 56.0f, 1.4f, beak);

    const float x = 60.0f;
    // The title is drawn first one pixel right and down in translucent black, then in light amber
    // on top, which leaves a drop shadow.
    canvas.DrawText(title, "Heron Engine", x + 1.0f, 37.0f, {0, 0, 0, 160});
    canvas.DrawText(title, "Heron Engine", x, 36.0f, {255, 236, 190, 255});
    // The subtitle uses the 11-pixel regular face and is drawn in a single pass.
    canvas.DrawText(subtitle, "stencil shadow volumes", x + 1.0f, 53.0f, {180, 190, 210, 255});
    return canvas.Image();
}
