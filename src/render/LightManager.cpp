/*
 * Keeps the lights as owned pointers in the order they were added. Numbers from 1 map to them
 * through GetLight, and every other call goes through that one bounds check, so a bad number falls
 * back instead of indexing out of range.
 */
#include "render/LightManager.h"

#include "render/Light.h"

LightManager::~LightManager() = default;

void LightManager::Add(Light* light) {
    lights.emplace_back(light);
    ++count;
}

Light* LightManager::GetLight(uint32_t n) const {
    // Numbers count from 1, so 0 names no light rather than the slot before
    // the first.
    if (n == 0 || n > count) return nullptr;
    // Light 1 is lights[0]; with three lights, n = 3 reads lights[2].
    return lights[n - 1].get();
}

void LightManager::EnableLight(uint32_t n) {
    if (Light* light = GetLight(n)) light->Enable();
}

void LightManager::DisableLight(uint32_t n) {
    if (Light* light = GetLight(n)) light->Disable();
}

Vector3 LightManager::GetLightPosition(uint32_t n) const {
    const Light* light = GetLight(n);
    if (!light) return Vector3(0.0f, 100.0f, 0.0f);
    const float* position = light->GetPosition();
    return Vector3(position[0], position[1], position[2]);
}

Matrix4 LightManager::GetLightProjectionMatrix(uint32_t n) const {
    const Light* light = GetLight(n);
    return light ? light->GetProjectionMatrix() : Matrix4();
}

Matrix4 LightManager::GetLightViewMatrix(uint32_t n) const {
    const Light* light = GetLight(n);
    return light ? light->GetViewMatrix() : Matrix4();
}
