/*
 * Wraps one AnimatedSprite, drawing it through DrawHovered with the hover state found by
 * HoverTest. A left press over the sprite stores clickId in the global event manager.
 */
#include "gui/HoverSprite.h"

#include "gui/WidgetInput.h"
#include "platform/EventManager.h"
#include "platform/Registry.h"
#include "render/Texture.h"

HoverSprite::HoverSprite(const std::string& baseName, uint32_t frameCount, float px, float py,
                         int32_t id)
    : x(px), y(py), sprite(std::make_unique<AnimatedSprite>(baseName, frameCount)), clickId(id) {
    // Both values are 0 when no frame was loaded.
    width = sprite->FirstFrameWidth();
    height = sprite->FirstFrameHeight();
}

void HoverSprite::Draw() {
    DrawAt(x, y);
}

void HoverSprite::DrawOffset(float offsetX, float offsetY) {
    DrawAt(x + offsetX, y + offsetY);
}

void HoverSprite::DrawAt(float px, float py) {
    // When disabled, nothing is drawn and hovered keeps its last value.
    if (!enabled) return;
    hovered = HoverTest(px, py);
    sprite->DrawHovered(hovered, px, py);
    if (hovered) tooltip.Draw();
}

// Inside the first frame's rectangle; a left press there is this frame's click.
bool HoverSprite::HoverTest(float screenX, float screenY) const {
    // The hit rectangle is the first frame's size as the sprite reports it, not the width and
    // height fields.
    if (!WidgetInput::MouseOver(screenX, screenY, sprite->FirstFrameWidth(),
                                sprite->FirstFrameHeight()))
        return false;
    // Only the click id goes through the global event manager; this method changes nothing in the
    // sprite itself.
    if (clickable && WidgetInput::LeftButtonPressed()) gEventManager->SetClickId(clickId);
    return true;
}

void HoverSprite::SetSize(int32_t w, int32_t h) {
    width = static_cast<float>(w);
    height = static_cast<float>(h);
    // The loop runs until Frame returns null past the last frame, so every loaded frame is
    // resized.
    for (uint32_t i = 0; Texture* frame = sprite->Frame(i); ++i) {
        frame->SetWidth(width);
        frame->SetHeight(height);
    }
}

void HoverSprite::SetTooltip(const std::string& text, int32_t, uint32_t c1, uint32_t c2,
                             uint32_t c3, uint32_t c4, float px, float py) {
    // The unnamed second argument is ignored.
    tooltip.Set(text, c1, c2, c3, c4, px, py);
}
