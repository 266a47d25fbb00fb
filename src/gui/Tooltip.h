#pragma once
#include <cstdint>
#include <string>

// A line of text printed at a fixed screen position while its widget is
// hovered (or, for a window, while the mouse is on its title bar). The text
// is printed as it is: a "%" in it is just a character.
class Tooltip {
public:
    // Stores the text, its colour and its position and shows it. The colour
    // is kept with the tip, but tips print in the font's own colour.
    void Set(const std::string& tipText, uint32_t c1, uint32_t c2, uint32_t c3, uint32_t c4,
             float px, float py);
    void Show(bool on) { shown = on; }
    bool IsShown() const { return shown; }
    const std::string& GetText() const { return text; }
    float GetX() const { return x; }
    float GetY() const { return y; }
    const uint32_t* GetColour() const { return colour; }
    // Prints the tip with font 1 when it is shown and has a text.
    void Draw() const;

private:
    std::string text;
    bool shown = false;
    float x = 0.0f;
    float y = 0.0f;
    uint32_t colour[4] = {0, 0, 0, 0};
};
