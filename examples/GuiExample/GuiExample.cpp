/*
 * Shows a GUI window over the lit scene and runs it until the user quits or a set number of frames
 * is reached. Init starts the engine, sets the light and camera, builds the scene and then the
 * window, whose shadow switch reads the scene's shadow state. The widget pointers kept then are
 * used every frame, so Init must run before Run. Each pass of Run renders, may save a screenshot,
 * swaps, then handles input, which applies the clicked widget's action to the scene and turns the
 * cubes while the turn switch is on. The gem's click count is shared between input handling and
 * the status text.
 */
#include "GuiExample.h"

#include <cstdio>
#include <string>

#include <GL/glew.h>
#include <SDL.h>

#include "engine/Engine.h"
#include "gui/HoverSprite.h"
#include "gui/SpriteButton.h"
#include "gui/StaticText.h"
#include "gui/Window.h"
#include "gui/WindowManager.h"
#include "platform/EventManager.h"
#include "platform/GraphicsCore.h"
#include "platform/Registry.h"
#include "platform/Screenshot.h"
#include "render/Camera.h"
#include "render/Light.h"
#include "render/LightManager.h"

namespace {
// Click ids of the window's widgets.
enum ClickId : int32_t { kShadowSwitch = 1, kTurnSwitch = 2, kGem = 3 };
const int32_t kWindowId = 1;

StaticText* Text(const std::string& text, float x, float y, float c1, float c2, float c3,
                 int8_t characterSet = 0) {
    StaticText* label = new StaticText(text, x, y);
    // Static texts show their second and third components exchanged.
    label->SetColour(c1, c2, c3, 1.0f);
    label->SetCharacterSet(characterSet);
    return label;
}
}  // namespace

GuiExample::GuiExample(const DemoOptions& exampleOptions) : options(exampleOptions) {}

void GuiExample::Init() {
    engine->Start(1024, 768, 24, !options.windowed, false);
    engine->SetShowFps(true);
    gGraphicsCore->SetCaption("Heron Engine - GUI Example");
    gGraphicsCore->SetCursors("Data/MousePointer.png", "Data/Gui/dragCursor.png");
    light = new Light;
    gLightManager->Add(light);
    gLightManager->EnableLight(1);
    // A point light above the cubes: their shadows spread out from it.
    light->SetPosition(9.0f, 22.0f, 7.0f, 1.0f);
    gCamera->SetPosition(0.0f, 16.0f, 26.0f);
    gCamera->SetViewPoint(0.0f, 1.0f, -2.0f);
    scene.Build();
    // --no-shadows starts the scene with stencil shadows off.
    scene.SetShadows(!options.noShadows);
    BuildWindow();
}

void GuiExample::BuildWindow() {
    Window* window = new Window(40, 40, 450, 330, "Data/Gui/panel.png", true, 0.9f, 22, kWindowId, true);
    window->SetTitleTip("Drag the title bar to move the window", 0, 255, 255, 255, 255, 40.0f, 740.0f);
    window->AddStaticText(Text("Heron GUI", 10, 3, 1.0f, 0.63f, 0.86f, 1));
    window->AddImage("Data/Gui/lamp.png", 16, 36, 1.0f);

    window->AddStaticText(Text("Shadows", 96, 50, 0.9f, 0.95f, 0.9f));
    shadowSwitch = window->AddButton("Data/Gui/switchOff", 4, "Data/Gui/switchOn", 4, 190, 42, kShadowSwitch);
    // The switch starts in the scene's current shadow state, so the scene must be built first.
    shadowSwitch->SetToggled(scene.HasShadows());
    shadowSwitch->SetTooltip("Shadows on the floor: on/off", 0, 255, 255, 255, 255, 40.0f, 720.0f);

    window->AddStaticText(Text("Turning", 96, 98, 0.9f, 0.95f, 0.9f));
    turnSwitch = window->AddButton("Data/Gui/switchOff", 4, "Data/Gui/switchOn", 4, 190, 90, kTurnSwitch);
    // The cubes start turning, so this switch starts on.
    turnSwitch->SetToggled(true);
    turnSwitch->SetTooltip("The cubes turn: on/off", 0, 255, 255, 255, 255, 40.0f, 720.0f);

    HoverSprite* gem = window->AddHoverSprite("Data/Gui/gem", 8, 24, 150, kGem);
    gem->GetSprite().SetFramesPerSecond(12);
    gem->SetTooltip("Click the gem for another colour (100% free)", 0, 255, 255, 255, 255, 40.0f, 720.0f);
    window->AddStaticText(Text("Hover the gem, click it", 96, 160, 0.8f, 0.9f, 0.8f));
    status = window->AddStaticText(Text("", 96, 184, 1.0f, 0.6f, 0.8f));
    // The text holds format-like sequences to show that they are displayed literally.
    window->AddStaticText(Text("%s %d %n: texts print as typed", 16, 250, 0.6f, 0.7f, 0.6f));
    window->SetActive(true);
    gWindowManager->AddWindow(window);
}

void GuiExample::Run() {
    for (long frame = 1;; ++frame) {
        // With frames 0 or less the loop runs until quit; with frames 100, frame 100 is the last
        // and the loop breaks after it.
        const bool lastFrame = options.frames > 0 && frame >= options.frames;
        RenderFrame();
        // The screenshot reads the back buffer, so it is taken before the swap.
        if (lastFrame && !options.screenshot.empty())
            Screenshot::SaveBackBuffer(options.screenshot, gGraphicsCore->GetWidth(), gGraphicsCore->GetHeight());
        SDL_GL_SwapBuffers();
        if (HandleInput() || lastFrame) break;
    }
}

void GuiExample::RenderFrame() {
    glClearColor(0.08f, 0.09f, 0.12f, 0.0f);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT | GL_STENCIL_BUFFER_BIT);
    glLoadIdentity();
    gCamera->Look();
    // The label is refreshed every frame from the click count that HandleInput changes.
    status->SetText("Gem clicks: " + std::to_string(gemClicks));
    engine->UpdateFrame();
}

bool GuiExample::HandleInput() {
    switch (gEventManager->GetClickId()) {
    case kShadowSwitch:
        // The scene follows whatever state the switch shows now.
        scene.SetShadows(shadowSwitch->IsToggled());
        std::printf("Shadows: %s\n", scene.HasShadows() ? "on" : "off");
        break;
    case kTurnSwitch:
        std::printf("Turning: %s\n", turnSwitch->IsToggled() ? "on" : "off");
        break;
    case kGem:
        ++gemClicks;
        scene.NextColour();
        std::printf("Gem clicks: %d\n", gemClicks);
        break;
    default:
        break;
    }
    // The turn is applied in every frame while the switch is on: 0.5 degrees a frame, so 60 frames
    // turn the cubes 30 degrees.
    if (turnSwitch->IsToggled()) scene.Turn(0.5f);
    // Quitting is checked only in frames where an event was polled.
    if (!gEventManager->EventPolled()) return false;
    return gEventManager->IsKeyDown(SDLK_ESCAPE) || gEventManager->IsEvent(EventManager::kQuitRequested);
}
