#pragma once
#include <cstdint>
#include <memory>
#include <vector>

#include "render/Camera2D.h"

// The 2D cameras, one of which is current and scrolls the overlay each frame.
class CameraManager {
public:
    CameraManager() = default;
    ~CameraManager();
    CameraManager(const CameraManager&) = delete;
    CameraManager& operator=(const CameraManager&) = delete;

    // Takes ownership and makes the camera current; returns the new count.
    uint32_t Add(Camera2D* camera);
    void SetCurrent(uint32_t index);
    void MoveX(float d);
    void MoveBackX(float d);
    void MoveY(float d);
    void MoveBackY(float d);
    void Move(float dx, float dy);
    // Null when there is no camera.
    const float* GetCurrentPosition() const;
    // Falls back to the current camera for an index out of range.
    const float* GetPosition(uint32_t index) const;
    // Translates the overlay by the current camera; no GL call without one.
    void Apply() const;
    uint32_t GetCount() const { return count; }
    uint32_t GetCurrent() const { return current; }

private:
    Camera2D* Current() const { return count > 0 ? cameras[current].get() : nullptr; }

    std::vector<std::unique_ptr<Camera2D>> cameras;
    uint32_t count = 0;
    uint32_t current = 0;
};
