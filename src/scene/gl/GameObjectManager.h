#pragma once
#include <cstdint>
#include <memory>
#include <vector>

#include "engine/WorkerThread.h"
#include "scene/math/Box.h"
#include "scene/shadow/ShadowLight.h"
#include "scene/gl/ShadowPass.h"

class GameObject3D;

// The light shadows are cast from: light number 1 as GL's lighting reads
// it, or a point light at (0, 100, 0) when there is none.
ShadowLight SceneShadowLight();

// Owns the scene's game objects in insertion order, counts their vertices,
// holds the scene's display switches and renders the scene each frame with
// stencil shadow volumes cast from light number 1.
//
// Shadows reach as far as the box round every object (a little more), so
// the volumes end just past the scene: when an object leaves that box, the
// box grows and every caster's volume is rebuilt. A caster whose shadow can
// reach the view casts it even when the caster itself is out of view.
class GameObjectManager {
public:
    GameObjectManager();
    ~GameObjectManager();
    GameObjectManager(const GameObjectManager&) = delete;
    GameObjectManager& operator=(const GameObjectManager&) = delete;

    // Takes ownership; the vertex total counts the object as it is now.
    void Add(GameObject3D* object);

    void SetShowBoundingBoxes(bool on) { showBoundingBoxes = on; }
    bool ShowBoundingBoxes() const { return showBoundingBoxes; }
    void SetShowShadowVolumes(bool on) { showShadowVolumes = on; }
    bool ShowShadowVolumes() const { return showShadowVolumes; }
    // Set whenever the light moves: every caster rebuilds its volume in the
    // next shadowed render, which clears it.
    void SetLightMoved(bool moved) { lightMoved = moved; }
    bool LightMoved() const { return lightMoved; }
    int32_t GetVertexTotal() const { return vertexTotal; }

    // The frame's scene pass. The caller has cleared colour, depth and
    // stencil and applied the camera's view. With the GraphicsCore's
    // stencil-shadow switch on: visibility and volume rebuilds (on a second
    // thread while this one draws), the lit draw, every caster whose shadow
    // can be seen counted into the stencil buffer, then every counted pixel
    // kept at half its colour. With it off: the lit draw only.
    // Leaves lighting, GL_LIGHT0 and GL_NORMALIZE on, depth writes on with GL_LEQUAL, the
    // stencil test and blending off, and the modelview matrix as it was.
    void Render();
    // Render's opening step, on its own: the frustum test of every active
    // object, then the shadow rebuild of every caster whose shadow can reach
    // the view and that is dirty, or after a light move or a growth of the
    // scene's box, of every such caster.
    void UpdateObjects();
    // The light and the receivers' box for this frame's shadow builds; the
    // box grows (and marks every caster dirty) when an object has left it.
    ShadowScene CurrentShadowScene();
    // A depth-texture shadow map from light number 1 (which must exist):
    // the scene dimly lit, then fully lit where the light's depth image
    // does not hide it.
    void RenderWithShadowMap();
    // Counts every caster's volume and brightens the counted pixels; it
    // draws no scene objects itself.
    void RenderTwoPassStencil();

private:
    // UpdateObjects without waiting for the builds: they run on the worker
    // thread and on this one once it calls the worker's Finish. Render
    // draws the lit scene in between, so the volumes are built beside it.
    void StartObjectUpdates();
    static void BuildShadowJob(void* manager, size_t index);
    void RenderUnshadowed();
    // GL_LIGHT0 lights the lit draw, with every normal scaled back to unit
    // length.
    void EnableLighting() const;
    // Sends light number 1's position to GL_LIGHT0 through the current
    // modelview matrix, the camera's view.
    void PlaceLight() const;

    std::vector<std::unique_ptr<GameObject3D>> objects;
    bool showShadowVolumes = false;
    bool lightMoved = false;
    bool showBoundingBoxes = false;
    int32_t vertexTotal = 0;
    // Every object's extent, padded; shadows end just past it.
    Box receivers;
    ShadowPass shadowPass;
    // This frame's shadow builds and the scene they are built for.
    std::vector<GameObject3D*> shadowBuilds;
    ShadowScene buildScene;
    WorkerThread shadowWorker;
};
