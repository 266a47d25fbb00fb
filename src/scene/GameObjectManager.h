#pragma once
#include <cstdint>
#include <vector>

class GameObject3D;

// Owns the scene's game objects, counts their vertices and holds the scene's
// display switches.
class GameObjectManager {
public:
    void SetShowBoundingBoxes(bool on) { showBoundingBoxes = on; }
    bool ShowBoundingBoxes() const { return showBoundingBoxes; }
    void SetShowShadowVolumes(bool on) { showShadowVolumes = on; }
    bool ShowShadowVolumes() const { return showShadowVolumes; }
    void SetLightMoved(bool moved) { lightMoved = moved; }
    bool LightMoved() const { return lightMoved; }
    int32_t GetVertexTotal() const { return vertexTotal; }

private:
    std::vector<GameObject3D*> objects;
    bool showShadowVolumes = false;
    bool lightMoved = false;
    bool showBoundingBoxes = false;
    int32_t vertexTotal = 0;
};
