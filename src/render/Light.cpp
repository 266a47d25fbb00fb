/*
 * Keeps one light's position and colours, writes them into GL_LIGHT0 on Enable, and rebuilds its
 * projection and view matrices after each change of position. The matrices are built on the
 * modelview stack and read back.
 */
#include "render/Light.h"

#include <cstring>

#include <GL/glew.h>
#include <GL/glu.h>


// The matrices are built from the default position, so a default light has them from the start.
Light::Light() {
    ComputeMatrices();
}

Light::Light(const float lightPosition[4], const float lightDiffuse[4], const float lightAmbient[4],
             const float lightSpecular[4]) {
    // Goes through Set, so a light made with colours also starts disabled.
    Set(lightPosition, lightDiffuse, lightAmbient, lightSpecular);
}

void Light::Set(const float lightPosition[4], const float lightDiffuse[4],
                const float lightAmbient[4], const float lightSpecular[4]) {
    std::memcpy(position, lightPosition, sizeof position);
    std::memcpy(diffuse, lightDiffuse, sizeof diffuse);
    std::memcpy(ambient, lightAmbient, sizeof ambient);
    std::memcpy(specular, lightSpecular, sizeof specular);
    enabled = false;
    ComputeMatrices();
}

void Light::Enable() {
    enabled = true;
    glLightfv(GL_LIGHT0, GL_SPECULAR, specular);
    glLightfv(GL_LIGHT0, GL_DIFFUSE, diffuse);
    glLightfv(GL_LIGHT0, GL_AMBIENT, ambient);
    // GL transforms this position by the modelview matrix current at this call, so where the light
    // ends up depends on what the caller has loaded.
    glLightfv(GL_LIGHT0, GL_POSITION, position);
    glEnable(GL_LIGHTING);
    glEnable(GL_LIGHT0);
}

void Light::Disable() {
    enabled = false;
    glDisable(GL_LIGHTING);
    glDisable(GL_LIGHT0);
}

Light::MoveHook Light::moveHook = nullptr;

void Light::SetPosition(float x, float y, float z, float w) {
    position[0] = x;
    position[1] = y;
    position[2] = z;
    position[3] = w;
    glLightfv(GL_LIGHT0, GL_POSITION, position);
    // The hook runs after GL already holds the new position.
    if (moveHook) moveHook();
    ComputeMatrices();
}

void Light::ComputeMatrices() {
    // The matrices are read back from the modelview stack, so that stack is
    // the one worked on whatever mode the caller left selected.
    GLint mode = GL_MODELVIEW;
    glGetIntegerv(GL_MATRIX_MODE, &mode);
    glMatrixMode(GL_MODELVIEW);
    glPushMatrix();

    GLfloat values[16] = {};
    glLoadIdentity();
    // gluPerspective multiplies onto the identity, so the modelview matrix read back is exactly
    // this projection.
    gluPerspective(45.0, 1.0, 1.0, 500.0);
    glGetFloatv(GL_MODELVIEW_MATRIX, values);
    projectionMatrix.Set(values);

    glLoadIdentity();
    gluLookAt(position[0], position[1], position[2], 0.0, 0.0, 0.0, 0.0, 1.0, 0.0);
    glGetFloatv(GL_MODELVIEW_MATRIX, values);
    viewMatrix.Set(values);

    // Popping and restoring the saved mode leave the caller's modelview matrix and matrix mode as
    // they were.
    glPopMatrix();
    glMatrixMode(static_cast<GLenum>(mode));
}
