#pragma once
#include <functional>
#include <memory>
#include <string>
#include <utility>

// A picture the graphics core draws as the mouse pointer. The core does not
// know how pictures are read or drawn: the engine gives it a loader that
// wraps a texture of the render layer, and the image only keeps the way to
// draw it.
class CursorImage {
public:
    // Draws the picture with its top-left corner at (x, y) of the 2D overlay.
    using DrawAt = std::function<void(float x, float y)>;

    explicit CursorImage(DrawAt draw) : drawAt(std::move(draw)) {}
    void Draw(float x, float y) const { drawAt(x, y); }

private:
    DrawAt drawAt;
};

// Makes a cursor image from a picture file; null when there is none to make.
using CursorLoader = std::unique_ptr<CursorImage> (*)(const std::string& file);
