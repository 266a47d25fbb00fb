/*
 * Keeps a tip's text, colour and position, and prints the text with font 1 while the tip is shown.
 */
#include "gui/Tooltip.h"

#include "platform/Registry.h"
#include "render/Font.h"
#include "render/FontManager.h"

void Tooltip::Set(const std::string& tipText, uint32_t c1, uint32_t c2, uint32_t c3, uint32_t c4,
                  float px, float py) {
    text = tipText;
    colour[0] = c1;
    colour[1] = c2;
    colour[2] = c3;
    colour[3] = c4;
    x = px;
    y = py;
    shown = true;
}

void Tooltip::Draw() const {
    // An empty text or a missing font manager prints nothing, and the tip stays marked as shown.
    if (!shown || text.empty() || !gFontManager) return;
    if (Font* font = gFontManager->GetFont(1)) font->PrintAt(x, y, 0, "%s", text.c_str());
}
