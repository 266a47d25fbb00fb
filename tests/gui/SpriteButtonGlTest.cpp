/*
 * Checks SpriteButton inside a Window: each left press over it flips the toggled state, leaves
 * click id 42 for one frame and swaps which sprite is drawn. It also checks that both sprites
 * share the position and that the clickable and enabled flags stop clicks. ClickAt moves the
 * pointer, queues a press and runs one Frame, so the press is handled by that frame's pump before
 * drawing.
 */
#include <gtest/gtest.h>

#include "GuiFixtures.h"
#include "gui/SpriteButton.h"
#include "gui/Window.h"
#include "render/Font.h"
#include "render/FontManager.h"

using namespace gui_test;

namespace {
const Colour kGrey{40, 40, 40}, kRed{255, 0, 0}, kDarkRed{128, 0, 0}, kBlue{0, 0, 255};

// A grey window from (100, 100) to (400, 300) with a button at (50, 60):
// on screen from (150, 160), 32 x 32, red when normal and blue when toggled.
class SpriteButtonTest : public ::testing::Test {
protected:
    void SetUp() override {
        window = new Window(100, 100, 400, 300, WritePicture("grey.png", 16, 16, kGrey), true, 1.0f, 15, 1,
                            false);
        window->SetVisible(true);
        windows.AddWindow(window);
        // Two normal frames (red, then dark red) and one toggled frame (blue) at (50, 60), with
        // click id 42; on screen the button covers 150..182 by 160..192.
        button = window->AddButton(WriteFrames("normal", 32, 32, {kRed, kDarkRed}), 2,
                                   WriteFrames("toggled", 32, 32, {kBlue}), 1, 50, 60, 42);
        MoveMouse(10, 10);
    }
    void ClickAt(int x, int y) {
        MoveMouse(x, y);
        PushLeftButton(SDL_MOUSEBUTTONDOWN);
        Frame(windows);
    }

    WindowManager windows;
    Window* window = nullptr;
    SpriteButton* button = nullptr;
};
}  // namespace

TEST_F(SpriteButtonTest, EachClickFlipsItAndLeavesItsIdForThatFrameOnly) {
    Frame(windows);
    // Before any click the button shows its first normal frame.
    EXPECT_TRUE(Near(ReadPixel(160, 170), kRed));

    ClickAt(160, 170);
    EXPECT_EQ(gEventManager->GetClickId(), 42);
    EXPECT_TRUE(button->IsToggled());
    // The same frame that took the press already draws the toggled blue sprite.
    EXPECT_TRUE(Near(ReadPixel(160, 170), kBlue));
    Frame(windows);
    EXPECT_EQ(gEventManager->GetClickId(), -1);
    // Toggling persists after the one-frame click id has been cleared.
    EXPECT_TRUE(button->IsToggled());

    // The release is no click.
    PushLeftButton(SDL_MOUSEBUTTONUP);
    Frame(windows);
    EXPECT_EQ(gEventManager->GetClickId(), -1);
    EXPECT_TRUE(button->IsToggled());

    // Any point on the button works: (170, 180) is still inside 150..182 by 160..192.
    ClickAt(170, 180);
    EXPECT_EQ(gEventManager->GetClickId(), 42);
    EXPECT_FALSE(button->IsToggled());
    MoveMouse(10, 10);
    // With the pointer off the button, the normal sprite's red first frame shows again.
    Frame(windows);
    EXPECT_TRUE(Near(ReadPixel(160, 170), kRed));
}

TEST_F(SpriteButtonTest, BothSpritesShareThePositionAndOnlyTheFlagsStopClicks) {
    // The toggled sprite is placed at the same window position as the normal one.
    EXPECT_EQ(button->GetToggledSprite().GetX(), 50.0f);
    EXPECT_EQ(button->GetToggledSprite().GetY(), 60.0f);
    button->SetClickable(false);
    ClickAt(160, 170);
    EXPECT_EQ(gEventManager->GetClickId(), -1);
    EXPECT_FALSE(button->IsToggled());
    // An unclickable button still reports hovering and refuses only the toggle.
    EXPECT_TRUE(button->IsHovered());

    button->SetClickable(true);
    button->SetEnabled(false);
    ClickAt(160, 170);
    EXPECT_EQ(gEventManager->GetClickId(), -1);
    // A disabled button draws nothing, leaving the window's grey.
    EXPECT_TRUE(Near(ReadPixel(160, 170), kGrey));

    button->SetEnabled(true);
    button->SetTooltip("Shadows %d%%", 0, 0, 0, 0, 0, 600.0f, 500.0f);
    ClickAt(160, 170);
    EXPECT_TRUE(button->IsToggled());
    // The tooltip's printf-like signs reach font 1 unchanged.
    EXPECT_STREQ(gFontManager->GetFont(1)->GetText(), "Shadows %d%%");
}
