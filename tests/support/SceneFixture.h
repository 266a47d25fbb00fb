#pragma once
#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include <GL/glew.h>
#include <GL/glu.h>
#include <gtest/gtest.h>

#include "GlTestEnvironment.h"
#include "TempFile.h"
#include "ThreeDsWriter.h"
#include "platform/GraphicsCore.h"
#include "platform/Registry.h"
#include "render/Camera.h"
#include "render/Light.h"
#include "render/LightManager.h"
#include "scene/gl/GameObject3D.h"
#include "scene/gl/GameObjectManager.h"
#include "scene/math/Vector3.h"

// Small shadow scenes for the GL tests: 3DS meshes written to temporary
// files, light number 1 and the camera placed, a frame drawn as the demo
// draws it, and pixels read back at projected world points.
namespace scene_fixture {

// A flat square of half-width 20 in the y = 0 plane, facing up.
inline std::string GroundFile() {
    using namespace threeds;
    Bytes mesh = Join({Vertices({{-20, 0, -20}, {-20, 0, 20}, {20, 0, 20}, {20, 0, -20}}),
                       Faces({{0, 1, 2}, {0, 2, 3}})});
    return WriteTempFile("ground.3ds", File(ObjectChunk("ground", mesh)));
}

// A closed cube from -1 to 1, faces counter-clockwise seen from outside.
inline std::string CubeFile() {
    using namespace threeds;
    std::vector<std::array<float, 3>> v;
    for (int i = 0; i < 8; ++i) v.push_back({i & 1 ? 1.0f : -1.0f, i & 2 ? 1.0f : -1.0f, i & 4 ? 1.0f : -1.0f});
    const uint16_t quads[6][4] = {{0, 4, 6, 2}, {1, 3, 7, 5}, {0, 1, 5, 4}, {2, 6, 7, 3}, {0, 2, 3, 1}, {4, 5, 7, 6}};
    std::vector<std::array<uint16_t, 3>> faces;
    for (const auto& q : quads) {
        faces.push_back({q[0], q[1], q[2]});
        faces.push_back({q[0], q[2], q[3]});
    }
    return WriteTempFile("cube.3ds", File(ObjectChunk("cube", Join({Vertices(v), Faces(faces)}))));
}

inline GameObject3D* Mesh(const std::string& file, Vector3 position, Vector3 scale, bool castsShadow) {
    GameObject3D* object = new GameObject3D;
    object->Load3ds("", file.c_str(), false);
    object->SetCastsShadow(castsShadow);
    object->SetPosition(position.x, position.y, position.z);
    object->SetScale(scale.x, scale.y, scale.z);
    return object;
}

// Light number 1, made once per test binary and moved to position; w = 0
// makes it a directional light shining from (x, y, z).
inline Light* PlaceLight(float x, float y, float z, float w = 1.0f) {
    if (gLightManager->GetCount() == 0) gLightManager->Add(new Light);
    Light* light = gLightManager->GetLight(1);
    glMatrixMode(GL_MODELVIEW);
    glLoadIdentity();
    light->SetPosition(x, y, z, w);
    light->Enable();
    return light;
}

// The engine's 3D state as a frame starts, whatever earlier tests left.
inline void ResetState() {
    gGraphicsCore->SetupPerspective(gGraphicsCore->GetWidth(), gGraphicsCore->GetHeight());
    gGraphicsCore->SetStencilShadows(true);
    glDisable(GL_BLEND);
    glDisable(GL_TEXTURE_2D);
    glDisable(GL_CULL_FACE);
    glDisable(GL_SCISSOR_TEST);
    glPolygonMode(GL_FRONT_AND_BACK, GL_FILL);
}

// Clear, camera, scene: the demo's frame without the overlay.
inline void DrawFrame(GameObjectManager& scene) {
    glClearColor(0.1f, 0.1f, 0.1f, 0.0f);
    glClearStencil(0);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT | GL_STENCIL_BUFFER_BIT);
    glMatrixMode(GL_MODELVIEW);
    glLoadIdentity();
    gCamera->Look();
    scene.Render();
}

// The window pixel (x, y from the top) a world point lands on, under the
// camera's view and the current projection.
struct Pixel {
    int x, y;
};
inline Pixel Project(Vector3 p) {
    glMatrixMode(GL_MODELVIEW);
    glPushMatrix();
    glLoadIdentity();
    gCamera->Look();
    GLdouble model[16], projection[16];
    GLint viewport[4];
    glGetDoublev(GL_MODELVIEW_MATRIX, model);
    glGetDoublev(GL_PROJECTION_MATRIX, projection);
    glGetIntegerv(GL_VIEWPORT, viewport);
    glPopMatrix();
    GLdouble wx = 0, wy = 0, wz = 0;
    gluProject(p.x, p.y, p.z, model, projection, viewport, &wx, &wy, &wz);
    return {static_cast<int>(wx), static_cast<int>(gGraphicsCore->GetHeight()) - 1 - static_cast<int>(wy)};
}

inline Rgb ColourAt(Vector3 p) {
    Pixel pixel = Project(p);
    return ReadPixel(pixel.x, pixel.y);
}

inline std::vector<uint8_t> ReadFrame() {
    std::vector<uint8_t> pixels(static_cast<size_t>(gGraphicsCore->GetWidth()) * gGraphicsCore->GetHeight() * 3);
    glReadBuffer(GL_BACK);
    glPixelStorei(GL_PACK_ALIGNMENT, 1);
    glReadPixels(0, 0, static_cast<GLsizei>(gGraphicsCore->GetWidth()),
                 static_cast<GLsizei>(gGraphicsCore->GetHeight()), GL_RGB, GL_UNSIGNED_BYTE, pixels.data());
    return pixels;
}

}  // namespace scene_fixture
