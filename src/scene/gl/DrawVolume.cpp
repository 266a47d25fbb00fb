/*
 * Sends shadow volume triangles to GL from client memory. Each public function picks a run of a
 * ShadowVolume's vertex arrays, and DrawCorners draws that run as GL_TRIANGLES, three corners to a
 * triangle.
 */
#include "scene/gl/DrawVolume.h"

#include <GL/glew.h>

#include "scene/shadow/ShadowVolume.h"

namespace {

void DrawCorners(const Vector3* corners, uint32_t count) {
    // An empty run returns before any state changes, so texturing stays as it was.
    if (count == 0) return;
    glDisable(GL_TEXTURE_2D);
    // The corners are client memory: no buffer object may be bound.
    glBindBufferARB(GL_ARRAY_BUFFER_ARB, 0);
    glEnableClientState(GL_VERTEX_ARRAY);
    glVertexPointer(3, GL_FLOAT, 0, corners);
    glDrawArrays(GL_TRIANGLES, 0, static_cast<GLsizei>(count));
    glDisableClientState(GL_VERTEX_ARRAY);
}

}  // namespace

void DrawVolume(const ShadowVolume& volume) {
    DrawCorners(volume.volumeVertices.data(), volume.volumeVertexCount);
}

void DrawCountedWalls(const ShadowVolume& volume) {
    // An outline that was never built falls back to every wall.
    if (volume.outline.Built())
        DrawCorners(volume.outline.Corners(), volume.outline.CornerCount());
    else
        DrawVolume(volume);
}

void DrawVolumes(const ShadowVolume* volumes, size_t count) {
    for (size_t i = 0; i < count; ++i) DrawVolume(volumes[i]);
}

void DrawNearCap(const ShadowVolume& volume) {
    // capVertices holds the near cap in its first half and the far cap in its second. With a
    // capVertexCount of 12, the near cap is corners 0 to 5 and the far cap is corners 6 to 11.
    // With an odd count the last corner is never drawn.
    DrawCorners(volume.capVertices.data(), volume.capVertexCount / 2);
}

void DrawFarCap(const ShadowVolume& volume) {
    DrawCorners(volume.capVertices.data() + volume.capVertexCount / 2, volume.capVertexCount / 2);
}
