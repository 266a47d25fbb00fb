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
    // Unlit and untextured: lit, the lines would ignore their colour and
    // take their shade from whatever normal and texture the model left.
    glPushAttrib(GL_ENABLE_BIT);
    glDisable(GL_LIGHTING);
    glDisable(GL_TEXTURE_2D);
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
    glPopAttrib();
}
