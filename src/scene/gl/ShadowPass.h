#pragma once
#include "scene/math/ScreenRect.h"
#include "scene/shadow/ShadowLight.h"
#include "scene/shadow/ShadowVolume.h"
#include "scene/math/Vector3.h"

class Frustum;

// One frame's stencil count of the scene's shadow volumes, and the
// darkening of what was counted. Begin reads the camera as GL holds it (the
// view on the modelview stack, the projection, the viewport) and the
// frustum the camera refreshed with it. Each volume is then counted only if
// its reach is in view, inside a scissor rectangle round the pixels it can
// cover, depth-pass unless the near plane can cut it; the darkening quad
// covers only the pixels some volume could reach. Nothing here allocates.
class ShadowPass {
public:
    void Begin(const ShadowLight& light, const Frustum* frustum);
    // Scissoring is left as it was.
    void Count(ShadowVolumeSpan volumes);
    // Halves the colour of every counted pixel.
    void Darken();
    // The pixels counted volumes could reach since Begin.
    const ScreenRect& Covered() const { return covered; }

private:
    ShadowLight light;
    const Frustum* frustum = nullptr;
    float projection[16] = {};
    float modelview[16] = {};
    int viewport[4] = {};
    Vector3 nearCorners[4];
    bool knowsNearPlane = false;
    ScreenRect covered;
};
