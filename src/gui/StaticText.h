#pragma once
#include <cstdint>
#include <string>

// A line of text in a window, printed with font 1 in its own colour and
// scale. The text is printed as it is, never read as a format.
class StaticText {
public:
    StaticText() = default;
    StaticText(const std::string& textValue, float px, float py);

    // At the text's own position, at a given screen position, or offset by
    // a window's left and top edges (what windows use).
    void Draw() const;
    void DrawAt(float px, float py) const;
    void DrawOffset(float offsetX, float offsetY) const;

    void SetPosition(float px, float py) { x = px; y = py; }
    float GetX() const { return x; }
    float GetY() const { return y; }
    void SetText(const std::string& textValue) { text = textValue; }
    const std::string& GetText() const { return text; }
    // The text shows c1 as red, c3 as green, c2 as blue and c4 as alpha:
    // the second and third components change places on screen.
    void SetColour(float c1, float c2, float c3, float c4);
    void SetCharacterSet(int8_t set) { characterSet = set; }
    // Only the horizontal scale is used, for both axes.
    void SetScale(float sx, float sy) { scaleX = sx; scaleY = sy; }
    float GetScaleX() const { return scaleX; }
    float GetScaleY() const { return scaleY; }

private:
    float x = 0.0f;
    float y = 0.0f;
    float colour[4] = {1.0f, 1.0f, 1.0f, 1.0f};
    std::string text = "Static Text";
    int8_t characterSet = 0;
    float scaleX = 1.0f;
    float scaleY = 1.0f;
};
