#pragma once
#include <cstddef>

#include "scene/math/Box.h"
#include "scene/shadow/ShadowLight.h"
#include "scene/math/Vector3.h"

// Where the walls and the far cap of one shadow volume end. A volume only
// has to reach past every surface its shadow can fall on, so each corner is
// carried along its ray away from the light to one plane that has the whole
// box of receivers on the light's side: the box side that the rays meet
// most squarely, pushed out past the caster if the caster sticks out. The
// far ends of a volume then lie in that plane, its far cap is flat and
// beyond every receiver, and no fill is spent on walls running on far past
// the scene.
//
// A point light among its caster (rays leaving in every direction, so no
// side of the box is met by all of them) instead scales the caster about the
// light until its nearest face is as far out as the box's farthest corner:
// the far cap then lies wholly outside the sphere round the light that holds
// the box.
class ShadowExtrusion {
public:
    // corners: the placed corners the volume extrudes (any superset will do).
    // nearestFace: the smallest distance from the light to the plane of a
    // face that casts; only the point-light fallback uses it.
    static ShadowExtrusion Choose(const ShadowLight& light, const Box& receivers, const Vector3* corners,
                                  size_t count, float nearestFace);

    Vector3 FarEnd(Vector3 corner) const;
    bool OntoPlane() const { return ontoPlane; }

private:
    ShadowLight light;
    bool ontoPlane = true;
    // Plane mode: the plane n . p = offset, n pointing away from the light.
    Vector3 normal;
    float offset = 0.0f;
    // Fallback: far end = light + scale (corner - light).
    float scale = 1.0f;
};

// Everything the shadow of a caster inside the box caster can cover up to
// the far ends, without building it: the box of the caster's corners and of
// where they would be carried. It holds every shadowed point of the
// receivers, so a caster whose reach is out of view casts nothing seen.
Box ShadowReach(const ShadowScene& scene, const Box& caster);
