// The two scene passes an engine user may call instead of Render: a
// depth-texture shadow map, and the stencil count on its own.
#include <GL/glew.h>

#include "platform/Registry.h"
#include "platform/GraphicsCore.h"
#include "render/Camera.h"
#include "render/Light.h"
#include "render/LightManager.h"
#include "scene/gl/GameObject3D.h"
#include "scene/gl/GameObjectManager.h"
#include "scene/math/Matrix4.h"
#include "scene/gl/StencilShadowPass.h"

namespace {

// Maps clip coordinates -1..1 to texture coordinates 0..1.
Matrix4 BiasMatrix() {
    const float values[16] = {0.5f, 0, 0, 0, 0, 0.5f, 0, 0, 0, 0, 0.5f, 0, 0.5f, 0.5f, 0.5f, 1};
    return Matrix4(values);
}

void LoadMatrix(GLenum mode, const Matrix4& matrix) {
    glMatrixMode(mode);
    glLoadMatrixf(matrix.Data());
}

}  // namespace

void GameObjectManager::RenderWithShadowMap() {
    Light* light = gLightManager ? gLightManager->GetLight(1) : nullptr;
    if (!light || !gGraphicsCore) return;
    const GLsizei mapWidth = gGraphicsCore->GetShadowMapWidth();
    const GLsizei mapHeight = gGraphicsCore->GetShadowMapHeight();
    // The camera's projection, as the caller set it up, for the camera passes.
    GLfloat cameraProjection[16];
    glGetFloatv(GL_PROJECTION_MATRIX, cameraProjection);

    // The light's depth image. It is drawn with the light's own matrices, the
    // ones its texture lookup uses below, so depths and lookups agree.
    glDisable(GL_STENCIL_TEST);
    glEnable(GL_NORMALIZE);
    glEnable(GL_DEPTH_TEST);
    glDepthFunc(GL_LEQUAL);
    glDisable(GL_LIGHTING);
    glClear(GL_DEPTH_BUFFER_BIT);
    LoadMatrix(GL_PROJECTION, light->GetProjectionMatrix());
    LoadMatrix(GL_MODELVIEW, light->GetViewMatrix());
    glViewport(0, 0, mapWidth, mapHeight);
    glEnable(GL_CULL_FACE);
    glCullFace(GL_FRONT);
    glShadeModel(GL_FLAT);
    glColorMask(0, 0, 0, 0);
    for (const auto& object : objects) object->Draw(false);

    glBindTexture(GL_TEXTURE_2D, gGraphicsCore->GetShadowMapTexture());
    glCopyTexSubImage2D(GL_TEXTURE_2D, 0, 0, 0, 0, 0, mapWidth, mapHeight);

    // The whole scene in dim light.
    glCullFace(GL_BACK);
    glShadeModel(GL_SMOOTH);
    glColorMask(1, 1, 1, 1);
    glClear(GL_DEPTH_BUFFER_BIT);
    glMatrixMode(GL_PROJECTION);
    glLoadMatrixf(cameraProjection);
    glMatrixMode(GL_MODELVIEW);
    glLoadIdentity();
    if (gCamera) gCamera->Look();
    glViewport(0, 0, static_cast<GLsizei>(gGraphicsCore->width), static_cast<GLsizei>(gGraphicsCore->height));
    const float dim[4] = {0.2f, 0.2f, 0.2f, 0.2f};
    const float none[4] = {0.0f, 0.0f, 0.0f, 0.0f};
    light->Set(light->GetPosition(), dim, dim, none);
    // Enable sends the colours, and the position under the camera's view.
    light->Enable();
    for (const auto& object : objects) object->Draw(true);

    // Full light where the light's depth image does not hide the surface.
    const float full[4] = {1.0f, 1.0f, 1.0f, 1.0f};
    const float half[4] = {0.5f, 0.5f, 0.5f, 0.5f};
    light->Set(light->GetPosition(), full, half, full);
    light->Enable();
    // GL keeps the dim ambient of the pass before.
    glLightfv(GL_LIGHT0, GL_AMBIENT, dim);
    Matrix4 texture = BiasMatrix() * light->GetProjectionMatrix() * light->GetViewMatrix();
    for (int i = 0; i < 4; ++i) {
        Vector4 row = texture.GetRow(i);
        const float plane[4] = {row.x, row.y, row.z, row.w};
        glTexGeni(GL_S + i, GL_TEXTURE_GEN_MODE, GL_EYE_LINEAR);
        glTexGenfv(GL_S + i, GL_EYE_PLANE, plane);
        glEnable(GL_TEXTURE_GEN_S + i);
    }
    glBindTexture(GL_TEXTURE_2D, gGraphicsCore->GetShadowMapTexture());
    glEnable(GL_TEXTURE_2D);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_COMPARE_MODE_ARB, GL_COMPARE_R_TO_TEXTURE_ARB);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_COMPARE_FUNC_ARB, GL_LEQUAL);
    glTexParameteri(GL_TEXTURE_2D, GL_DEPTH_TEXTURE_MODE_ARB, GL_INTENSITY);
    glAlphaFunc(GL_GEQUAL, 0.99f);
    glEnable(GL_ALPHA_TEST);
    glEnable(GL_LIGHTING);
    for (const auto& object : objects) object->Draw(false);

    glDisable(GL_TEXTURE_2D);
    for (int i = 0; i < 4; ++i) glDisable(GL_TEXTURE_GEN_S + i);
    glDisable(GL_LIGHTING);
    glDisable(GL_ALPHA_TEST);
}

void GameObjectManager::RenderTwoPassStencil() {
    if (!gGraphicsCore || !gGraphicsCore->GetStencilShadows()) return;
    for (const auto& object : objects)
        if (object->CastsShadow()) object->UpdateShadowVolume();

    UseOneSidedStencil();
    glColorMask(0, 0, 0, 0);
    glEnable(GL_CULL_FACE);
    glEnable(GL_STENCIL_TEST);
    glDepthMask(GL_FALSE);
    glStencilFunc(GL_ALWAYS, 0, 0);
    glStencilOp(GL_KEEP, GL_KEEP, GL_INCR);
    glCullFace(GL_FRONT);
    for (const auto& object : objects)
        if (object->IsActive() && object->CastsShadow()) object->DrawShadowVolume();
    glStencilOp(GL_KEEP, GL_KEEP, GL_DECR);
    glCullFace(GL_BACK);
    for (const auto& object : objects)
        if (object->IsActive() && object->CastsShadow()) object->DrawShadowVolume();

    glDepthMask(GL_TRUE);
    glDepthFunc(GL_LEQUAL);
    glColorMask(1, 1, 1, 1);
    glStencilOp(GL_KEEP, GL_KEEP, GL_KEEP);
    glCullFace(GL_FRONT);
    glDisable(GL_CULL_FACE);
    glDisable(GL_LIGHT0);
    DrawStencilQuad(1.0f, 1.0f, 1.0f, nullptr);
    glStencilFunc(GL_EQUAL, 0, 1);
    glEnable(GL_LIGHT0);
    glDisable(GL_STENCIL_TEST);
    if (showShadowVolumes)
        for (const auto& object : objects)
            if (object->CastsShadow()) object->DrawShadowVolume();
    glDepthFunc(GL_LESS);
}
