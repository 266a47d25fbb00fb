#include "scene/gl/ModelDrawing.h"

#include <GL/glew.h>

#include "scene/mesh/ModelPlacement.h"

void PushPlacement(const ModelPlacement& placement) {
    glPushMatrix();
    glTranslatef(placement.position.x, placement.position.y, placement.position.z);
    glRotatef(placement.angle, placement.axis.x, placement.axis.y, placement.axis.z);
    glScalef(placement.scale.x, placement.scale.y, placement.scale.z);
}

void DrawBoxLines(Vector3 boxMin, Vector3 boxMax) {
    auto corner = [&](int i) {
        glVertex3f(i & 1 ? boxMax.x : boxMin.x, i & 2 ? boxMax.y : boxMin.y, i & 4 ? boxMax.z : boxMin.z);
    };
    glBegin(GL_LINES);
    // Corners i and j share an edge when their numbers differ in one bit.
    for (int i = 0; i < 8; ++i) {
        for (int bit = 1; bit < 8; bit <<= 1) {
            if (i & bit) continue;
            corner(i);
            corner(i | bit);
        }
    }
    glEnd();
}
