#pragma once
#include <cstdint>
#include <memory>
#include <string>

#include "gui/AnimatedSprite.h"
#include "gui/Tooltip.h"

// A two-state button drawn by one of two animated sprites: the normal one
// until a click toggles it, the toggled one until the next click. Each click
// also leaves the button's click id in the event manager for the frame.
class SpriteButton {
public:
    SpriteButton(const std::string& normalBaseName, uint32_t normalFrameCount,
                 const std::string& toggledBaseName, uint32_t toggledFrameCount, float px,
                 float py, int32_t id);

    // At the button's own position, at a given screen position, or offset by
    // a window's left and top edges (what windows use).
    void Draw();
    void DrawAt(float px, float py);
    void DrawOffset(float offsetX, float offsetY);

    // Both sprites share the button's position: the normal sprite's.
    void SetPosition(float px, float py);
    float GetX() const { return normalSprite->GetX(); }
    float GetY() const { return normalSprite->GetY(); }
    // The size of the normal sprite's first frame.
    float GetWidth() const { return normalSprite->FirstFrameWidth(); }
    float GetHeight() const { return normalSprite->FirstFrameHeight(); }
    // The second value is accepted for compatibility and not used.
    void SetTooltip(const std::string& text, int32_t unused, uint32_t c1, uint32_t c2, uint32_t c3,
                    uint32_t c4, float px, float py);
    void ShowTooltip(bool on) { tooltip.Show(on); }
    const Tooltip& GetTooltip() const { return tooltip; }
    void SetEnabled(bool on) { enabled = on; }
    bool IsEnabled() const { return enabled; }
    void SetClickable(bool on) { clickable = on; }
    bool IsClickable() const { return clickable; }
    void SetToggled(bool on) { toggled = on; }
    bool IsToggled() const { return toggled; }
    bool IsHovered() const { return hovered; }
    void SetClickId(int32_t id) { clickId = id; }
    int32_t GetClickId() const { return clickId; }
    AnimatedSprite& GetNormalSprite() { return *normalSprite; }
    AnimatedSprite& GetToggledSprite() { return *toggledSprite; }

private:
    bool clickable = true;
    bool hovered = false;
    bool enabled = true;
    std::unique_ptr<AnimatedSprite> normalSprite;
    std::unique_ptr<AnimatedSprite> toggledSprite;
    bool toggled = false;
    Tooltip tooltip;
    int32_t clickId;
};
