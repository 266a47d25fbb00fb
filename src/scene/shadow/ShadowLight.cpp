#include "scene/shadow/ShadowLight.h"

#include <cmath>

#include "scene/math/VectorMath.h"

namespace {
// The squared cosine below which a face counts as edge-on to the light.
constexpr float kEdgeOnCosineSquared = 1e-8f;
}  // namespace

ShadowLight MakeShadowLight(const float position[4]) {
    ShadowLight light;
    Vector3 p(position[0], position[1], position[2]);
    if (position[3] == 0.0f) {
        light.directional = true;
        float length = VectorLength(p);
        // A zero direction lights nothing; straight down keeps the builders sane.
        light.position = length > 0.0f ? DivideVector(p, length) : Vector3(0.0f, 1.0f, 0.0f);
    } else {
        light.position = DivideVector(p, position[3]);
    }
    return light;
}

bool FacesLight(const ShadowLight& light, Vector3 normal, Vector3 point) {
    Vector3 toLight = light.directional ? light.position : SubtractVectors(light.position, point);
    float dot = DotProduct(normal, toLight);
    if (dot <= 0.0f) return false;
    return dot * dot > kEdgeOnCosineSquared * DotProduct(normal, normal) * DotProduct(toLight, toLight);
}

Vector3 AwayFromLight(const ShadowLight& light, Vector3 p) {
    if (light.directional) return Vector3(-light.position.x, -light.position.y, -light.position.z);
    return SubtractVectors(p, light.position);
}
