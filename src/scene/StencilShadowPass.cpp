/*
 * Counts shadow volumes into the stencil buffer by the depth-pass method. It takes the two-sided
 * path when the graphics core reports two-sided stencil and the one-sided path otherwise. Both
 * paths turn off colour and depth writes, let every fragment pass the stencil test and change the
 * count only where the depth test passes. Afterwards they turn stencil testing off and the writes
 * back on.
 */
#include "scene/StencilShadowPass.h"

#include <GL/glew.h>

#include "engine/Registry.h"
#include "platform/GraphicsCore.h"
#include "scene/DrawVolume.h"

namespace {

void CountOneSided(const ShadowVolume* volumes, size_t count) {
    UseOneSidedStencil();
    glColorMask(0, 0, 0, 0);
    glDepthMask(GL_FALSE);
    glEnable(GL_STENCIL_TEST);
    glStencilFunc(GL_ALWAYS, 0, 0);
    // GL_INCR and GL_DECR clamp, so the increments come first: a decrement on a zero count would
    // stay at zero and lose that wall.
    glStencilOp(GL_KEEP, GL_KEEP, GL_INCR);
    glEnable(GL_CULL_FACE);
    glCullFace(GL_FRONT);
    DrawVolumes(volumes, count);

    glStencilOp(GL_KEEP, GL_KEEP, GL_DECR);
    glCullFace(GL_BACK);
    DrawVolumes(volumes, count);

    glCullFace(GL_BACK);
    glStencilOp(GL_KEEP, GL_KEEP, GL_KEEP);
    glDisable(GL_STENCIL_TEST);
    glDepthMask(GL_TRUE);
    glColorMask(1, 1, 1, 1);
    glDisable(GL_CULL_FACE);
}

// Two-sided stencil stays switched on, with the front face active, for the
// next object's pass.
void CountTwoSided(const ShadowVolume* volumes, size_t count) {
    glDepthMask(GL_FALSE);
    glColorMask(0, 0, 0, 0);
    glDisable(GL_CULL_FACE);
    glEnable(GL_STENCIL_TEST);
    glEnable(GL_STENCIL_TEST_TWO_SIDE_EXT);

    glActiveStencilFaceEXT(GL_BACK);
    // The wrapping operations let one draw mix both faces in any triangle order; the counts net
    // out even when one passes below zero.
    glStencilOp(GL_KEEP, GL_KEEP, GL_DECR_WRAP_EXT);
    glStencilMask(0xFFFFFFFF);
    glStencilFunc(GL_ALWAYS, 0, 0xFFFFFFFF);

    glActiveStencilFaceEXT(GL_FRONT);
    glStencilOp(GL_KEEP, GL_KEEP, GL_INCR_WRAP_EXT);
    glStencilMask(0xFFFFFFFF);
    glStencilFunc(GL_ALWAYS, 0, 0xFFFFFFFF);

    DrawVolumes(volumes, count);

    glCullFace(GL_BACK);
    glStencilOp(GL_KEEP, GL_KEEP, GL_KEEP);
    glDisable(GL_STENCIL_TEST);
    glDepthMask(GL_TRUE);
    glColorMask(1, 1, 1, 1);
}

}  // namespace

void UseOneSidedStencil() {
    // The switch is touched only when the extension exists, since GL does not know that enum
    // otherwise.
    if (GLEW_EXT_stencil_two_side) glDisable(GL_STENCIL_TEST_TWO_SIDE_EXT);
}

void RenderVolumesToStencil(const ShadowVolume* volumes, size_t count) {
    // Without a graphics core the one-sided path is used.
    if (gGraphicsCore && gGraphicsCore->HasTwoSidedStencil())
        CountTwoSided(volumes, count);
    else
        CountOneSided(volumes, count);
}
