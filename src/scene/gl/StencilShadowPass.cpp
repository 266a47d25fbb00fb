#include "scene/gl/StencilShadowPass.h"

#include <GL/glew.h>

#include "platform/GraphicsCore.h"
#include "platform/Registry.h"
#include "scene/gl/DrawVolume.h"
#include "scene/math/ScreenRect.h"
#include "scene/shadow/ShadowVolume.h"

namespace {

// What one count draws: depth-pass, the outline's walls; depth-fail, the
// full walls and the caps.
void DrawForCount(const ShadowVolume* volumes, size_t count, StencilMethod method) {
    if (method == StencilMethod::DepthPass) {
        for (size_t i = 0; i < count; ++i) DrawCountedWalls(volumes[i]);
        return;
    }
    DrawVolumes(volumes, count);
    for (size_t i = 0; i < count; ++i) DrawFarCap(volumes[i]);
    // Pushed back from the lit faces it lies on, whose depths the scene
    // drew through another transform and so not to the last bit.
    glEnable(GL_POLYGON_OFFSET_FILL);
    glPolygonOffset(1.0f, 1.0f);
    for (size_t i = 0; i < count; ++i) DrawNearCap(volumes[i]);
    glDisable(GL_POLYGON_OFFSET_FILL);
}

void BeginCount(StencilMethod method) {
    glColorMask(0, 0, 0, 0);
    glDepthMask(GL_FALSE);
    glEnable(GL_STENCIL_TEST);
    if (method == StencilMethod::DepthFail && gGraphicsCore && gGraphicsCore->HasDepthClamp())
        glEnable(GL_DEPTH_CLAMP);
}

void EndCount() {
    glCullFace(GL_BACK);
    glStencilOp(GL_KEEP, GL_KEEP, GL_KEEP);
    glDisable(GL_STENCIL_TEST);
    glDepthMask(GL_TRUE);
    glColorMask(1, 1, 1, 1);
    if (gGraphicsCore && gGraphicsCore->HasDepthClamp()) glDisable(GL_DEPTH_CLAMP);
}

// The stencil operations that count a face drawn from its side: on a depth
// pass for depth-pass counting, on a depth fail for depth-fail counting.
void SetCountOp(StencilMethod method, GLenum op) {
    if (method == StencilMethod::DepthPass)
        glStencilOp(GL_KEEP, GL_KEEP, op);
    else
        glStencilOp(GL_KEEP, op, GL_KEEP);
}

// Front faces counted up first, then back faces down, so a clamped count
// never has to go below zero on the way.
void CountOneSided(const ShadowVolume* volumes, size_t count, StencilMethod method) {
    UseOneSidedStencil();
    BeginCount(method);
    glStencilFunc(GL_ALWAYS, 0, 0);
    glEnable(GL_CULL_FACE);
    // Depth-pass: entered walls (back faces) in front of the surface add
    // one. Depth-fail: left faces (front faces) behind the surface add one.
    GLenum first = method == StencilMethod::DepthPass ? GL_FRONT : GL_BACK;
    SetCountOp(method, GL_INCR);
    glCullFace(first);
    DrawForCount(volumes, count, method);

    SetCountOp(method, GL_DECR);
    glCullFace(first == GL_FRONT ? GL_BACK : GL_FRONT);
    DrawForCount(volumes, count, method);
    EndCount();
    glDisable(GL_CULL_FACE);
}

// Two-sided stencil stays switched on, with the front face active, for the
// next object's pass. Counts wrap, so the sign of a count does not matter.
void CountTwoSided(const ShadowVolume* volumes, size_t count, StencilMethod method) {
    BeginCount(method);
    glDisable(GL_CULL_FACE);
    glEnable(GL_STENCIL_TEST_TWO_SIDE_EXT);

    glActiveStencilFaceEXT(GL_BACK);
    SetCountOp(method, GL_DECR_WRAP_EXT);
    glStencilMask(0xFFFFFFFF);
    glStencilFunc(GL_ALWAYS, 0, 0xFFFFFFFF);

    glActiveStencilFaceEXT(GL_FRONT);
    SetCountOp(method, GL_INCR_WRAP_EXT);
    glStencilMask(0xFFFFFFFF);
    glStencilFunc(GL_ALWAYS, 0, 0xFFFFFFFF);

    DrawForCount(volumes, count, method);
    EndCount();
}

}  // namespace

void UseOneSidedStencil() {
    if (GLEW_EXT_stencil_two_side) glDisable(GL_STENCIL_TEST_TWO_SIDE_EXT);
}

void RenderVolumesToStencil(const ShadowVolume* volumes, size_t count, StencilMethod method) {
    if (gGraphicsCore && gGraphicsCore->HasTwoSidedStencil())
        CountTwoSided(volumes, count, method);
    else
        CountOneSided(volumes, count, method);
}

void DrawStencilQuad(float r, float g, float b, const ScreenRect* within) {
    glPushMatrix();
    glLoadIdentity();
    glMatrixMode(GL_PROJECTION);
    glPushMatrix();
    glLoadIdentity();
    glOrtho(-1, 1, -1, 1, -1, 1);
    // The quad lies at mid depth: tested against the scene's depths it would
    // miss every shadowed pixel nearer than that.
    glPushAttrib(GL_DEPTH_BUFFER_BIT | GL_SCISSOR_BIT);
    glDisable(GL_DEPTH_TEST);
    glDepthMask(GL_FALSE);
    if (within) {
        glEnable(GL_SCISSOR_TEST);
        glScissor(within->x, within->y, within->width, within->height);
    }
    glEnable(GL_STENCIL_TEST);
    glStencilFunc(GL_NOTEQUAL, 0, 0xFFFFFFFF);
    glEnable(GL_BLEND);
    glBlendFunc(GL_ZERO, GL_SRC_ALPHA);
    glColor4f(r, g, b, 0.5f);
    glBegin(GL_TRIANGLE_STRIP);
    glVertex2f(-1, -1);
    glVertex2f(1, -1);
    glVertex2f(-1, 1);
    glVertex2f(1, 1);
    glEnd();
    glDisable(GL_BLEND);
    glDisable(GL_STENCIL_TEST);
    glPopAttrib();
    glPopMatrix();
    glMatrixMode(GL_MODELVIEW);
    glPopMatrix();
}
