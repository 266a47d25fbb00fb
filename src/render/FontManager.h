#pragma once
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "render/Font.h"

// The loaded bitmap fonts, numbered from 1 in load order. It owns them and
// deletes them (their display lists, sheet texture and pixels) when destroyed.
class FontManager {
public:
    FontManager() = default;
    ~FontManager();
    FontManager(const FontManager&) = delete;
    FontManager& operator=(const FontManager&) = delete;

    void LoadFont(const std::string& path);
    // 1 to GetFontCount(); 0 or a larger number gives the last font loaded.
    Font* GetFont(uint32_t number) const;
    uint32_t GetFontCount() const { return fontCount; }

private:
    std::vector<std::unique_ptr<Font>> fonts;
    uint32_t fontCount = 0;
};
