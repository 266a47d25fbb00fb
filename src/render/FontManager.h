#pragma once
#include <cstdint>
#include <vector>

class Font;

// The loaded bitmap fonts, numbered from 1 in load order.
class FontManager {
public:
    uint32_t GetFontCount() const { return fontCount; }

private:
    std::vector<Font*> fonts;
    uint32_t fontCount = 0;
};
