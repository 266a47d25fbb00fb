#include "app/ShadowVolumeDemo.h"

#include <chrono>
#include <cstdio>

#include <GL/glew.h>
#include <SDL.h>

#include "engine/Engine.h"
#include "engine/Registry.h"
#include "platform/EventManager.h"
#include "platform/GraphicsCore.h"
#include "platform/Screenshot.h"
#include "render/Camera.h"
#include "scene/GameObjectManager.h"

ShadowVolumeDemo::ShadowVolumeDemo(const DemoOptions& demoOptions) : options(demoOptions) {}

ShadowVolumeDemo::~ShadowVolumeDemo() = default;

void ShadowVolumeDemo::Init() {
    engine->Start(1024, 768, 24, !options.windowed, false);
    gGraphicsCore->ShowSystemCursor(true);
    engine->SetShowFps(true);
    gGraphicsCore->SetCaption("Heron Engine - Shadow Volume Demo");
    gGraphicsCore->SetStencilShadows(true);
    gGameObjectManager->SetShowShadowVolumes(false);
    gGameObjectManager->SetShowBoundingBoxes(false);
    gCamera->SetPosition(45.605f, 11.1624f, 52.547f);
    gCamera->SetViewPoint(-79.71f, -68.35f, -66.366f);
}

void ShadowVolumeDemo::Run() {
    using Clock = std::chrono::steady_clock;
    const auto start = Clock::now();
    long frame = 0;
    for (;;) {
        ++frame;
        bool lastFrame = options.frames > 0 && frame >= options.frames;
        RenderFrame();
        if (lastFrame && !options.screenshot.empty())
            Screenshot::SaveBackBuffer(options.screenshot, gGraphicsCore->GetWidth(),
                                       gGraphicsCore->GetHeight());
        SDL_GL_SwapBuffers();
        if (HandleKeys() || lastFrame) break;
    }
    if (options.frames > 0)
        ReportFrameTimes(frame, std::chrono::duration<double>(Clock::now() - start).count());
}

bool ShadowVolumeDemo::HandleKeys() {
    if (!gEventManager->EventPolled()) return false;
    if (gEventManager->IsKeyDown(SDLK_ESCAPE)) return true;
    if (gEventManager->IsEvent(EventManager::kQuitRequested)) return true;
    if (gEventManager->IsKeyDown(SDLK_SPACE))
        gGameObjectManager->SetShowBoundingBoxes(!gGameObjectManager->ShowBoundingBoxes());
    if (gEventManager->IsKeyDown(SDLK_q)) gGraphicsCore->SetWireframe(gGraphicsCore->wireframe ? 0 : 1);
    return false;
}

void ShadowVolumeDemo::RenderFrame() {
    glClearColor(0.1f, 0.1f, 0.1f, 0.0f);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT | GL_STENCIL_BUFFER_BIT);
    glLoadIdentity();
    gCamera->Look();
    engine->UpdateFrame();
}

void ShadowVolumeDemo::ReportFrameTimes(long frameCount, double seconds) const {
    double meanMs = seconds * 1000.0 / static_cast<double>(frameCount);
    std::printf("Frames: %ld, mean frame time: %.3f ms, mean frame rate: %.1f fps\n", frameCount,
                meanMs, meanMs > 0.0 ? 1000.0 / meanMs : 0.0);
}
