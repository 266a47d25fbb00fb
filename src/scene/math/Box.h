#pragma once
#include <algorithm>

#include "scene/math/Vector3.h"

// An axis-aligned box in scene units. An empty box has min above max on
// every axis, so growing it by a first point makes that point the box.
struct Box {
    Vector3 min{1e30f, 1e30f, 1e30f};
    Vector3 max{-1e30f, -1e30f, -1e30f};

    Box() = default;
    Box(Vector3 boxMin, Vector3 boxMax) : min(boxMin), max(boxMax) {}

    bool IsEmpty() const { return min.x > max.x || min.y > max.y || min.z > max.z; }

    void Grow(Vector3 p) {
        min = Vector3(std::min(min.x, p.x), std::min(min.y, p.y), std::min(min.z, p.z));
        max = Vector3(std::max(max.x, p.x), std::max(max.y, p.y), std::max(max.z, p.z));
    }

    void Grow(const Box& other) {
        if (other.IsEmpty()) return;
        Grow(other.min);
        Grow(other.max);
    }

    // Corner i: bit 0 picks max.x, bit 1 max.y, bit 2 max.z.
    Vector3 Corner(int i) const {
        return Vector3(i & 1 ? max.x : min.x, i & 2 ? max.y : min.y, i & 4 ? max.z : min.z);
    }

    bool Contains(const Box& inner) const {
        return inner.min.x >= min.x && inner.min.y >= min.y && inner.min.z >= min.z && inner.max.x <= max.x &&
               inner.max.y <= max.y && inner.max.z <= max.z;
    }

    // Grown by margin on every side.
    Box Padded(float margin) const {
        return Box(Vector3(min.x - margin, min.y - margin, min.z - margin),
                   Vector3(max.x + margin, max.y + margin, max.z + margin));
    }

    // The longest side; 0 for an empty box.
    float LargestSide() const {
        if (IsEmpty()) return 0.0f;
        return std::max(max.x - min.x, std::max(max.y - min.y, max.z - min.z));
    }
};
