#pragma once
#include "scene/math/Box.h"
#include "scene/math/Vector3.h"

// The light a shadow is cast from, read the way GL's lighting reads a light
// position (x, y, z, w): w = 0 is a directional light shining from the
// direction (x, y, z), as the sun does; any other w is a point light at
// (x, y, z) / w. Shadows and shading therefore agree on where light comes
// from.
struct ShadowLight {
    // Point light: where it stands. Directional: the unit direction towards it.
    Vector3 position;
    bool directional = false;
};

ShadowLight MakeShadowLight(const float position[4]);

// A face lit by the light: a point light lies in front of the face's plane,
// or a directional light shines onto its front. normal need not be unit
// length; point is any corner of the face. Faces seen almost edge-on (a
// cosine under about 1e-4) count as unlit, so a face grazed by the light
// does not flip from frame to frame with rounding.
bool FacesLight(const ShadowLight& light, Vector3 normal, Vector3 point);

// The direction a shadow runs from p: away from a point light along its ray,
// or along a directional light's rays. Not unit length for a point light.
Vector3 AwayFromLight(const ShadowLight& light, Vector3 p);

// What every shadow build of a frame shares: the light, and a box holding
// every surface a shadow can fall on, so walls end just past it.
struct ShadowScene {
    ShadowLight light;
    Box receivers;
};
