#pragma once
#include "scene/math/Vector3.h"
#include "scene/mesh/ModelPlacement.h"

// What every model kind shares: where it stands (position, scale, a turn
// about Y) and the world box its placement gives it. Each kind says how its
// world box follows from what it draws; every move makes the box again.
class PlacedModel {
public:
    void SetPosition(float x, float y, float z);
    void SetScale(float x, float y, float z);
    void SetRotation(float angle);
    const Vector3& GetPosition() const { return placement.position; }
    const Vector3& GetBoundsMin() const { return placement.worldBoundsMin; }
    const Vector3& GetBoundsMax() const { return placement.worldBoundsMax; }

protected:
    ~PlacedModel() = default;

    // Makes the world box again from the model box under the placement, or
    // an empty box at the origin when the kind has nothing to draw.
    virtual void UpdateWorldBounds() = 0;

    ModelPlacement placement;
};
