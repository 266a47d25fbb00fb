// A program of one's own on the engine: it opens a window, stands a cube
// over a floor under a point light, and draws the frame with the engine's
// stencil shadows off and on. It prints how many floor pixels the cube's
// shadow darkened, writes the shadowed frame as a PNG when given a path,
// and fails when there is no shadow. Run it from its build folder, where
// shaders/ and Data/ were laid out.
#include <cstdio>
#include <fstream>
#include <string>
#include <vector>

#include <GL/glew.h>
#include <SDL.h>

#include "engine/Engine.h"
#include "platform/GraphicsCore.h"
#include "platform/Registry.h"
#include "platform/Screenshot.h"
#include "render/Camera.h"
#include "render/Light.h"
#include "render/LightManager.h"
#include "scene/gl/GameObject3D.h"
#include "scene/gl/GameObjectManager.h"

namespace {

constexpr int kWidth = 640;
constexpr int kHeight = 480;

// A model in the engine's XML format: one grey object of the given corners
// and quads (four corner indices each, counter-clockwise seen from outside).
void WriteModel(const std::string& path, const std::vector<std::vector<float>>& corners,
                const std::vector<std::vector<int>>& quads) {
    std::ofstream file(path);
    file << "<HeronModelFormat><model name=\"" << path << "\" numsubobjects=\"1\" nummaterials=\"1\">\n"
         << "<material name=\"grey\" opacity=\"1\"><ambient r=\"0.6\" g=\"0.6\" b=\"0.6\" a=\"1\"/>"
         << "<diffuse r=\"0.8\" g=\"0.8\" b=\"0.8\" a=\"1\"/><specular r=\"0\" g=\"0\" b=\"0\" a=\"1\"/></material>\n"
         << "<object name=\"mesh\" numvertices=\"" << corners.size() << "\" numfaces=\"" << quads.size() << "\">\n"
         << "<position x=\"0\" y=\"0\" z=\"0\"/><orientation angle=\"0\" x=\"0\" y=\"1\" z=\"0\"/>\n";
    for (const std::vector<float>& c : corners)
        file << "<vertex x=\"" << c[0] << "\" y=\"" << c[1] << "\" z=\"" << c[2]
             << "\" u0=\"-1\" v0=\"0\" u1=\"0\" v1=\"0\" u2=\"0\" v2=\"0\" u3=\"0\" v3=\"0\" r=\"0.8\" g=\"0.8\" b=\"0.8\" a=\"1\"/>\n";
    for (const std::vector<int>& q : quads)
        file << "<face a=\"" << q[0] << "\" b=\"" << q[1] << "\" c=\"" << q[2] << "\" d=\"" << q[3]
             << "\" materialindex=\"0\"/>\n";
    file << "</object></model></HeronModelFormat>\n";
}

std::vector<uint8_t> DrawFrame(bool shadows) {
    gGraphicsCore->SetStencilShadows(shadows);
    glClearColor(0.1f, 0.1f, 0.1f, 0.0f);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT | GL_STENCIL_BUFFER_BIT);
    glLoadIdentity();
    gCamera->Look();
    gGameObjectManager->Render();
    return Screenshot::ReadBackBuffer(kWidth, kHeight);
}

}  // namespace

int main(int argc, char** argv) {
    Engine engine;
    try {
        engine.Start(kWidth, kHeight, 24, false, false);
    } catch (const std::string& message) {
        std::fprintf(stderr, "%s\n", message.c_str());
        return 1;
    }
    std::vector<std::vector<float>> cube;
    for (int i = 0; i < 8; ++i) cube.push_back({i & 1 ? 1.0f : -1.0f, i & 2 ? 1.0f : -1.0f, i & 4 ? 1.0f : -1.0f});
    WriteModel("cube.xml", cube,
               {{0, 4, 6, 2}, {1, 3, 7, 5}, {0, 1, 5, 4}, {2, 6, 7, 3}, {0, 2, 3, 1}, {4, 5, 7, 6}});
    WriteModel("floor.xml", {{-10, 0, -10}, {-10, 0, 10}, {10, 0, 10}, {10, 0, -10}}, {{0, 1, 2, 3}});

    GameObject3D* floor = new GameObject3D;
    floor->LoadXml("floor.xml");
    gGameObjectManager->Add(floor);
    GameObject3D* box = new GameObject3D;
    box->LoadXml("cube.xml");
    box->SetPosition(0, 3, 0);
    box->SetCastsShadow(true);
    gGameObjectManager->Add(box);
    Light* light = new Light;
    gLightManager->Add(light);
    light->SetPosition(3, 12, -2, 1);
    gLightManager->EnableLight(1);
    gCamera->PositionCamera(0, 10, 14, 0, 0, 0, 0, 1, 0);

    std::vector<uint8_t> plain = DrawFrame(false);
    std::vector<uint8_t> shadowed = DrawFrame(true);
    int darkened = 0;
    for (size_t i = 0; i + 2 < plain.size(); i += 3) {
        int before = plain[i] + plain[i + 1] + plain[i + 2], after = shadowed[i] + shadowed[i + 1] + shadowed[i + 2];
        if (before > 90 && after * 10 < before * 7) ++darkened;
    }
    if (argc > 1) Screenshot::SaveBackBuffer(argv[1], kWidth, kHeight);
    SDL_GL_SwapBuffers();
    std::printf("Pixels darkened by the cube's shadow: %d\n", darkened);
    return darkened > 500 ? 0 : 1;
}
