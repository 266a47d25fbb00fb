// The shadow race's scene drawn by our engine: the same figures, ground,
// light and camera as IrrlichtShadowScene, each frame cleared, viewed and
// rendered by the game object manager, then swapped. Runs from the run
// folder (the engine loads its shaders and font from there).
#include <cstdio>
#include <string>

#include <GL/glew.h>
#include <GL/glu.h>
#include <SDL.h>

#include "writers/Model3dsWriter.h"
#include "ShadowSceneLayout.h"
#include "engine/Engine.h"
#include "platform/Registry.h"
#include "platform/GraphicsCore.h"
#include "platform/Screenshot.h"
#include "render/Camera.h"
#include "render/Light.h"
#include "render/LightManager.h"
#include "scene/gl/GameObject3D.h"
#include "scene/gl/GameObjectManager.h"

namespace {

// The ground as one square of two triangles facing up, like Irrlicht's plane.
std::string WriteGround() {
    // Half the side, so the square spans -h to h: with a ground of 1000, from -500 to 500 in x and
    // z, at height 0.
    const float h = shadow_scene::kGroundSize / 2.0f;
    Model3dsObject ground;
    ground.name = "ground";
    ground.vertices = {{-h, 0, -h}, {-h, 0, h}, {h, 0, h}, {h, 0, -h}};
    // The two triangles share the diagonal from vertex 0 to vertex 2.
    ground.faces = {{0, 1, 2}, {0, 2, 3}};
    Model3dsScene scene;
    scene.objects.push_back(ground);
    std::string path = "shadow-race-ground.3ds";
    // An empty path means the file could not be written.
    return Model3dsWriter::Write(path, scene) ? path : std::string();
}

GameObject3D* AddFigure(const shadow_scene::Figure& figure) {
    GameObject3D* object = new GameObject3D;
    object->LoadMd2(figure.model.c_str(), figure.skin.c_str());
    object->SetPosition(figure.x, figure.y, figure.z);
    object->SetCastsShadow(true);
    // The files' animations start with stand, then run.
    object->SetAnimation(figure.running ? 1 : 0);
    // From here the game object manager draws the figure in every frame of main's loop.
    gGameObjectManager->Add(object);
    return object;
}

}  // namespace

int main(int argc, char** argv) {
    shadow_scene::Options options;
    if (!shadow_scene::ParseOptions(argc, argv, options)) return 2;
    Engine engine;
    try {
        engine.Start(shadow_scene::kWidth, shadow_scene::kHeight, 24, false, false);
    } catch (const std::string& message) {
        std::fprintf(stderr, "no window: %s\n", message.c_str());
        return 1;
    }
    std::string groundFile = WriteGround();
    GameObject3D* ground = new GameObject3D;
    ground->Load3ds("", groundFile.c_str(), false);
    // Scale 1 keeps the size written into the file.
    ground->SetScale(1, 1, 1);
    gGameObjectManager->Add(ground);
    // The file is removed once loaded; it only carries the ground into the engine's 3DS reader.
    std::remove(groundFile.c_str());

    GameObject3D* runner = nullptr;
    for (const shadow_scene::Figure& figure : shadow_scene::Figures()) {
        GameObject3D* object = AddFigure(figure);
        if (figure.running) runner = object;
    }
    Light* light = new Light;
    gLightManager->Add(light);
    // Places the scene's one light at kLight; the fourth value is 1, as for a positional light in
    // OpenGL.
    light->SetPosition(shadow_scene::kLight[0], shadow_scene::kLight[1], shadow_scene::kLight[2], 1.0f);
    gLightManager->EnableLight(1);
    gGraphicsCore->SetStencilShadows(!options.noShadows);

    glMatrixMode(GL_PROJECTION);
    glLoadIdentity();
    // The projection is set by hand to match Irrlicht's camera; the cast avoids integer division,
    // which would give 1024 / 768 = 1 instead of about 1.333.
    gluPerspective(shadow_scene::kFieldOfViewDegrees, static_cast<double>(shadow_scene::kWidth) / shadow_scene::kHeight,
                   shadow_scene::kNear, shadow_scene::kFar);
    glMatrixMode(GL_MODELVIEW);
    gCamera->PositionCamera(shadow_scene::kEye[0], shadow_scene::kEye[1], shadow_scene::kEye[2],
                            shadow_scene::kTarget[0], shadow_scene::kTarget[1], shadow_scene::kTarget[2], 0, 1, 0);

    shadow_scene::Runner walk;
    shadow_scene::FrameClock clock(options.warmUpFrames);
    // With the defaults, 30 warm-up frames plus 300 measured ones make 330 frames.
    const int total = options.warmUpFrames + options.frames;
    for (int frame = 0; frame < total; ++frame) {
        clock.FrameStarts(frame);
        // Events are pumped but not read; nothing in the loop reacts to input.
        SDL_PumpEvents();
        glClearColor(0.1f, 0.1f, 0.1f, 0.0f);
        glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT | GL_STENCIL_BUFFER_BIT);
        glLoadIdentity();
        gCamera->Look();
        gGameObjectManager->Render();
        // The last frame is captured from the back buffer before the swap shows it.
        if (!options.screenshot.empty() && frame + 1 == total)
            Screenshot::SaveBackBuffer(options.screenshot, shadow_scene::kWidth, shadow_scene::kHeight);
        SDL_GL_SwapBuffers();
        // The runner moves after the frame is drawn, by the same step as in the Irrlicht program.
        Vector3 p = runner->GetPosition();
        runner->SetPosition(p.x, p.y, walk.Step(p.z));
    }
    clock.Report("heron", options);
    return 0;
}
