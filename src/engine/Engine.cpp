/*
 * Builds every engine manager in a fixed order and publishes each through a global pointer, then
 * points the lower layers' hooks at them. Start opens the display and loads the built-in shaders
 * and a font, so it needs the constructor to have run first. UpdateFrame then drives each frame:
 * events, the 3D scene, and a 2D overlay of windows, cursor and frame rate. The destructor deletes
 * every manager and sets its global to null, which the hook lambdas test before use.
 */
#include "engine/Engine.h"

#include <memory>
#include <new>
#include <string>

#include <GL/glew.h>
#include <SDL.h>

#include "audio/SoundManager.h"
#include "engine/Logger.h"
#include "engine/Utils.h"
#include "formats/io/Console.h"
#include "gui/WindowManager.h"
#include "platform/EventManager.h"
#include "platform/GraphicsCore.h"
#include "platform/Registry.h"
#include "render/Camera.h"
#include "render/CameraManager.h"
#include "render/Font.h"
#include "render/FontManager.h"
#include "render/Light.h"
#include "render/LightManager.h"
#include "render/ShaderManager.h"
#include "render/Texture.h"
#include "render/TextureManager.h"
#include "scene/gl/GameObjectManager.h"

// Set by the Engine constructor and reset to null by its destructor; the hooks below read them
// each time they are called, not when they are wired.
GraphicsCore* gGraphicsCore = nullptr;
TextureManager* gTextureManager = nullptr;
WindowManager* gWindowManager = nullptr;
EventManager* gEventManager = nullptr;
Utils* gUtils = nullptr;
SoundManager* gSoundManager = nullptr;
ShaderManager* gShaderManager = nullptr;
Camera* gCamera = nullptr;
CameraManager* gCameraManager = nullptr;
FontManager* gFontManager = nullptr;
Logger* gLogger = nullptr;
LightManager* gLightManager = nullptr;
GameObjectManager* gGameObjectManager = nullptr;

namespace {
// Prints "done" after a manager's start text, or its failure line first.
template <typename T>
void Report(T* manager, const char* failure, bool quitSdl) {
    if (!manager) {
        Console::Print(ConsoleLevel::Error, ConsoleStream::Out, "%s\n", failure);
        // The Logger is the only manager reported with quitSdl false, so its failure leaves SDL
        // running.
        if (quitSdl) SDL_Quit();
    }
    Console::Info("done\n");
}

// Takes the pointer by reference so the global reads null afterwards, which the null tests in the
// hook lambdas rely on.
template <typename T>
void Destroy(T*& manager) {
    delete manager;
    manager = nullptr;
}

// The lower layers report upward through hooks that only the engine, which
// knows every manager, points where they belong.
void WireHooks() {
    Light::SetMoveHook([] {
        // Tested at call time, so a light moved while the manager is absent is ignored.
        if (gGameObjectManager) gGameObjectManager->SetLightMoved(true);
    });
    // The interval comes from gUtils when called, 0 without it; UpdateFrame calls UpdateFps, which
    // sets it, only while showFps is on.
    if (gCamera) gCamera->SetFrameInterval([] { return gUtils ? gUtils->GetFrameInterval() : 0.0; });
    // Mouse pointers are textures drawn at scale 1, unturned, in white.
    if (gGraphicsCore)
        gGraphicsCore->SetCursorLoader([](const std::string& file) {
            // Shared so the texture lives as long as the draw lambda, which holds a copy of the
            // pointer inside the cursor image.
            auto texture = std::make_shared<Texture>(file, 1.0f);
            return std::make_unique<CursorImage>(
                [texture](float x, float y) { texture->Draw(x, y, 1.0f, 0.0f, 1.0f, 1.0f, 1.0f, 1.0f); });
        });
}
}  // namespace

Engine::Engine() {
    Console::Info("\nHeron Engine version 0.02...\n\n");

    Console::Info("Initialize Graphics Core...");
    gGraphicsCore = new (std::nothrow) GraphicsCore;
    Report(gGraphicsCore, "Unable to initialize Graphics Core!", true);

    Console::Info("Initialize Texture Manager...");
    gTextureManager = new (std::nothrow) TextureManager;
    Report(gTextureManager, "Unable to initialize Texture Manager Core!", true);

    Console::Info("Initialize Window Manager...");
    gWindowManager = new (std::nothrow) WindowManager;
    Report(gWindowManager, "Unable to initialize Window Manager Core!", true);

    Console::Info("Initialize Event Manager...");
    // SDL reports failure with a nonzero result; its error text goes up as a thrown std::string.
    if (SDL_InitSubSystem(SDL_INIT_EVENTTHREAD) != 0)
        throw std::string("Error: SDL Eventhread cannot not be initialized: ") + SDL_GetError();
    gEventManager = new (std::nothrow) EventManager;
    Report(gEventManager, "Unable to initialize Event Manager!", true);

    Console::Info("Initialize Utils...");
    gUtils = new (std::nothrow) Utils;
    Report(gUtils, "Unable to initialize Utils!", true);

    // These three are created before their start text is printed, so their
    // own messages (such as "Unable to open audio") come first.
    gSoundManager = new (std::nothrow) SoundManager;
    Console::Info("Initialize Sound Manager...");
    Report(gSoundManager, "Unable to initialize Sound Manager!", true);

    gShaderManager = new (std::nothrow) ShaderManager;
    Console::Info("Initialize Shader Manager...");
    Report(gShaderManager, "Unable to initialize Shader Unit!", true);

    gCamera = new (std::nothrow) Camera;
    Console::Info("Initialize the Camera...");
    Report(gCamera, "Unable to initialize the Camera Unit!", true);

    Console::Info("Initialize the Camera Manager...");
    gCameraManager = new (std::nothrow) CameraManager;
    Report(gCameraManager, "Unable to initialize the Camera Manager Core!", true);

    Console::Info("Initialize the Font Manager...");
    gFontManager = new (std::nothrow) FontManager;
    Report(gFontManager, "Unable to initialize the Font Manager Core!", true);

    Console::Info("Initialize the Logger...");
    gLogger = new (std::nothrow) Logger;
    Report(gLogger, "Warnig: Unable to initialize the Logger!", false);

    Console::Info("Initialize the Light Manager...");
    gLightManager = new (std::nothrow) LightManager;
    Report(gLightManager, "Warnig: Unable to initialize the Light Manager!", true);

    Console::Info("Initialize the 3D Game Object Manager...");
    gGameObjectManager = new (std::nothrow) GameObjectManager;
    Report(gGameObjectManager, "Warnig: Unable to initialize the 3D Game Object Manager!", true);
    // Wired last: it tests gCamera and gGraphicsCore once, so if it ran earlier the camera and
    // cursor hooks would be skipped.
    WireHooks();
    Console::Flush();
}

Engine::~Engine() {
    // Cleared before any manager is deleted, so no light move during teardown reaches the
    // game-object hook.
    Light::SetMoveHook(nullptr);
    Destroy(gGraphicsCore);
    Destroy(gFontManager);
    Destroy(gUtils);
    Destroy(gTextureManager);
    Destroy(gWindowManager);
    Destroy(gEventManager);
    Destroy(gSoundManager);
    Destroy(gShaderManager);
    Destroy(gCamera);
    Destroy(gCameraManager);
    Destroy(gLogger);
    Destroy(gLightManager);
    Destroy(gGameObjectManager);
}

void Engine::Start(int32_t width, int32_t height, int32_t bitsPerPixel, bool fullscreen,
                   bool orthoOnly) {
    // Init opens the display first; the vendor strings, the shaders and the font all come after
    // it.
    gGraphicsCore->Init(static_cast<uint32_t>(width), static_cast<uint32_t>(height),
                        static_cast<uint32_t>(bitsPerPixel), fullscreen, orthoOnly);
    Console::Info("\nDetected Video Card Vendor: %s\n", gGraphicsCore->GetVendor());
    Console::Info("Detected Renderer: %s\n", gGraphicsCore->GetRenderer());
    Console::Info("Detected OpenGL version: %s\n", gGraphicsCore->GetVersion());
    gShaderManager->LoadBuiltIns();
    // Relative to the working folder.
    gFontManager->LoadFont("Data/Font/font.tga");
    Console::Flush();
}

void Engine::UpdateFrame() {
    gEventManager->Pump();
    gGameObjectManager->Render();
    // The 3D scene is drawn first, then Begin2D switches to the overlay; glLoadIdentity resets the
    // current matrix so the windows draw from a clean origin.
    gGraphicsCore->Begin2D();
    glLoadIdentity();
    gWindowManager->DrawAll();
    if (gGraphicsCore->customCursor) gGraphicsCore->DrawCursor();
    if (showFps) {
        gUtils->UpdateFps();
        int fps = gUtils->GetFps();
        // Printed with the font at index 1; GetFps is the last whole-window count that UpdateFps
        // stored.
        gFontManager->GetFont(1)->Print(3, 5, 0, "Current FPS: %d", fps);
    }
    gCameraManager->Apply();
    // Begin2D runs every frame, but End2D runs only while perspectiveMode is set.
    if (gGraphicsCore->perspectiveMode) gGraphicsCore->End2D();
}
