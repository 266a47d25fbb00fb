/*
 * Checks the engine inside the shared GL test environment: shutdown clears every global manager
 * pointer, frames draw the frame-rate line and update timing only when FPS display is on, a frame
 * leaves the GL matrix stacks as deep as before, Utils reports a frame rate over windows of about
 * a second, and CameraManager moves the overlay by the current camera's position. The engine comes
 * from GlTestEnvironment and is shared, so the shutdown test recreates it for the tests after it.
 */
#include <SDL.h>
#include <gtest/gtest.h>

#include <string>

#include "GlTestEnvironment.h"
#include "audio/SoundManager.h"
#include "engine/Engine.h"
#include "engine/Logger.h"
#include "engine/Utils.h"
#include "gui/WindowManager.h"
#include "platform/EventManager.h"
#include "platform/GraphicsCore.h"
#include "platform/Registry.h"
#include "render/Camera.h"
#include "render/Camera2D.h"
#include "render/CameraManager.h"
#include "render/FontManager.h"
#include "render/LightManager.h"
#include "render/ShaderManager.h"
#include "render/TextureManager.h"
#include "scene/gl/GameObjectManager.h"

namespace {
// Each call copies the 13 globals into the same static array, so the pointer from an earlier call
// also sees the newest values.
const void* const* AllManagers() {
    static const void* managers[13];
    const void* current[13] = {gGraphicsCore, gTextureManager, gWindowManager, gEventManager,
                               gUtils,        gSoundManager,   gShaderManager, gCamera,
                               gCameraManager, gFontManager,   gLogger,        gLightManager,
                               gGameObjectManager};
    std::copy(current, current + 13, managers);
    return managers;
}
}  // namespace

TEST(Engine, ShutdownFreesEveryManagerAndClearsTheRegistry) {
    const void* const* managers = AllManagers();
    for (int i = 0; i < 13; ++i) EXPECT_NE(managers[i], nullptr) << i;
    GlTestEnvironment::DestroyEngine();
    managers = AllManagers();
    for (int i = 0; i < 13; ++i) EXPECT_EQ(managers[i], nullptr) << i;
    // Recreated so that later tests still find an engine.
    GlTestEnvironment::CreateEngine();
}

TEST(Engine, FrameWithoutFpsLeavesTheFrameCounterAlone) {
    Engine* engine = GlTestEnvironment::GetEngine();
    EXPECT_FALSE(engine->GetShowFps());
    // With FPS display off, three frames leave interval and rate at zero, so Utils' counter is not
    // advanced.
    for (int i = 0; i < 3; ++i) engine->UpdateFrame();
    EXPECT_EQ(gUtils->GetFrameInterval(), 0.0);
    EXPECT_EQ(gUtils->GetFps(), 0);
    engine->SetShowFps(true);
    engine->UpdateFrame();
    EXPECT_GT(gUtils->GetFrameInterval(), 0.0);
}

namespace {
// Pixels of the top-left corner where the frame-rate line goes that are not black.
int LitPixelsOfTheFpsLine() {
    int lit = 0;
    // Rows 5 to 19 and columns 3 to 159, every second pixel: 8 by 79 makes 632 samples.
    for (int y = 5; y < 21; y += 2)
        for (int x = 3; x < 160; x += 2) {
            Rgb p = ReadPixel(x, y);
            if (p.r + p.g + p.b > 300) ++lit;
        }
    return lit;
}
}  // namespace

TEST(Engine, FrameDrawsTheFrameRateLineOnlyWhenAsked) {
    Engine* engine = GlTestEnvironment::GetEngine();
    // Cleared to black, so any lit pixel comes from the frame itself.
    glClearColor(0, 0, 0, 0);
    glClear(GL_COLOR_BUFFER_BIT);
    engine->UpdateFrame();
    EXPECT_EQ(LitPixelsOfTheFpsLine(), 0);
    engine->SetShowFps(true);
    engine->UpdateFrame();
    EXPECT_GT(LitPixelsOfTheFpsLine(), 20);
    engine->SetShowFps(false);
}

TEST(Engine, FrameLeavesTheMatrixStacksAsItFoundThem) {
    Engine* engine = GlTestEnvironment::GetEngine();
    GLint projection = 0, modelview = 0;
    glGetIntegerv(GL_PROJECTION_STACK_DEPTH, &projection);
    glGetIntegerv(GL_MODELVIEW_STACK_DEPTH, &modelview);
    gCameraManager->Add(new Camera2D(5, 7));
    // Fifty frames with a 2D camera added: one unpopped matrix per frame would change the depth or
    // raise a GL error.
    for (int i = 0; i < 50; ++i) engine->UpdateFrame();
    GLint after = 0;
    glGetIntegerv(GL_PROJECTION_STACK_DEPTH, &after);
    EXPECT_EQ(after, projection);
    glGetIntegerv(GL_MODELVIEW_STACK_DEPTH, &after);
    EXPECT_EQ(after, modelview);
    EXPECT_EQ(glGetError(), static_cast<GLenum>(GL_NO_ERROR));
}

TEST(Utils, CountsFramesOverAWindowOfOverOneSecond) {
    gGraphicsCore->SetCaption("Timing");
    Utils utils;
    EXPECT_EQ(utils.GetFpsText()[0], ' ');
    Uint32 start = SDL_GetTicks();
    // Frames of 20 ms until the rate is first reported.
    while (utils.GetFps() == 0 && SDL_GetTicks() - start < 5000) {
        SDL_Delay(20);
        utils.UpdateFps();
    }
    // Interval between 0.005 and 0.035 seconds.
    EXPECT_NEAR(utils.GetFrameInterval(), 0.02, 0.015);
    EXPECT_GT(utils.GetFps(), 0);
    EXPECT_EQ(std::string(utils.GetFpsText()), " Current FPS: " + std::to_string(utils.GetFps()));
    char* title = nullptr;
    char* icon = nullptr;
    SDL_WM_GetCaption(&title, &icon);
    EXPECT_EQ(std::string(title), std::string("Timing") + utils.GetFpsText());
    // The first window runs from SDL's start; the next one counts about 50 frames.
    start = SDL_GetTicks();
    int reported = utils.GetFps();
    while (utils.GetFps() == reported && SDL_GetTicks() - start < 5000) {
        SDL_Delay(20);
        utils.UpdateFps();
    }
    // About 50 frames of 20 ms fit in a second; the range allows for delays that overrun.
    EXPECT_GE(utils.GetFps(), 35);
    EXPECT_LE(utils.GetFps(), 56);
}

TEST(CameraManager, AppliesTheCurrentCameraToTheOverlay) {
    CameraManager cameras;
    EXPECT_EQ(cameras.GetCurrentPosition(), nullptr);
    glMatrixMode(GL_MODELVIEW);
    glLoadIdentity();
    cameras.Apply();
    GLfloat m[16];
    glGetFloatv(GL_MODELVIEW_MATRIX, m);
    EXPECT_EQ(m[12], 0.0f);

    // Add returns the new count; current is index 1, the camera at (10,20), and SetCurrent(5) is
    // ignored as out of range.
    EXPECT_EQ(cameras.Add(new Camera2D(1, 2)), 1u);
    EXPECT_EQ(cameras.Add(new Camera2D(10, 20)), 2u);
    EXPECT_EQ(cameras.GetCurrent(), 1u);
    cameras.SetCurrent(5);
    EXPECT_EQ(cameras.GetCurrent(), 1u);
    cameras.Move(3, -4);
    cameras.Apply();
    glGetFloatv(GL_MODELVIEW_MATRIX, m);
    // Moving by (3,-4) gives (13,16): 10+3 and 20-4.
    EXPECT_EQ(m[12], 13.0f);
    EXPECT_EQ(m[13], 16.0f);
    EXPECT_EQ(cameras.GetPosition(0)[0], 1.0f);
    // Index 9 is out of range yet gives the current camera's x of 13.
    EXPECT_EQ(cameras.GetPosition(9)[0], 13.0f);
    glLoadIdentity();
}
