/*
 * Sends a volume's stored wall vertices to GL, three per triangle, in one immediate-mode batch per
 * volume; an empty volume makes no GL calls at all.
 */
#include "scene/DrawVolume.h"

#include <GL/glew.h>

#include "scene/ShadowVolume.h"

void DrawVolume(const ShadowVolume& volume) {
    if (volume.volumeVertexCount == 0) return;
    glDisable(GL_TEXTURE_2D);
    glBegin(GL_TRIANGLES);
    for (uint32_t i = 0; i < volume.volumeVertexCount; ++i) {
        const Vector3& p = volume.volumeVertices[i];
        glVertex3f(p.x, p.y, p.z);
    }
    glEnd();
}

void DrawVolumes(const ShadowVolume* volumes, size_t count) {
    for (size_t i = 0; i < count; ++i) DrawVolume(volumes[i]);
}
