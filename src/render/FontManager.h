#pragma once
#include <cstdint>
#include <string>
#include <vector>

class Font;

// The loaded bitmap fonts, numbered from 1 in load order. It only forgets
// them when destroyed; a font is deleted by whoever holds it.
class FontManager {
public:
    void LoadFont(const std::string& path);
    // 1 to GetFontCount(); 0 or a larger number gives the last font loaded.
    Font* GetFont(uint32_t number) const;
    uint32_t GetFontCount() const { return fontCount; }

private:
    std::vector<Font*> fonts;
    uint32_t fontCount = 0;
};
