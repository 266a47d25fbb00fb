/*
 * Builds fonts from sheet paths and hands them out by 1-based number; any number outside 1 to the
 * count falls back to the last font loaded.
 */
#include "render/FontManager.h"

#include <memory>
#include <utility>

#include "formats/io/Console.h"
#include "render/Font.h"

FontManager::~FontManager() = default;

void FontManager::LoadFont(const std::string& path) {
    auto font = std::make_unique<Font>();
    Console::Info("Loading Font: %s\n", path.c_str());
    font->Build(path.c_str());
    fonts.push_back(std::move(font));
    ++fontCount;
}

Font* FontManager::GetFont(uint32_t number) const {
    if (fonts.empty()) return nullptr;
    // With three fonts, number 2 gives fonts[1], while 0 or 4 gives fonts[2].
    if (number >= 1 && number <= fontCount) return fonts[number - 1].get();
    return fonts.back().get();
}
