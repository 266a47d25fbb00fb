#pragma once
#include "scene/math/Box.h"
#include "scene/shadow/ShadowLight.h"
#include "scene/math/Vector3.h"

// How a shadow volume is counted into the stencil buffer.
//
// Depth-pass counts the volume's faces in front of each visible surface.
// It needs no caps and is cheap, but fails wherever the near clip plane
// cuts the volume (the camera inside a shadow, or close to one): the faces
// clipped away are never counted. Depth-fail counts the faces behind the
// surface instead, which the near plane never clips, and needs the caps to
// close the volume. A volume is counted depth-fail only where it must be.
enum class StencilMethod { DepthPass, DepthFail };

// Depth-fail when the near plane's rectangle (nearCorners, in order round
// it) can touch the shadow of a caster within the box caster. A shadow
// reaches the rectangle only if the caster lies between the rectangle and
// the light: inside the pyramid with the light as apex and the rectangle as
// base (a point light), or inside the prism the rectangle sweeps toward a
// directional light. The test is conservative: where it cannot tell, it
// answers depth-fail, which is always right.
StencilMethod ChooseStencilMethod(const Vector3 nearCorners[4], const ShadowLight& light, const Box& caster);
