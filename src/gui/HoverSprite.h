#pragma once
#include <cstdint>
#include <memory>
#include <string>

#include "gui/AnimatedSprite.h"
#include "gui/Tooltip.h"

// A picture that plays its animation once while the mouse is over it and
// shows its first frame otherwise. A left click on it leaves its click id in
// the event manager for the frame.
class HoverSprite {
public:
    HoverSprite(const std::string& baseName, uint32_t frameCount, float px, float py,
                int32_t id);

    // At the sprite's own position, at a given screen position, or offset by
    // a window's left and top edges (what windows use).
    void Draw();
    void DrawAt(float px, float py);
    void DrawOffset(float offsetX, float offsetY);

    void SetPosition(float px, float py) { x = px; y = py; }
    float GetX() const { return x; }
    float GetY() const { return y; }
    // Sets the size and stretches every frame to it.
    void SetSize(int32_t w, int32_t h);
    float GetWidth() const { return width; }
    float GetHeight() const { return height; }
    // The second value is accepted for compatibility and not used.
    void SetTooltip(const std::string& text, int32_t unused, uint32_t c1, uint32_t c2, uint32_t c3,
                    uint32_t c4, float px, float py);
    void ShowTooltip(bool on) { tooltip.Show(on); }
    const Tooltip& GetTooltip() const { return tooltip; }
    void SetEnabled(bool on) { enabled = on; }
    bool IsEnabled() const { return enabled; }
    void SetClickable(bool on) { clickable = on; }
    bool IsClickable() const { return clickable; }
    bool IsHovered() const { return hovered; }
    void SetClickId(int32_t id) { clickId = id; }
    int32_t GetClickId() const { return clickId; }
    AnimatedSprite& GetSprite() { return *sprite; }

private:
    bool HoverTest(float screenX, float screenY) const;

    float x;
    float y;
    bool clickable = true;
    bool enabled = true;
    bool hovered = false;
    std::unique_ptr<AnimatedSprite> sprite;
    Tooltip tooltip;
    float width = 0.0f;
    float height = 0.0f;
    int32_t clickId;
};
