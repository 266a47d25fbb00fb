#include <gtest/gtest.h>

#include "GuiFixtures.h"
#include "gui/StaticText.h"
#include "gui/Window.h"
#include "render/Font.h"
#include "render/FontManager.h"

using namespace gui_test;

namespace {
struct Lit {
    int count = 0;
    int left = 1 << 30, top = 1 << 30;
    bool allMatch = true;
};

// Glyph pixels (any channel over 60) in the rectangle; each must have the
// expected colour, scaled by the glyph's coverage.
Lit LitPixels(int x0, int y0, int x1, int y1, bool (*expected)(Rgb)) {
    Lit lit;
    for (int y = y0; y < y1; ++y)
        for (int x = x0; x < x1; ++x) {
            Rgb p = ReadPixel(x, y);
            if (p.r <= 60 && p.g <= 60 && p.b <= 60) continue;
            ++lit.count;
            lit.left = std::min(lit.left, x);
            lit.top = std::min(lit.top, y);
            if (!expected(p)) lit.allMatch = false;
        }
    return lit;
}

class StaticTextTest : public ::testing::Test {
protected:
    void SetUp() override {
        MoveMouse(5, 700);
        window = new Window(100, 100, 400, 300, WritePicture("black.png", 16, 16, {0, 0, 0}), true, 1.0f, 15,
                            1, false);
        window->SetVisible(true);
        windows.AddWindow(window);
    }
    WindowManager windows;
    Window* window = nullptr;
};
}  // namespace

// Set as (1, 1, 0, 1), yellow, the text shows red and blue: the second and
// third components change places.
TEST_F(StaticTextTest, SecondAndThirdColourComponentsChangePlaces) {
    StaticText* text = window->AddStaticText(new StaticText("HHHH", 20.9f, 40.7f));
    text->SetColour(1.0f, 1.0f, 0.0f, 1.0f);
    text->SetScale(2.0f, 1.0f);
    Frame(windows);
    Lit lit = LitPixels(110, 130, 240, 190, [](Rgb p) { return p.g < 10 && std::abs(p.r - p.b) < 10; });
    EXPECT_GT(lit.count, 50);
    EXPECT_TRUE(lit.allMatch);
    // At the integer parts of the window's edge plus the position.
    EXPECT_GE(lit.left, 120);
    EXPECT_GE(lit.top, 140);
    // The horizontal scale serves both axes: four glyphs 24 pixels apart, 32 high.
    EXPECT_LT(lit.left, 130);
    Lit below = LitPixels(110, 175, 240, 190, [](Rgb) { return true; });
    EXPECT_EQ(below.count, 0);
    Lit lower = LitPixels(110, 160, 240, 172, [](Rgb) { return true; });
    EXPECT_GT(lower.count, 0) << "the height did not follow the horizontal scale";
}

TEST_F(StaticTextTest, PrintsItsTextLiterallyWithFontOne) {
    StaticText* text = window->AddStaticText(new StaticText);
    EXPECT_EQ(text->GetText(), "Static Text");
    text->SetText("%s%s%s %n 50%");
    text->SetColour(0.0f, 0.0f, 1.0f, 1.0f);
    Frame(windows);
    EXPECT_STREQ(gFontManager->GetFont(1)->GetText(), "%s%s%s %n 50%");
    Lit lit = LitPixels(100, 100, 300, 116, [](Rgb p) { return p.r < 10 && p.b < 10; });
    EXPECT_GT(lit.count, 20);
    EXPECT_TRUE(lit.allMatch);
}
