/*
 * Checks HoverSprite inside a Window: playing once while the pointer is over it, rewinding when
 * the pointer leaves, the tooltip shown only while hovered, its click id lasting one frame, and
 * the effects of the clickable, enabled and size settings. Each step moves the real pointer with
 * MoveMouse, may push a button event, and then runs Frame, which pumps events and draws the window
 * manager. The results are read from the sprite's state, from EventManager and from screen pixels.
 * The sprite's clock is tied to the fixture's `now`, so animation advances only when Advance is
 * called.
 */
#include <gtest/gtest.h>

#include "GuiFixtures.h"
#include "gui/HoverSprite.h"
#include "gui/Window.h"
#include "render/Font.h"
#include "render/FontManager.h"

using namespace gui_test;

namespace {
const Colour kGrey{40, 40, 40}, kRed{255, 0, 0}, kGreen{0, 255, 0}, kBlue{0, 0, 255};

// A grey window from (100, 100) to (400, 300) holding one 32 x 32 sprite of
// three frames at (20, 20), on screen from (120, 120).
class HoverSpriteTest : public ::testing::Test {
protected:
    void SetUp() override {
        window = new Window(100, 100, 400, 300, WritePicture("grey.png", 16, 16, kGrey), true, 1.0f, 15, 1,
                            false);
        window->SetVisible(true);
        windows.AddWindow(window);
        sprite = window->AddHoverSprite(WriteFrames("hover", 32, 32, {kRed, kGreen, kBlue}), 3, 20, 20, 7);
        // The captured fixture's `now` drives the sprite, so animation stays frozen at frame 1
        // until a test calls Advance.
        sprite->GetSprite().SetClock([this] { return now; });
        // Pointer starts at (10, 10), outside the window, so each test begins unhovered.
        MoveMouse(10, 10);
    }
    // 51 ms is just over the 50 ms a frame lasts at the default 20 frames a second.
    void Advance() { now += 51; }

    WindowManager windows;
    Window* window = nullptr;
    HoverSprite* sprite = nullptr;
    uint32_t now = 0;
};

// True when any pixel in [x0, x1) x [y0, y1) has red above 60; on the black area round the window
// this detects tooltip text.
bool AnyLitPixel(int x0, int y0, int x1, int y1) {
    for (int y = y0; y < y1; ++y)
        for (int x = x0; x < x1; ++x)
            if (ReadPixel(x, y).r > 60) return true;
    return false;
}
}  // namespace

TEST_F(HoverSpriteTest, PlaysOnceWhileHoveredAndRewindsWhenLeft) {
    // The tooltip is asked for at (600, 500), off the window, which is where AnyLitPixel looks for
    // it.
    sprite->SetTooltip("100% sure: %s %n", 0, 1, 2, 3, 4, 600.0f, 500.0f);
    Frame(windows);
    EXPECT_FALSE(sprite->IsHovered());
    EXPECT_TRUE(Near(ReadPixel(130, 130), kRed));
    EXPECT_FALSE(AnyLitPixel(600, 500, 700, 516)) << "tooltip shown without hovering";

    MoveMouse(135, 140);
    // Four steps are more than the three frames need, so ending on 3 shows playback stops rather
    // than wrapping.
    for (int frame = 0; frame < 4; ++frame) {
        Advance();
        Frame(windows);
    }
    EXPECT_TRUE(sprite->IsHovered());
    EXPECT_EQ(sprite->GetSprite().CurrentFrame(), 3u);
    EXPECT_TRUE(Near(ReadPixel(130, 130), kBlue));
    // The tip is printed as it was given: its "%" signs read no arguments.
    EXPECT_STREQ(gFontManager->GetFont(1)->GetText(), "100% sure: %s %n");
    EXPECT_TRUE(AnyLitPixel(600, 500, 700, 516));

    MoveMouse(10, 10);
    Frame(windows);
    EXPECT_FALSE(sprite->IsHovered());
    // Leaving the sprite rewinds it within the same frame, back to frame 1 and red.
    EXPECT_EQ(sprite->GetSprite().CurrentFrame(), 1u);
    EXPECT_TRUE(Near(ReadPixel(130, 130), kRed));
}

TEST_F(HoverSpriteTest, LeftPressOnItLeavesItsClickIdForThatFrame) {
    MoveMouse(152, 152);  // the far corner of the rectangle counts as inside
    // This first frame registers the hover before any press arrives.
    Frame(windows);
    PushLeftButton(SDL_MOUSEBUTTONDOWN);
    Frame(windows);
    // The pump inside Frame takes the press, and the hovered, clickable sprite leaves id 7.
    EXPECT_EQ(gEventManager->GetClickId(), 7);
    Frame(windows);
    // The next pump clears the id back to -1.
    EXPECT_EQ(gEventManager->GetClickId(), -1);

    sprite->SetClickable(false);
    PushLeftButton(SDL_MOUSEBUTTONDOWN);
    Frame(windows);
    EXPECT_EQ(gEventManager->GetClickId(), -1);
    // An unclickable sprite still tracks hovering; it only ignores the press.
    EXPECT_TRUE(sprite->IsHovered());

    sprite->SetClickable(true);
    // 153 is one past the inclusive edge at 120 + 32 = 152.
    MoveMouse(153, 130);
    PushLeftButton(SDL_MOUSEBUTTONDOWN);
    Frame(windows);
    EXPECT_EQ(gEventManager->GetClickId(), -1) << "a press beside the sprite";
}

TEST_F(HoverSpriteTest, DisabledDrawsNothingAndIgnoresClicks) {
    sprite->SetEnabled(false);
    MoveMouse(130, 130);
    PushLeftButton(SDL_MOUSEBUTTONDOWN);
    Frame(windows);
    EXPECT_EQ(gEventManager->GetClickId(), -1);
    // A disabled sprite is not drawn, so its area shows the window's grey.
    EXPECT_TRUE(Near(ReadPixel(130, 130), kGrey));
}

TEST_F(HoverSpriteTest, SetSizeStretchesEveryFrame) {
    // Stretches the 32 x 32 frames to 64 x 16, so on screen the sprite covers x 120..184 and y
    // 120..136.
    sprite->SetSize(64, 16);
    for (uint32_t i = 0; i < 3; ++i) {
        EXPECT_EQ(sprite->GetSprite().Frame(i)->GetWidth(), 64.0f);
        EXPECT_EQ(sprite->GetSprite().Frame(i)->GetHeight(), 16.0f);
    }
    Frame(windows);
    EXPECT_TRUE(Near(ReadPixel(180, 130), kRed));
    // (130, 140) lies below the new 16 pixel height, so it shows window grey.
    EXPECT_TRUE(Near(ReadPixel(130, 140), kGrey));
}
