#include "render/FontManager.h"

#include "formats/io/Console.h"
#include "render/Font.h"

FontManager::~FontManager() {
    for (Font* font : fonts) delete font;
}

void FontManager::LoadFont(const std::string& path) {
    Font* font = new Font;
    Console::Info("Loading Font: %s\n", path.c_str());
    font->Build(path.c_str());
    fonts.push_back(font);
    ++fontCount;
}

Font* FontManager::GetFont(uint32_t number) const {
    if (fonts.empty()) return nullptr;
    if (number >= 1 && number <= fontCount) return fonts[number - 1];
    return fonts.back();
}
