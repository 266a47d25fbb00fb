/*
 * Builds and runs the stencil shadow demo on a fixed 1024x768 screen. Init starts the engine,
 * fills the scene through BuildScene, loads the logo, adds the light and places the camera. Run
 * hands RenderFrame and a per-frame update to RunFrameLoop. The update moves the bouncing figure,
 * moves the light by the held arrows and reports whether the user quit. Objects and the light go
 * to the GameObjectManager and the LightManager, so the class keeps plain pointers just to the
 * ones it moves, while the logo texture is held in a unique_ptr.
 */
#include "app/ShadowVolumeDemo.h"

#include <string>

#include <GL/glew.h>
#include <SDL.h>

#include "app/FrameLoop.h"
#include "engine/Engine.h"
#include "platform/EventManager.h"
#include "platform/GraphicsCore.h"
#include "platform/Registry.h"
#include "render/Camera.h"
#include "render/Font.h"
#include "render/FontManager.h"
#include "render/Light.h"
#include "render/LightManager.h"
#include "render/Texture.h"
#include "scene/gl/GameObject3D.h"
#include "scene/gl/GameObjectManager.h"

ShadowVolumeDemo::ShadowVolumeDemo(const DemoOptions& demoOptions) : options(demoOptions) {}

// The logo goes first, while the engine (part of the base) and its texture
// manager still stand.
ShadowVolumeDemo::~ShadowVolumeDemo() = default;

void ShadowVolumeDemo::Init() {
    // Full screen unless the options ask for a window; the logo's corner placement below relies on
    // this 1024 by 768 size.
    engine->Start(1024, 768, 24, !options.windowed, false);
    gGraphicsCore->ShowSystemCursor(true);
    gGraphicsCore->SetCursor("Data/MousePointer.png");
    engine->SetShowFps(true);
    gGraphicsCore->SetCaption("Heron Engine - Shadow Volume Demo");
    BuildScene();
    gGraphicsCore->SetStencilShadows(!options.noShadows);
    gGameObjectManager->SetShowShadowVolumes(false);
    gGameObjectManager->SetShowBoundingBoxes(false);
    logo = std::make_unique<Texture>(std::string("Data/Logo/e3dlogo.png"));
    // For a 200 by 100 logo, this gives x = 822 and y = 666.
    logo->x = 1022.0f - logo->GetWidth();
    logo->y = 766.0f - logo->GetHeight();
    light = new Light;
    light->SetPosition(400.0f, 250.0f, 5.0f, 0.0f);
    gLightManager->Add(light);
    gLightManager->EnableLight(1);
    // The camera stays where it is put here; no input moves it.
    gCamera->SetPosition(45.605f, 11.1624f, 52.547f);
    gCamera->SetViewPoint(-79.71f, -68.35f, -66.366f);
}

void ShadowVolumeDemo::BuildScene() {
    standingObject = new GameObject3D;
    standingObject->LoadMd2("Data/Models/MD2/vader/tris.md2", "Data/Models/MD2/vader/DarthVader.pcx");
    standingObject->SetPosition(-15.0f, -21.8f, 20.0f);
    standingObject->SetRotation(0.0f);
    standingObject->SetCastsShadow(true);
    standingObject->SetScale(0.35f, 0.35f, 0.35f);
    gGameObjectManager->Add(standingObject);

    // Starts at z = 20, inside Bounce's range, and moves toward +z first because bounceStep starts
    // positive.
    bouncingObject = new GameObject3D;
    bouncingObject->LoadMd2("Data/Models/MD2/r2d2/tris.md2", "Data/Models/MD2/r2d2/r2d2.pcx");
    bouncingObject->SetPosition(20.0f, -25.4f, 20.0f);
    bouncingObject->SetRotation(270.0f);
    bouncingObject->SetCastsShadow(true);
    bouncingObject->SetScale(0.2f, 0.2f, 0.2f);
    gGameObjectManager->Add(bouncingObject);

    // The rings, the surroundings (which only receive shadows) and two blocks.
    struct Mesh {
        const char* file;
        bool castsShadow;
        float position[3];
        float scale[3];
        bool turned;
    };
    // Each row gives the file under Data/Models/demo/, whether it casts a shadow, its position,
    // its scale per axis, and whether it is turned 90 degrees; kocka is used twice, as a wide slab
    // below and as a tall block to the side.
    const Mesh meshes[] = {
        {"Data/Models/demo/3anuloid.3DS", true, {0, 0, 0}, {2, 2, 2}, false},
        {"Data/Models/demo/26_okolie.3DS", false, {0, 0, 0}, {5, 9, 5}, false},
        {"Data/Models/demo/kocka.3DS", true, {0, -26, 0}, {10, 8, 15}, false},
        {"Data/Models/demo/kocka.3DS", true, {-45, -23, -15}, {5, 15, 6}, true},
    };
    for (const Mesh& m : meshes) {
        GameObject3D* object = new GameObject3D;
        object->Load3ds("Data/Models/demo/", m.file, false);
        object->SetCastsShadow(m.castsShadow);
        object->SetPosition(m.position[0], m.position[1], m.position[2]);
        object->SetScale(m.scale[0], m.scale[1], m.scale[2]);
        // Unturned meshes keep the rotation a new object has.
        if (m.turned) object->SetRotation(90.0f);
        gGameObjectManager->Add(object);
    }
}

// At 0.01 a frame from z = 20, the figure passes 25 after about 500 frames, then takes about 3500
// frames to fall past -10.
void ShadowVolumeDemo::Bounce() {
    // Both turns are tested before the step, strictly, so the figure
    // overshoots each end by at most one step.
    if (bouncingObject->GetPosition().z > 25.0f) bounceStep = -bounceStep;
    if (bouncingObject->GetPosition().z < -10.0f) bounceStep = -bounceStep;
    Vector3 p = bouncingObject->GetPosition();
    bouncingObject->SetPosition(p.x, p.y, p.z + bounceStep);
}

void ShadowVolumeDemo::Run() {
    // Each frame bounces the figure, then moves the light, then checks the keys; the update
    // returns HandleKeys' answer.
    RunFrameLoop(options, [this] { RenderFrame(); }, [this] {
        Bounce();
        MoveLightByKeys();
        return HandleKeys();
    });
}

void ShadowVolumeDemo::MoveLightByKeys() {
    // Each held key applies on its own, so opposite keys cancel out; the
    // position is read afresh every time because SetPosition stores it.
    struct LightKey {
        SDLKey key;
        int axis;
        float step;
    };
    const LightKey keys[] = {
        {SDLK_LEFT, 0, 15.0f},
        {SDLK_RIGHT, 0, -15.0f},
        {SDLK_UP, 2, 15.0f},
        {SDLK_DOWN, 2, -15.0f},
    };
    // Axis 0 is x and axis 2 is z, so the light's height never changes. For example, holding LEFT
    // for two frames from x = 400 gives x = 430.
    for (const LightKey& k : keys) {
        if (!gEventManager->IsKeyDown(k.key)) continue;
        const float* current = light->GetPosition();
        float position[4] = {current[0], current[1], current[2], current[3]};
        position[k.axis] += k.step;
        light->SetPosition(position[0], position[1], position[2], position[3]);
    }
}

bool ShadowVolumeDemo::HandleKeys() {
    // Nothing is checked on a frame without a polled event. On a frame with one, a held SPACE or q
    // flips its switch once.
    if (!gEventManager->EventPolled()) return false;
    if (gEventManager->IsKeyDown(SDLK_ESCAPE)) return true;
    if (gEventManager->IsEvent(EventManager::kQuitRequested)) return true;
    if (gEventManager->IsKeyDown(SDLK_SPACE))
        gGameObjectManager->SetShowBoundingBoxes(!gGameObjectManager->ShowBoundingBoxes());
    // This flips the wireframe switch between 0 and 1.
    if (gEventManager->IsKeyDown(SDLK_q)) gGraphicsCore->SetWireframe(gGraphicsCore->wireframe ? 0 : 1);
    return false;
}

void ShadowVolumeDemo::RenderFrame() {
    glClearColor(0.1f, 0.1f, 0.1f, 0.0f);
    // The stencil buffer is cleared as well because the stencil shadows are drawn into it every
    // frame.
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT | GL_STENCIL_BUFFER_BIT);
    glLoadIdentity();
    // Resetting to identity before Look keeps the view from stacking onto the previous frame's
    // matrix.
    gCamera->Look();
    engine->UpdateFrame();
    // The camera's view is still on the model-view stack: the overlay starts
    // from pixels, as in the engine's own overlay.
    gGraphicsCore->Begin2D();
    glLoadIdentity();
    logo->DrawAtPosition(1.0f, 0.0f, 1.0f, 1.0f, 1.0f, 1.0f);
    gGraphicsCore->End2D();
    DrawHud();
}

void ShadowVolumeDemo::DrawHud() const {
    const float r = 0.8f, g = 0.5f, b = 0.2f;
    // The title uses character set 2 and its own colour; the other lines share r, g and b with set
    // 0.
    gFontManager->GetFont(1)->PrintColored(350, 10, 2, 0.7f, 0.5f, 0.2f,
                                           "Stencil Shadow Volume Demo with dynamic lightning");
    // The total is read from the manager every frame, so wireframe or bounding-box changes are
    // counted as they happen.
    int vertexTotal = gGameObjectManager->GetVertexTotal();
    gFontManager->GetFont(1)->PrintColored(1, 30, 0, r, g, b, "Number of vertices: %d", vertexTotal);
    gFontManager->GetFont(1)->PrintColored(1, 60, 0, r, g, b, "Press q to change wireframe mode");
    gFontManager->GetFont(1)->PrintColored(1, 80, 0, r, g, b,
                                           "Move light position with LEFT/RIGHT/UP and DOWN arrow");
    gFontManager->GetFont(1)->PrintColored(1, 100, 0, r, g, b,
                                           "SPACE - Enable/Disable drawing Object level Bounding Boxes");
}
