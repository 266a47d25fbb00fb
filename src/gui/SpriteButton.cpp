/*
 * Draws one of two AnimatedSprites according to a toggled flag. DrawAt tests the hover against the
 * normal sprite's first frame, flips the flag and records clickId on a left press, then lets the
 * chosen sprite play or rest. Position and size are read from the normal sprite.
 */
#include "gui/SpriteButton.h"

#include "gui/WidgetInput.h"
#include "platform/EventManager.h"
#include "platform/Registry.h"

SpriteButton::SpriteButton(const std::string& normalBaseName, uint32_t normalFrameCount,
                           const std::string& toggledBaseName, uint32_t toggledFrameCount,
                           float px, float py, int32_t id)
    : normalSprite(std::make_unique<AnimatedSprite>(normalBaseName, normalFrameCount)),
      toggledSprite(std::make_unique<AnimatedSprite>(toggledBaseName, toggledFrameCount)),
      clickId(id) {
    // Both sprites must be placed, since GetX and GetY read the normal one.
    SetPosition(px, py);
}

void SpriteButton::SetPosition(float px, float py) {
    normalSprite->SetPosition(px, py);
    toggledSprite->SetPosition(px, py);
}

void SpriteButton::Draw() {
    DrawAt(GetX(), GetY());
}

void SpriteButton::DrawOffset(float offsetX, float offsetY) {
    DrawAt(GetX() + offsetX, GetY() + offsetY);
}

// The hover test uses the normal sprite's first frame whichever sprite is
// shown. A click flips the state before drawing, so the frame drawn already
// shows the new state.
void SpriteButton::DrawAt(float px, float py) {
    // When disabled, nothing is drawn and no click is taken.
    if (!enabled) return;
    hovered = WidgetInput::MouseOver(px, py, GetWidth(), GetHeight());
    if (hovered && clickable && WidgetInput::LeftButtonPressed()) {
        gEventManager->SetClickId(clickId);
        toggled = !toggled;
    }
    AnimatedSprite& shown = toggled ? *toggledSprite : *normalSprite;
    // Only the shown sprite is advanced or rewound; the hidden one keeps the frame it stopped on
    // until it is shown again.
    shown.DrawHovered(hovered, px, py);
    if (hovered) tooltip.Draw();
}

void SpriteButton::SetTooltip(const std::string& text, int32_t, uint32_t c1, uint32_t c2,
                              uint32_t c3, uint32_t c4, float px, float py) {
    // The unnamed second argument is ignored.
    tooltip.Set(text, c1, c2, c3, c4, px, py);
}
