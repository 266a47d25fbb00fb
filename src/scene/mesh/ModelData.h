#pragma once
#include <cstdint>
#include <vector>

#include "scene/mesh/AnimationRange.h"
#include "scene/mesh/Material.h"
#include "scene/mesh/SubObject.h"
#include "scene/math/Vector3.h"

// A loaded MD2 or 3DS model. The counts always equal the sizes of the lists.
struct ModelData {
    int32_t numSubObjects = 0;
    int32_t numMaterials = 0;
    // MD2 only; 0 for 3DS.
    int32_t numAnimations = 0;
    int32_t currentAnimation = 0;
    int32_t currentFrame = 0;
    std::vector<AnimationRange> animations;
    std::vector<Material> materials;
    // 3DS objects, or MD2 key frames in file order.
    std::vector<SubObject> subObjects;
    Vector3 boundsMin;
    Vector3 boundsMax;
    Vector3 center;
    float radius = 0.0f;
    // 3 x the face count (MD2: of frame 0; 3DS: over all objects).
    int32_t indexCount = 0;
};
