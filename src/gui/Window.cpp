/*
 * Builds a window from a background picture plus widgets added later, and owns each of them
 * through unique pointers. Widget positions are stored relative to the window, and Draw adds the
 * current left and top edges. Dragging therefore moves every child without touching their stored
 * positions. Sprites and buttons pass through Fit when they are added, which pulls them back from
 * the right and bottom edges. Each frame, Draw first applies any drag in progress and then paints
 * the images, hover sprites, buttons and texts.
 */
#include "gui/Window.h"

#include <algorithm>
#include <cmath>

#include "gui/HoverSprite.h"
#include "gui/SpriteButton.h"
#include "gui/StaticText.h"
#include "gui/WidgetInput.h"
#include "platform/EventManager.h"
#include "platform/GraphicsCore.h"
#include "platform/Registry.h"

Window::Window() = default;

Window::Window(int32_t leftEdge, int32_t topEdge, int32_t rightEdge, int32_t bottomEdge,
               const std::string& backgroundPath, bool fit, float alpha, uint32_t titleBarPixels,
               int32_t windowId, bool canDrag)
    : draggable(canDrag), id(windowId), titleBarHeight(titleBarPixels) {
    SetEdges(leftEdge, topEdge, rightEdge, bottomEdge);
    // The default region shows the whole picture; only the non-fit branch below narrows it.
    Image background{std::make_unique<Texture>(backgroundPath, alpha), TextureRegion()};
    Texture& picture = *background.texture;
    // Edges given the wrong way round would make a negative size, so it is clamped to 0.
    const float width = std::max(0.0f, Width());
    const float height = std::max(0.0f, Height());
    if (fit) {
        picture.SetWidth(width);
        picture.SetHeight(height);
    } else {
        // Only the top-left part that fits is shown, at the picture's own
        // scale; the region's bottom is measured up from the picture's foot.
        if (picture.GetWidth() > width) background.shown.right = width / picture.GetWidth();
        // For example, a picture 300 high in a window 100 high gives bottom = 1 − 100/300 ≈ 0.667,
        // which keeps its top third.
        if (picture.GetHeight() > height) background.shown.bottom = 1.0f - height / picture.GetHeight();
    }
    images.push_back(std::move(background));
}

Window::~Window() = default;

void Window::SetEdges(int32_t leftEdge, int32_t topEdge, int32_t rightEdge, int32_t bottomEdge) {
    left = static_cast<float>(leftEdge);
    top = static_cast<float>(topEdge);
    right = static_cast<float>(rightEdge);
    bottom = static_cast<float>(bottomEdge);
}

void Window::SetActive(bool on) {
    active = on;
    if (on) visible = true;
}

void Window::SetVisible(bool on) {
    visible = on;
    if (!on) active = false;
}

void Window::SetTitleTip(const std::string& text, int32_t, uint32_t c1, uint32_t c2, uint32_t c3,
                         uint32_t c4, float px, float py) {
    titleTip.Set(text, c1, c2, c3, c4, px, py);
}

Texture* Window::AddImage(const std::string& path, float px, float py, float alpha) {
    auto picture = std::make_unique<Texture>(path, alpha);
    picture->x = px;
    picture->y = py;
    images.push_back({std::move(picture), TextureRegion()});
    return images.back().texture.get();
}

HoverSprite* Window::AddHoverSprite(const std::string& baseName, uint32_t frameCount, float px,
                                    float py, int32_t clickId) {
    // The new sprite goes through the owning overload, so it is fitted and then deleted with the
    // window like one passed in.
    return AddHoverSprite(new HoverSprite(baseName, frameCount, px, py, clickId));
}

HoverSprite* Window::AddHoverSprite(HoverSprite* sprite) {
    if (!sprite) return nullptr;
    float px = sprite->GetX();
    float py = sprite->GetY();
    Fit(px, py, sprite->GetWidth(), sprite->GetHeight());
    sprite->SetPosition(px, py);
    // From here the window owns the sprite, so the caller must not delete the returned pointer.
    hoverSprites.emplace_back(sprite);
    return sprite;
}

SpriteButton* Window::AddButton(const std::string& normalBaseName, uint32_t normalFrameCount,
                                const std::string& toggledBaseName, uint32_t toggledFrameCount,
                                float px, float py, int32_t clickId) {
    return AddButton(new SpriteButton(normalBaseName, normalFrameCount, toggledBaseName,
                                      toggledFrameCount, px, py, clickId));
}

SpriteButton* Window::AddButton(SpriteButton* button) {
    if (!button) return nullptr;
    float px = button->GetX();
    float py = button->GetY();
    Fit(px, py, button->GetWidth(), button->GetHeight());
    // Unlike hover sprites, buttons are snapped to whole units after fitting; for example, 12.9
    // becomes 12.
    button->SetPosition(std::trunc(px), std::trunc(py));
    buttons.emplace_back(button);
    return button;
}

StaticText* Window::AddStaticText(StaticText* text) {
    if (!text) return nullptr;
    // Texts are not fitted, so they are kept where they were placed even if they stick out.
    staticTexts.emplace_back(text);
    return text;
}

// Positions are relative to the window, so they are held against its width
// and height, not against its right and bottom edges on screen.
void Window::Fit(float& px, float& py, float width, float height) const {
    // For example, a widget 50 wide at 180 in a window 200 wide moves to 150. A widget wider than
    // the window ends at a negative position, because the left and top edges are never checked.
    if (px + width > Width()) px = Width() - width;
    if (py + height > Height()) py = Height() - height;
}

void Window::Draw() {
    // The drag is applied first, so everything below is drawn at this frame's edges.
    Drag();
    // Each image is drawn with its shown region and its own alpha, offset by the window's top-left
    // corner.
    for (const Image& image : images)
        image.texture->DrawRegion(left + image.texture->x, top + image.texture->y, image.shown, 1.0f,
                                  0.0f, 1.0f, 1.0f, 1.0f, image.texture->GetAlpha());
    for (auto& sprite : hoverSprites) sprite->DrawOffset(left, top);
    for (auto& button : buttons) button->DrawOffset(left, top);
    for (auto& text : staticTexts) text->DrawOffset(left, top);
}

// A left press on the title bar starts a drag and a release there ends it;
// meanwhile the window follows the mouse's motion since the last frame.
void Window::Drag() {
    if (!draggable) return;
    const bool overTitleBar =
        WidgetInput::MouseOver(left, top, Width(), static_cast<float>(titleBarHeight));
    // The drag cursor shows whenever the mouse is over the bar, even with no button held.
    gGraphicsCore->SelectCursor(overTitleBar);
    if (overTitleBar) {
        if (WidgetInput::LeftButtonPressed()) dragging = true;
        // Both checks read the same single event of the frame, so at most one of them changes the
        // flag.
        if (WidgetInput::LeftButtonReleased()) dragging = false;
        // The title tip appears only while the mouse is over the bar of a draggable window.
        titleTip.Draw();
    }
    if (!dragging) return;
    // The delta is the mouse motion since the previous pump. For example, a move from (100,50) to
    // (104,47) shifts all four edges by (4,−3), which keeps the width and height.
    const float dx = static_cast<float>(gEventManager->GetMouseDeltaX());
    const float dy = static_cast<float>(gEventManager->GetMouseDeltaY());
    left += dx;
    right += dx;
    top += dy;
    bottom += dy;
}
