/*
 * Prints a stored string with font 1 at a position, either its own or shifted by a window's edges.
 * Draw and DrawOffset both end in DrawAt, which passes the text through a "%s" format so that its
 * contents are never read as format codes.
 */
#include "gui/StaticText.h"

#include "platform/Registry.h"
#include "render/Font.h"
#include "render/FontManager.h"

StaticText::StaticText(const std::string& textValue, float px, float py)
    : x(px), y(py), text(textValue) {}

void StaticText::SetColour(float c1, float c2, float c3, float c4) {
    colour[0] = c1;
    colour[1] = c2;
    colour[2] = c3;
    colour[3] = c4;
}

void StaticText::Draw() const {
    DrawAt(x, y);
}

void StaticText::DrawOffset(float offsetX, float offsetY) const {
    DrawAt(x + offsetX, y + offsetY);
}

// Texts laid out for this engine were coloured with this order, so it stays.
void StaticText::DrawAt(float px, float py) const {
    // Nothing is drawn, and no error is raised, when there is no font manager yet or font 1 is not
    // loaded.
    Font* font = gFontManager ? gFontManager->GetFont(1) : nullptr;
    if (!font) return;
    // The int casts drop the fraction, so a text at 10.7 prints at column 10.
    font->PrintColoredScaled(static_cast<int32_t>(px), static_cast<int32_t>(py), characterSet,
                             colour[0], colour[2], colour[1], colour[3], scaleX, scaleX, "%s",
                             text.c_str());
}
