/*
 * Hands the frustum the projection and modelview matrices OpenGL holds, sixteen floats each.
 */
#include "render/FrustumFromGl.h"

#include <GL/glew.h>

#include "scene/math/Frustum.h"

void ExtractFrustum(Frustum& frustum) {
    GLfloat projection[16];
    GLfloat modelview[16];
    glGetFloatv(GL_PROJECTION_MATRIX, projection);
    glGetFloatv(GL_MODELVIEW_MATRIX, modelview);
    frustum.ExtractFrustum(projection, modelview);
}
