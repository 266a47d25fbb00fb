#pragma once
#include <cstdint>
#include <vector>

class GameObject3D;

// Owns the scene's game objects in insertion order, counts their vertices,
// holds the scene's display switches and renders the scene each frame with
// stencil shadow volumes cast from light number 1.
class GameObjectManager {
public:
    GameObjectManager() = default;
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
    // stencil-shadow switch on: visibility and volume rebuilds, the lit draw,
    // every visible caster counted into the stencil buffer, then every
    // counted pixel kept at half its colour. With it off: the lit draw only.
    // Leaves lighting and GL_LIGHT0 on, depth writes on with GL_LEQUAL, the
    // stencil test and blending off, and the modelview matrix as it was.
    void Render();
    // Render's opening step, on its own: the frustum test of every active
    // object, then the shadow rebuild of every visible caster that is dirty
    // or, after a light move, of every visible caster.
    void UpdateObjects();
    // A depth-texture shadow map from light number 1 (which must exist):
    // the scene dimly lit, then fully lit where the light's depth image
    // does not hide it.
    void RenderWithShadowMap();
    // Counts every caster's volume and brightens the counted pixels; it
    // draws no scene objects itself.
    void RenderTwoPassStencil();

private:
    void RenderUnshadowed();
    // Blends (r, g, b, 0.5) over every pixel whose stencil count is not 0,
    // with the matrices, depth test and depth writes left as they were.
    void DrawStencilQuad(float r, float g, float b) const;
    // Sends light number 1's position to GL_LIGHT0 through the current
    // modelview matrix, the camera's view.
    void PlaceLight() const;

    std::vector<GameObject3D*> objects;
    bool showShadowVolumes = false;
    bool lightMoved = false;
    bool showBoundingBoxes = false;
    int32_t vertexTotal = 0;
};
