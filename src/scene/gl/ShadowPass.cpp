#include "scene/gl/ShadowPass.h"

#include <GL/glew.h>

#include "scene/math/Frustum.h"
#include "scene/math/ProjectedBounds.h"
#include "scene/gl/StencilShadowPass.h"

void ShadowPass::Begin(const ShadowLight& shadowLight, const Frustum* cameraFrustum) {
    light = shadowLight;
    frustum = cameraFrustum;
    glGetFloatv(GL_PROJECTION_MATRIX, projection);
    glGetFloatv(GL_MODELVIEW_MATRIX, modelview);
    glGetIntegerv(GL_VIEWPORT, viewport);
    knowsNearPlane = frustum && frustum->NearCorners(nearCorners);
    covered = ScreenRect();
}

void ShadowPass::Count(ShadowVolumeSpan volumes) {
    // The 2D overlay draws with the scissor test on and the whole window as
    // its box: both go back as they were.
    glPushAttrib(GL_SCISSOR_BIT);
    for (size_t i = 0; i < volumes.count; ++i) {
        const ShadowVolume& volume = volumes.volumes[i];
        if (volume.volumeVertexCount == 0 && volume.capVertexCount == 0) continue;
        const Box& reach = volume.reach;
        if (frustum && frustum->BoxInFrustum(reach.min.x, reach.min.y, reach.min.z, reach.max.x, reach.max.y,
                                             reach.max.z) == Frustum::BoxOutside)
            continue;
        // Everything either count draws lies between the placed corners and
        // their far ends: the darkening need not go past them.
        ProjectedBounds drawn(projection, modelview, viewport);
        drawn.Add(volume.worldVertices.data(), volume.worldVertices.size());
        drawn.Add(volume.farVertices.data(), volume.farVertices.size());
        ScreenRect rect = drawn.Rect();
        if (rect.IsEmpty()) continue;
        // Without the camera's near plane the safe count is depth-fail.
        StencilMethod method =
            knowsNearPlane ? ChooseStencilMethod(nearCorners, light, volume.caster) : StencilMethod::DepthFail;
        glEnable(GL_SCISSOR_TEST);
        glScissor(rect.x, rect.y, rect.width, rect.height);
        RenderVolumesToStencil(&volume, 1, method);
        covered.Grow(rect);
    }
    glPopAttrib();
}

void ShadowPass::Darken() {
    if (covered.IsEmpty()) return;
    DrawStencilQuad(0.0f, 0.0f, 0.0f, &covered);
}
