#pragma once
#include <cstdint>
#include <memory>
#include <vector>

#include "render/Light.h"
#include "scene/math/Matrix4.h"
#include "scene/math/Vector3.h"

// Owns the scene's lights and addresses them by number, counting from 1;
// light 1 is the one the shadows are cast from. A number that names no light
// (0, or beyond the count) is ignored, reads the fallback position or gives
// no light.
class LightManager {
public:
    LightManager() = default;
    ~LightManager();
    LightManager(const LightManager&) = delete;
    LightManager& operator=(const LightManager&) = delete;

    // Takes ownership.
    void Add(Light* light);
    void EnableLight(uint32_t n);
    void DisableLight(uint32_t n);
    // (0, 100, 0) when there is no light n, so shadows still have a source.
    Vector3 GetLightPosition(uint32_t n) const;
    // The identity when there is no light n.
    Matrix4 GetLightProjectionMatrix(uint32_t n) const;
    Matrix4 GetLightViewMatrix(uint32_t n) const;
    // Null when there is no light n.
    Light* GetLight(uint32_t n) const;
    uint32_t GetCount() const { return count; }

private:
    std::vector<std::unique_ptr<Light>> lights;
    uint32_t count = 0;
};
