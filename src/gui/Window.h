#pragma once
#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "gui/Tooltip.h"
#include "render/Texture.h"

class HoverSprite;
class SpriteButton;
class StaticText;

// A rectangle of the 2D overlay holding pictures, hover sprites, buttons and
// static texts, whose positions are relative to the window's left and top
// edges. A draggable window moves with the mouse while its title bar is held.
// The window owns everything added to it.
class Window {
public:
    Window();
    // The background picture becomes the first image: cut to the window
    // when it is larger, or stretched to the window's size when fit is set.
    Window(int32_t leftEdge, int32_t topEdge, int32_t rightEdge, int32_t bottomEdge,
           const std::string& backgroundPath, bool fit, float alpha, uint32_t titleBarPixels,
           int32_t windowId, bool canDrag);
    ~Window();
    Window(const Window&) = delete;
    Window& operator=(const Window&) = delete;

    // Dragging and the title tip first, then images, hover sprites, buttons
    // and texts in the order they were added.
    void Draw();

    Texture* AddImage(const std::string& path, float px, float py, float alpha);
    // Sprites and buttons are moved inside the window when they would stick
    // out of its right or bottom edge.
    HoverSprite* AddHoverSprite(const std::string& baseName, uint32_t frameCount, float px,
                                float py, int32_t clickId);
    HoverSprite* AddHoverSprite(HoverSprite* sprite);
    SpriteButton* AddButton(const std::string& normalBaseName, uint32_t normalFrameCount,
                            const std::string& toggledBaseName, uint32_t toggledFrameCount,
                            float px, float py, int32_t clickId);
    SpriteButton* AddButton(SpriteButton* button);
    StaticText* AddStaticText(StaticText* text);

    // Activating also shows the window; hiding also deactivates it.
    void SetActive(bool on);
    bool IsActive() const { return active; }
    void SetVisible(bool on);
    bool IsVisible() const { return visible; }
    void SetDraggable(bool on) { draggable = on; }
    bool IsDraggable() const { return draggable; }
    bool IsDragging() const { return dragging; }
    void SetTitleBarHeight(uint32_t pixels) { titleBarHeight = pixels; }
    int32_t GetId() const { return id; }
    void SetEdges(int32_t leftEdge, int32_t topEdge, int32_t rightEdge, int32_t bottomEdge);
    float GetLeft() const { return left; }
    float GetTop() const { return top; }
    float GetRight() const { return right; }
    float GetBottom() const { return bottom; }
    // The second value is accepted for compatibility and not used.
    void SetTitleTip(const std::string& text, int32_t unused, uint32_t c1, uint32_t c2, uint32_t c3,
                     uint32_t c4, float px, float py);
    void ShowTitleTip(bool on) { titleTip.Show(on); }
    const Tooltip& GetTitleTip() const { return titleTip; }

    size_t ImageCount() const { return images.size(); }
    const Texture& GetImage(size_t index) const { return *images[index].texture; }

private:
    // A picture and the part of it shown: all of it, except for a
    // background larger than the window.
    struct Image {
        std::unique_ptr<Texture> texture;
        TextureRegion shown;
    };

    void Drag();
    // Moves a widget's relative position so that it ends inside the window.
    void Fit(float& px, float& py, float width, float height) const;
    float Width() const { return right - left; }
    float Height() const { return bottom - top; }

    float top = 0.0f;
    float right = 0.0f;
    float bottom = 0.0f;
    float left = 0.0f;
    bool active = false;
    bool visible = false;
    bool draggable = false;
    std::vector<std::unique_ptr<HoverSprite>> hoverSprites;
    std::vector<Image> images;
    std::vector<std::unique_ptr<SpriteButton>> buttons;
    std::vector<std::unique_ptr<StaticText>> staticTexts;
    int32_t id = -1;
    uint32_t titleBarHeight = 15;
    bool dragging = false;
    Tooltip titleTip;
};
