/*
 * Checks WindowManager: Activate shows and activates every window with a given id, DeactivateAll
 * clears the active flag but leaves windows shown, and hiding also deactivates. It also checks
 * that the engine's own frame draws the windows of the global manager. Pixel reads at each
 * window's centre tell whether the white background was drawn.
 */
#include <gtest/gtest.h>

#include "GuiFixtures.h"
#include "engine/Engine.h"
#include "gui/Window.h"

using namespace gui_test;

namespace {
Window* MakeWindow(int left, int id) {
    // Each window is 100 x 100 at x left..left+100, y 100..200, with a white picture; `id` takes
    // the slot Activate matches against.
    return new Window(left, 100, left + 100, 200, WritePicture("white.png", 16, 16, {255, 255, 255}), true,
                      1.0f, 15, id, false);
}
}  // namespace

TEST(WindowManager, ActivateShowsEveryWindowWithTheIdAndDeactivateKeepsThemShown) {
    MoveMouse(5, 700);
    WindowManager windows;
    Window* first = MakeWindow(100, 3);
    Window* second = MakeWindow(300, 3);
    Window* other = MakeWindow(500, 4);
    for (Window* w : {first, second, other}) windows.AddWindow(w);
    EXPECT_EQ(windows.WindowCount(), 3u);
    // Windows stay hidden until activated.
    EXPECT_FALSE(first->IsVisible());

    windows.Activate(3);
    for (Window* w : {first, second}) {
        EXPECT_TRUE(w->IsActive());
        EXPECT_TRUE(w->IsVisible());
    }
    // Only windows whose id matches 3 are shown; the window with id 4 stays hidden.
    EXPECT_FALSE(other->IsVisible());
    Frame(windows);
    EXPECT_EQ(ReadPixel(150, 150).r, 255);
    EXPECT_EQ(ReadPixel(350, 150).r, 255);
    // (550, 150) lies in the hidden window with id 4, so it is black.
    EXPECT_EQ(ReadPixel(550, 150).r, 0);

    windows.DeactivateAll();
    EXPECT_FALSE(first->IsActive());
    EXPECT_TRUE(first->IsVisible());
    Frame(windows);
    EXPECT_EQ(ReadPixel(350, 150).r, 255);

    // Hiding also deactivates.
    windows.Activate(3);
    second->SetVisible(false);
    EXPECT_FALSE(second->IsActive());
    Frame(windows);
    // Once hidden, the second window is no longer drawn.
    EXPECT_EQ(ReadPixel(350, 150).r, 0);
}

// The engine draws its own manager's windows in the frame's 2D overlay.
TEST(WindowManager, EngineFrameDrawsTheVisibleWindows) {
    MoveMouse(5, 700);
    Window* window = MakeWindow(600, 9);
    gWindowManager->AddWindow(window);
    glClearColor(0, 0, 0, 0);
    glClear(GL_COLOR_BUFFER_BIT);
    // The window is not yet shown, so the engine frame leaves (650, 150) black.
    GlTestEnvironment::GetEngine()->UpdateFrame();
    EXPECT_EQ(ReadPixel(650, 150).r, 0);
    gWindowManager->Activate(9);
    GlTestEnvironment::GetEngine()->UpdateFrame();
    EXPECT_EQ(ReadPixel(650, 150).r, 255);
    // Hides the window again so it stays out of later tests using the global manager.
    window->SetVisible(false);
}
