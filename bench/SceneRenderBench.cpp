// One frame of the demo's scene through GameObjectManager::Render in a real
// window (run it under Xvfb from the run folder, where Data/ and shaders/
// are). "Rebuild" times the visibility tests and shadow rebuilds the frame
// starts with, after a light move; "Frame" the whole Render with the light
// moved, waited for with glFinish; "FrameStill" the same with the light
// still, so only the MD2 figures rebuild. Frame minus Rebuild is the drawing.
#include <benchmark/benchmark.h>

#include <cstdio>
#include <string>

#include <GL/glew.h>

#include "engine/Engine.h"
#include "platform/GraphicsCore.h"
#include "platform/Registry.h"
#include "render/Camera.h"
#include "render/Light.h"
#include "render/LightManager.h"
#include "scene/gl/GameObject3D.h"
#include "scene/gl/GameObjectManager.h"

namespace {

struct Placed {
    bool md2;
    const char* model;
    const char* skin;
    bool castsShadow;
    float position[3];
    float angle;
    float scale[3];
};

// The demo's scene.
const Placed kScene[] = {
    {true, "Data/Models/MD2/vader/tris.md2", "Data/Models/MD2/vader/DarthVader.pcx", true, {-15, -21.8f, 20}, 0, {0.35f, 0.35f, 0.35f}},
    {true, "Data/Models/MD2/r2d2/tris.md2", "Data/Models/MD2/r2d2/r2d2.pcx", true, {20, -25.4f, 20}, 270, {0.2f, 0.2f, 0.2f}},
    {false, "Data/Models/demo/3anuloid.3DS", nullptr, true, {0, 0, 0}, 0, {2, 2, 2}},
    {false, "Data/Models/demo/26_okolie.3DS", nullptr, false, {0, 0, 0}, 0, {5, 9, 5}},
    {false, "Data/Models/demo/kocka.3DS", nullptr, true, {0, -26, 0}, 0, {10, 8, 15}},
    {false, "Data/Models/demo/kocka.3DS", nullptr, true, {-45, -23, -15}, 90, {5, 15, 6}},
};

void BuildScene() {
    for (const Placed& p : kScene) {
        GameObject3D* object = new GameObject3D;
        if (p.md2)
            object->LoadMd2(p.model, p.skin);
        else
            object->Load3ds("Data/Models/demo/", p.model, false);
        object->SetCastsShadow(p.castsShadow);
        object->SetPosition(p.position[0], p.position[1], p.position[2]);
        object->SetScale(p.scale[0], p.scale[1], p.scale[2]);
        object->SetRotation(p.angle);
        gGameObjectManager->Add(object);
    }
    gGraphicsCore->SetStencilShadows(true);
    Light* light = new Light;
    light->SetPosition(400, 250, 5, 0);
    gLightManager->Add(light);
    gLightManager->EnableLight(1);
    gCamera->SetPosition(45.605f, 11.1624f, 52.547f);
    gCamera->SetViewPoint(-79.71f, -68.35f, -66.366f);
}

void StartFrame() {
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT | GL_STENCIL_BUFFER_BIT);
    glMatrixMode(GL_MODELVIEW);
    glLoadIdentity();
    gCamera->Look();
}

void Rebuild(benchmark::State& state) {
    StartFrame();
    for (auto _ : state) {
        // Render's opening step on its own: a moved light dirties every caster.
        gGameObjectManager->SetLightMoved(true);
        gGameObjectManager->UpdateObjects();
    }
}

void Frame(benchmark::State& state) {
    bool lightMoves = state.range(0) != 0;
    for (auto _ : state) {
        StartFrame();
        if (lightMoves) gGameObjectManager->SetLightMoved(true);
        gGameObjectManager->Render();
        glFinish();
    }
}

}  // namespace

BENCHMARK(Rebuild)->Unit(benchmark::kMicrosecond);
BENCHMARK(Frame)->Arg(1)->Arg(0)->Unit(benchmark::kMicrosecond);

int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    Engine engine;
    try {
        engine.Start(1024, 768, 24, false, false);
    } catch (const std::string& message) {
        std::fprintf(stderr, "no window: %s\n", message.c_str());
        return 1;
    }
    BuildScene();
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
