#include "scene/GameObjectManager.h"

#include <GL/glew.h>
#include <GL/glu.h>

#include "engine/Registry.h"
#include "platform/GraphicsCore.h"
#include "render/Camera.h"
#include "render/Light.h"
#include "render/LightManager.h"
#include "scene/GameObject3D.h"
#include "scene/Matrix4.h"

GameObjectManager::~GameObjectManager() {
    for (GameObject3D*& object : objects) {
        delete object;
        object = nullptr;
    }
}

void GameObjectManager::Add(GameObject3D* object) {
    objects.push_back(object);
    vertexTotal += object->GetVertexCount();
}

void GameObjectManager::PlaceLight() const {
    // GL keeps a light position in eye space, turned by the modelview matrix
    // of the moment it is sent. The light sends it where it is set, under
    // whatever matrix is current then; sent again here under the camera's
    // view, the shading comes from the same place as the shadows.
    const Light* light = gLightManager ? gLightManager->GetLight(1) : nullptr;
    if (light) glLightfv(GL_LIGHT0, GL_POSITION, light->GetPosition());
}

void GameObjectManager::Render() {
    PlaceLight();
    if (!gGraphicsCore || !gGraphicsCore->GetStencilShadows()) {
        RenderUnshadowed();
        return;
    }
    UpdateObjects();

    glDepthMask(GL_TRUE);
    glEnable(GL_LIGHTING);
    glEnable(GL_LIGHT0);
    glDepthFunc(GL_LEQUAL);
    glDisable(GL_STENCIL_TEST);
    for (GameObject3D* object : objects) {
        if (!object->IsActive() || !object->IsVisible()) continue;
        object->Draw(true);
        if (showBoundingBoxes) object->DrawBoundingBox();
    }
    glDisable(GL_LIGHTING);

    for (GameObject3D* object : objects)
        if (object->IsActive() && object->IsVisible() && object->CastsShadow())
            object->RenderShadowVolumeToStencil();
    DrawStencilQuad(0.0f, 0.0f, 0.0f);
    glEnable(GL_LIGHTING);

    if (showShadowVolumes)
        for (GameObject3D* object : objects)
            if (object->CastsShadow() && object->IsActive()) object->DrawShadowVolume();
    lightMoved = false;
}

void GameObjectManager::UpdateObjects() {
    for (GameObject3D* object : objects) {
        if (!object->IsActive()) continue;
        object->UpdateVisibility();
        if (!object->CastsShadow()) continue;
        if (lightMoved) object->SetShadowDirty(true);
        if (object->IsVisible()) object->UpdateShadowVolume();
    }
}

void GameObjectManager::RenderUnshadowed() {
    glEnable(GL_LIGHT0);
    glEnable(GL_LIGHTING);
    for (GameObject3D* object : objects) {
        if (!object->IsActive()) continue;
        object->UpdateVisibility();
        if (!object->IsVisible()) continue;
        object->Draw(true);
        if (showBoundingBoxes) object->DrawBoundingBox();
    }
}

void GameObjectManager::DrawStencilQuad(float r, float g, float b) const {
    glPushMatrix();
    glLoadIdentity();
    glMatrixMode(GL_PROJECTION);
    glPushMatrix();
    glLoadIdentity();
    glOrtho(-1, 1, -1, 1, -1, 1);
    // The quad lies at mid depth: tested against the scene's depths it would
    // miss every shadowed pixel nearer than that.
    glPushAttrib(GL_DEPTH_BUFFER_BIT);
    glDisable(GL_DEPTH_TEST);
    glDepthMask(GL_FALSE);
    glEnable(GL_STENCIL_TEST);
    glStencilFunc(GL_NOTEQUAL, 0, 0xFFFFFFFF);
    glEnable(GL_BLEND);
    glBlendFunc(GL_ZERO, GL_SRC_ALPHA);
    glColor4f(r, g, b, 0.5f);
    glBegin(GL_TRIANGLE_STRIP);
    glVertex2f(-1, -1);
    glVertex2f(1, -1);
    glVertex2f(-1, 1);
    glVertex2f(1, 1);
    glEnd();
    glDisable(GL_BLEND);
    glDisable(GL_STENCIL_TEST);
    glPopAttrib();
    glPopMatrix();
    glMatrixMode(GL_MODELVIEW);
    glPopMatrix();
}
