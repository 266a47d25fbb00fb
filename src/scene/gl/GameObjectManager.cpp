#include "scene/gl/GameObjectManager.h"

#include <algorithm>

#include <GL/glew.h>
#include <GL/glu.h>

#include "platform/Registry.h"
#include "platform/GraphicsCore.h"
#include "render/Camera.h"
#include "render/Light.h"
#include "render/LightManager.h"
#include "scene/math/Frustum.h"
#include "scene/gl/GameObject3D.h"
#include "scene/shadow/ShadowExtrusion.h"
#include "scene/gl/StencilShadowPass.h"

ShadowLight SceneShadowLight() {
    const Light* light = gLightManager ? gLightManager->GetLight(1) : nullptr;
    const float fallback[4] = {0.0f, 100.0f, 0.0f, 1.0f};
    return MakeShadowLight(light ? light->GetPosition() : fallback);
}

GameObjectManager::GameObjectManager() = default;

GameObjectManager::~GameObjectManager() {
    // No build may still be reading an object (a frame cut short by an
    // exception leaves its batch running).
    shadowWorker.Finish();
    // In insertion order, as they were added.
    for (std::unique_ptr<GameObject3D>& object : objects) object.reset();
}

void GameObjectManager::Add(GameObject3D* object) {
    objects.emplace_back(object);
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
    StartObjectUpdates();

    glDepthMask(GL_TRUE);
    EnableLighting();
    glDepthFunc(GL_LEQUAL);
    glDisable(GL_STENCIL_TEST);
    for (const auto& object : objects) {
        if (!object->IsActive() || !object->IsVisible()) continue;
        object->Draw(true);
        if (showBoundingBoxes) object->DrawBoundingBox();
    }
    glDisable(GL_LIGHTING);
    shadowWorker.Finish();

    shadowPass.Begin(SceneShadowLight(), gCamera ? gCamera->GetFrustum() : nullptr);
    for (const auto& object : objects)
        if (object->IsActive() && object->CastsShadow() && object->IsShadowInView())
            shadowPass.Count(object->ShadowVolumes());
    shadowPass.Darken();
    glEnable(GL_LIGHTING);

    if (showShadowVolumes)
        for (const auto& object : objects)
            if (object->CastsShadow() && object->IsActive()) object->DrawShadowVolume();
    lightMoved = false;
}

ShadowScene GameObjectManager::CurrentShadowScene() {
    Box extent;
    for (const auto& object : objects)
        if (object->IsActive()) extent.Grow(object->GetExtent());
    if (!extent.IsEmpty() && !receivers.Contains(extent)) {
        // Room enough that the far ends stay clear of the farthest receivers
        // in the depth buffer, and little more: walls running on below a
        // floor cost fill.
        receivers = extent.Padded(0.25f + 0.002f * extent.LargestSide());
        for (const auto& object : objects)
            if (object->CastsShadow()) object->SetShadowDirty(true);
    }
    ShadowScene scene;
    scene.light = SceneShadowLight();
    scene.receivers = receivers;
    return scene;
}

void GameObjectManager::UpdateObjects() {
    StartObjectUpdates();
    shadowWorker.Finish();
}

void GameObjectManager::StartObjectUpdates() {
    buildScene = CurrentShadowScene();
    shadowBuilds.clear();
    const Frustum* frustum = gCamera ? gCamera->GetFrustum() : nullptr;
    for (const auto& object : objects) {
        if (!object->IsActive()) continue;
        object->UpdateVisibility();
        if (!object->CastsShadow()) continue;
        if (lightMoved) object->SetShadowDirty(true);
        bool inView = object->IsVisible();
        if (!inView && frustum) {
            Box reach = ShadowReach(buildScene, object->GetExtent());
            inView = frustum->BoxInFrustum(reach.min.x, reach.min.y, reach.min.z, reach.max.x, reach.max.y,
                                           reach.max.z) != Frustum::BoxOutside;
        }
        object->SetShadowInView(inView);
        if (inView && object->PrepareShadowUpdate()) shadowBuilds.push_back(object.get());
    }
    // Largest first (by the walls of the last build, which the next one
    // resembles): the worker starts on it while this thread draws, and the
    // smaller ones left over even out the two threads' shares.
    auto lastWalls = [](const GameObject3D* object) {
        ShadowVolumeSpan span = object->ShadowVolumes();
        size_t corners = 0;
        for (size_t i = 0; i < span.count; ++i) corners += span.volumes[i].volumeVertexCount;
        return corners;
    };
    // (std::sort: a stable sort would take a buffer from the heap.)
    std::sort(shadowBuilds.begin(), shadowBuilds.end(),
              [&](const GameObject3D* a, const GameObject3D* b) { return lastWalls(a) > lastWalls(b); });
    shadowWorker.Start(&GameObjectManager::BuildShadowJob, this, shadowBuilds.size());
}

void GameObjectManager::BuildShadowJob(void* manager, size_t index) {
    GameObjectManager& self = *static_cast<GameObjectManager*>(manager);
    self.shadowBuilds[index]->BuildPreparedShadow(self.buildScene);
}

void GameObjectManager::EnableLighting() const {
    glEnable(GL_LIGHTING);
    glEnable(GL_LIGHT0);
    // Models are drawn scaled, and GL scales their normals by the inverse:
    // unit normals again, or a model scaled up is lit too dimly and one
    // scaled down glares white.
    glEnable(GL_NORMALIZE);
}

void GameObjectManager::RenderUnshadowed() {
    EnableLighting();
    for (const auto& object : objects) {
        if (!object->IsActive()) continue;
        object->UpdateVisibility();
        if (!object->IsVisible()) continue;
        object->Draw(true);
        if (showBoundingBoxes) object->DrawBoundingBox();
    }
}

