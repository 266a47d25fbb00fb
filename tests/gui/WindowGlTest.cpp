/*
 * Checks Window drawing and input through the fixtures' Frame helper. It covers the background cut
 * or stretched to the window, images with alpha, widgets pulled back inside the window's bounds,
 * hidden windows, and title-bar dragging with its cursor and tip. SetUp parks the pointer at (5,
 * 700), outside every window used here, so nothing starts hovered. Pixel reads are taken at points
 * just inside and just outside the expected edges.
 */
#include <gtest/gtest.h>

#include "GuiFixtures.h"
#include "gui/HoverSprite.h"
#include "gui/SpriteButton.h"
#include "gui/Window.h"
#include "render/Font.h"
#include "render/FontManager.h"

using namespace gui_test;

namespace {
const Colour kBlack{0, 0, 0}, kGrey{40, 40, 40}, kRed{255, 0, 0}, kGreen{0, 255, 0},
    kBlue{0, 0, 255}, kWhite{255, 255, 255};

class WindowTest : public ::testing::Test {
protected:
    void SetUp() override {
        MoveMouse(5, 700);
    }
    Window* AddWindow(int left, int top, int right, int bottom, const std::string& picture, bool fit) {
        // Windows start hidden, so the helper shows each one before handing it to the manager the
        // tests draw.
        Window* window = new Window(left, top, right, bottom, picture, fit, 1.0f, 15, 1, false);
        window->SetVisible(true);
        windows.AddWindow(window);
        return window;
    }
    std::string Grey() { return WritePicture("grey.png", 16, 16, kGrey); }

    WindowManager windows;
};
}  // namespace

// 256 x 128: green, red from column 192, blue from row 96. A 150 x 80
// window shows its top-left part at the picture's own scale: no red, no blue.
TEST_F(WindowTest, LargerBackgroundIsCutToTheWindow) {
    // The picture is 256 x 128: green, red from column 192, blue from row 96. Without fit, the 150
    // x 80 window shows only its green top-left part.
    AddWindow(100, 100, 250, 180, WritePicture("large.png", 256, 128, kGreen, 192, kRed, 96, kBlue), false);
    Frame(windows);
    // Samples every 6 pixels across the window's inside, all expected green.
    for (int x = 102; x < 250; x += 6)
        for (int y = 102; y < 180; y += 6) ASSERT_TRUE(Near(ReadPixel(x, y), kGreen)) << x << "," << y;
    // Pixels just right of and below the window are black: the picture is cut at the window edge.
    EXPECT_TRUE(Near(ReadPixel(252, 140), kBlack));
    EXPECT_TRUE(Near(ReadPixel(140, 182), kBlack));
}

TEST_F(WindowTest, FitStretchesTheBackgroundToTheWindow) {
    Window* window = AddWindow(100, 100, 400, 250, WritePicture("small.png", 16, 16, kWhite), true);
    // With fit, the 16 x 16 picture stretches to the window size: 400 - 100 = 300 wide, 250 - 100
    // = 150 high.
    EXPECT_EQ(window->GetImage(0).GetWidth(), 300.0f);
    EXPECT_EQ(window->GetImage(0).GetHeight(), 150.0f);
    Frame(windows);
    EXPECT_TRUE(Near(ReadPixel(398, 248), kWhite));
    // (402, 248) is past the right edge at 400.
    EXPECT_TRUE(Near(ReadPixel(402, 248), kBlack));
    // Without fit a smaller picture keeps its size.
    window->SetVisible(false);
    AddWindow(500, 100, 800, 250, WritePicture("small.png", 16, 16, kWhite), false);
    Frame(windows);
    EXPECT_TRUE(Near(ReadPixel(514, 114), kWhite));
    // Without fit the picture stays 16 x 16 at 500..516, so (520, 120) inside the window is black.
    EXPECT_TRUE(Near(ReadPixel(520, 120), kBlack));
}

TEST_F(WindowTest, ImagesDrawAtTheirPlaceWithTheirAlpha) {
    Window* window = AddWindow(100, 100, 400, 300, Grey(), true);
    // White image at window (30, 40), on screen 130..146 by 140..156, fully opaque.
    window->AddImage(WritePicture("white.png", 16, 16, kWhite), 30, 40, 1.0f);
    // The second image at (60, 40), on screen 160..176, is half transparent.
    window->AddImage(WritePicture("white.png", 16, 16, kWhite), 60, 40, 0.5f);
    Frame(windows);
    EXPECT_TRUE(Near(ReadPixel(138, 148), kWhite));
    // Half white over grey: 0.5 x 255 + 0.5 x 40 = 147.5, so about 148 within 3.
    EXPECT_TRUE(Near(ReadPixel(168, 148), {148, 148, 148}, 3));
    EXPECT_TRUE(Near(ReadPixel(150, 148), kGrey));
}

// Widget positions are relative to the window (100..400 x 100..300), so they
// are held against its width 300 and height 200.
TEST_F(WindowTest, WidgetsStickingOutAreMovedInside) {
    // The sprite is 64 x 32, so its largest x is 300 - 64 = 236 and its largest y is 200 - 32 =
    // 168; x 250 and 500 both clamp to 236, and y 190 clamps to 168.
    struct Case {
        float x, y, fittedX, fittedY;
    } cases[] = {
        {500, 0, 236, 0},    // past the right edge on screen too
        {250, 10, 236, 10},  // inside the screen edge, out of the window
        {200, 10, 200, 10},  // fits
        {0, 190, 0, 168},    // below
    };
    Window* window = AddWindow(100, 100, 400, 300, Grey(), true);
    const std::string frames = WriteFrames("wide", 64, 32, {kRed});
    for (const Case& c : cases) {
        // Each case adds both widget kinds at the same place; the expectations below require both
        // to be clamped alike.
        HoverSprite* sprite = window->AddHoverSprite(frames, 1, c.x, c.y, 1);
        SpriteButton* button = window->AddButton(frames, 1, frames, 1, c.x, c.y, 2);
        EXPECT_EQ(sprite->GetX(), c.fittedX) << c.x;
        EXPECT_EQ(sprite->GetY(), c.fittedY) << c.y;
        EXPECT_EQ(button->GetX(), c.fittedX) << c.x;
        EXPECT_EQ(button->GetY(), c.fittedY) << c.y;
        EXPECT_EQ(button->GetToggledSprite().GetX(), c.fittedX) << c.x;
    }
    // Buttons land on whole pixels.
    SpriteButton* button = window->AddButton(frames, 1, frames, 1, 10.6f, 20.4f, 3);
    // The fraction is dropped, not rounded: 10.6 lands on 10.
    EXPECT_EQ(button->GetX(), 10.0f);
    EXPECT_EQ(button->GetY(), 20.0f);
    Frame(windows);
    // The clamped sprites at x 236 draw on screen from 336 to 400; (333, 105) is just left of
    // them.
    EXPECT_TRUE(Near(ReadPixel(337, 105), kRed));
    EXPECT_TRUE(Near(ReadPixel(398, 105), kRed));
    EXPECT_TRUE(Near(ReadPixel(333, 105), kGrey));
    // The y 168 case draws on screen from 268 to 300, so (120, 296) is red.
    EXPECT_TRUE(Near(ReadPixel(120, 296), kRed));
}

TEST_F(WindowTest, HiddenWindowNeitherDrawsNorReacts) {
    Window* window = AddWindow(100, 100, 400, 300, Grey(), true);
    SpriteButton* button = window->AddButton(WriteFrames("red", 32, 32, {kRed}), 1,
                                             WriteFrames("blue", 32, 32, {kBlue}), 1, 10, 30, 5);
    window->SetVisible(false);
    // (120, 140) is over the button, at 110..142 by 130..162, which a shown window would register.
    MoveMouse(120, 140);
    PushLeftButton(SDL_MOUSEBUTTONDOWN);
    Frame(windows);
    EXPECT_EQ(gEventManager->GetClickId(), -1);
    EXPECT_FALSE(button->IsToggled());
    EXPECT_FALSE(button->IsHovered());
    EXPECT_TRUE(Near(ReadPixel(120, 140), kBlack));
    // Neither the button nor the grey background is drawn.
    EXPECT_TRUE(Near(ReadPixel(300, 200), kBlack));
}

TEST_F(WindowTest, DraggingTheTitleBarMovesTheWindowByTheMouseMotion) {
    Window* window = AddWindow(100, 100, 400, 300, Grey(), true);
    window->SetDraggable(true);
    // The tip is drawn at (600, 600); its "%" must be printed as given.
    window->SetTitleTip("Drag me: 100%", 0, 1, 1, 1, 1, 600.0f, 600.0f);
    // The same picture serves as both the normal and the drag cursor; the tests compare the cursor
    // pointers, not what is drawn.
    gGraphicsCore->SetCursors("Data/MousePointer.png", "Data/MousePointer.png");

    // (150, 105) is 5 pixels below the window's top, on the title bar.
    MoveMouse(150, 105);
    Frame(windows);
    // Hovering the bar of a draggable window selects the drag cursor.
    EXPECT_EQ(gGraphicsCore->currentCursor, gGraphicsCore->dragCursorImage.get());
    EXPECT_STREQ(gFontManager->GetFont(1)->GetText(), "Drag me: 100%");
    PushLeftButton(SDL_MOUSEBUTTONDOWN);
    Frame(windows);
    // A press on the bar starts the drag.
    EXPECT_TRUE(window->IsDragging());

    MoveMouse(190, 130);
    Frame(windows);
    // The pointer moved by (+40, +25), and all four edges move with it: 100 to 140, 100 to 125,
    // 400 to 440, 300 to 325.
    EXPECT_EQ(window->GetLeft(), 140.0f);
    EXPECT_EQ(window->GetTop(), 125.0f);
    EXPECT_EQ(window->GetRight(), 440.0f);
    EXPECT_EQ(window->GetBottom(), 325.0f);
    EXPECT_TRUE(Near(ReadPixel(436, 320), kGrey));
    // (120, 120) is now left of the moved window, so it is black.
    EXPECT_TRUE(Near(ReadPixel(120, 120), kBlack));

    PushLeftButton(SDL_MOUSEBUTTONUP);
    Frame(windows);
    EXPECT_FALSE(window->IsDragging());
    MoveMouse(250, 200);
    // After the release, further motion leaves the window where it is.
    Frame(windows);
    EXPECT_EQ(window->GetLeft(), 140.0f);
    // Off the bar, the normal cursor returns.
    EXPECT_EQ(gGraphicsCore->currentCursor, gGraphicsCore->cursorImage.get());
}

TEST_F(WindowTest, OnlyDraggableWindowsTakeTheTitleBar) {
    Window* window = AddWindow(100, 100, 400, 300, Grey(), true);
    MoveMouse(150, 105);
    Frame(windows);
    PushLeftButton(SDL_MOUSEBUTTONDOWN);
    Frame(windows);
    MoveMouse(190, 130);
    Frame(windows);
    // Without SetDraggable, a press on the bar and a motion move nothing.
    EXPECT_FALSE(window->IsDragging());
    EXPECT_EQ(window->GetLeft(), 100.0f);
    // A press below the bar does not start a drag either.
    window->SetDraggable(true);
    // The bar is 10 high, so it spans y 100..110 and y 112 falls below it.
    window->SetTitleBarHeight(10);
    MoveMouse(150, 112);
    PushLeftButton(SDL_MOUSEBUTTONDOWN);
    Frame(windows);
    EXPECT_FALSE(window->IsDragging());
}
