#include "app/OrbitCamera.h"

#include <algorithm>
#include <cmath>

#include "platform/Registry.h"
#include "render/Camera.h"
#include "scene/math/Angles.h"

namespace {
// Half the engine's 45 degree field of view, with a margin.
constexpr float kHalfView = DegreesToRadians(18.0f);
constexpr float kLowestPitch = 3.0f;
constexpr float kHighestPitch = 88.0f;
}  // namespace

void OrbitCamera::Frame(Vector3 point, float radius) {
    target = point;
    distance = radius / std::sin(kHalfView);
    // Never inside the model, where the near plane would cut it; never so far
    // that it shrinks to a few pixels.
    nearest = radius * 1.05f + 1.0f;
    farthest = distance * 8.0f;
    yaw = 60.0f;
    pitch = 22.0f;
}

void OrbitCamera::Turn(float yawDegrees, float pitchDegrees) {
    yaw = std::fmod(yaw + yawDegrees, 360.0f);
    pitch = std::clamp(pitch + pitchDegrees, kLowestPitch, kHighestPitch);
}

void OrbitCamera::Zoom(int steps) {
    distance = std::clamp(distance * std::pow(0.875f, static_cast<float>(steps)), nearest, farthest);
}

Vector3 OrbitCamera::Eye() const {
    const float pitchRadians = DegreesToRadians(pitch), yawRadians = DegreesToRadians(yaw);
    float flat = distance * std::cos(pitchRadians);
    return Vector3(target.x + flat * std::sin(yawRadians), target.y + distance * std::sin(pitchRadians),
                   target.z + flat * std::cos(yawRadians));
}

void OrbitCamera::Apply() const {
    Vector3 eye = Eye();
    gCamera->PositionCamera(eye.x, eye.y, eye.z, target.x, target.y, target.z, 0.0f, 1.0f, 0.0f);
}
