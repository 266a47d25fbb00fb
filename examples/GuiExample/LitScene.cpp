#include "LitScene.h"

#include <GL/glew.h>

namespace {
struct Cube {
    float x, z, size;
};
const Cube kCubes[] = {{-6.0f, -2.0f, 2.0f}, {0.0f, 3.0f, 1.5f}, {5.5f, -4.0f, 2.5f}, {-1.0f, -8.0f, 1.2f}};

const float kColours[][3] = {
    {0.85f, 0.45f, 0.2f}, {0.3f, 0.6f, 0.9f}, {0.45f, 0.8f, 0.35f}, {0.85f, 0.8f, 0.3f}};

// A cube from -1 to 1 with outward normals; each face lists its normal and
// two axes across it with u x v = n, so its corners run counter-clockwise.
void UnitCube() {
    static const float faces[6][3][3] = {
        {{0, 1, 0}, {0, 0, 1}, {1, 0, 0}},  {{0, -1, 0}, {1, 0, 0}, {0, 0, 1}},
        {{0, 0, 1}, {1, 0, 0}, {0, 1, 0}},  {{0, 0, -1}, {0, 1, 0}, {1, 0, 0}},
        {{1, 0, 0}, {0, 1, 0}, {0, 0, 1}},  {{-1, 0, 0}, {0, 0, 1}, {0, 1, 0}},
    };
    static const float corners[4][2] = {{-1, -1}, {1, -1}, {1, 1}, {-1, 1}};
    glBegin(GL_QUADS);
    for (const auto& face : faces) {
        const float* n = face[0];
        const float* u = face[1];
        const float* v = face[2];
        glNormal3fv(n);
        for (const auto& c : corners)
            glVertex3f(n[0] + c[0] * u[0] + c[1] * v[0], n[1] + c[0] * u[1] + c[1] * v[1],
                       n[2] + c[0] * u[2] + c[1] * v[2]);
    }
    glEnd();
}

// Flattens everything onto the plane y = 0 along rays from the light.
void MultShadowMatrix(const float light[4]) {
    const float plane[4] = {0.0f, 1.0f, 0.0f, 0.0f};
    const float dot = plane[0] * light[0] + plane[1] * light[1] + plane[2] * light[2] + plane[3] * light[3];
    float m[16];
    for (int column = 0; column < 4; ++column)
        for (int row = 0; row < 4; ++row)
            m[column * 4 + row] = (row == column ? dot : 0.0f) - light[row] * plane[column];
    glMultMatrixf(m);
}
}  // namespace

void LitScene::Draw(const float lightPosition[4]) {
    glPushAttrib(GL_ALL_ATTRIB_BITS);
    glDisable(GL_TEXTURE_2D);
    glDisable(GL_BLEND);
    glEnable(GL_DEPTH_TEST);
    glDepthFunc(GL_LEQUAL);
    glEnable(GL_CULL_FACE);
    glCullFace(GL_BACK);
    glEnable(GL_LIGHTING);
    glEnable(GL_LIGHT0);
    glEnable(GL_NORMALIZE);
    glEnable(GL_COLOR_MATERIAL);
    glColorMaterial(GL_FRONT, GL_AMBIENT_AND_DIFFUSE);
    glLightfv(GL_LIGHT0, GL_POSITION, lightPosition);
    const float ambient[4] = {0.25f, 0.25f, 0.3f, 1.0f};
    glLightfv(GL_LIGHT0, GL_AMBIENT, ambient);

    DrawFloor();
    glColor3fv(kColours[colourIndex]);
    DrawCubes();
    if (shadows) DrawShadows(lightPosition);
    glPopAttrib();
}

// The floor also marks its pixels in the stencil buffer: shadows land only there.
void LitScene::DrawFloor() const {
    glEnable(GL_STENCIL_TEST);
    glStencilFunc(GL_ALWAYS, 1, 0xFF);
    glStencilOp(GL_KEEP, GL_KEEP, GL_REPLACE);
    glColor3f(0.55f, 0.56f, 0.6f);
    glNormal3f(0.0f, 1.0f, 0.0f);
    // Small tiles, so that the per-vertex lighting shows the light's place.
    const float extent = 60.0f, step = 2.0f;
    glBegin(GL_QUADS);
    for (float x = -extent; x < extent; x += step)
        for (float z = -extent; z < extent; z += step) {
            glVertex3f(x, 0.0f, z);
            glVertex3f(x, 0.0f, z + step);
            glVertex3f(x + step, 0.0f, z + step);
            glVertex3f(x + step, 0.0f, z);
        }
    glEnd();
    glDisable(GL_STENCIL_TEST);
}

void LitScene::DrawCubes() const {
    for (const Cube& cube : kCubes) {
        glPushMatrix();
        glTranslatef(cube.x, cube.size, cube.z);
        glRotatef(angle + cube.x * 10.0f, 0.0f, 1.0f, 0.0f);
        glScalef(cube.size, cube.size, cube.size);
        UnitCube();
        glPopMatrix();
    }
}

// Each floor pixel is darkened once however many cubes cover it: the
// stencil mark is cleared as the shadow is blended in.
void LitScene::DrawShadows(const float lightPosition[4]) const {
    glDisable(GL_LIGHTING);
    glDisable(GL_CULL_FACE);
    glEnable(GL_BLEND);
    glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
    glEnable(GL_POLYGON_OFFSET_FILL);
    glPolygonOffset(-1.0f, -1.0f);
    glEnable(GL_STENCIL_TEST);
    glStencilFunc(GL_EQUAL, 1, 0xFF);
    glStencilOp(GL_KEEP, GL_KEEP, GL_ZERO);
    glColor4f(0.0f, 0.0f, 0.0f, 0.5f);
    glPushMatrix();
    MultShadowMatrix(lightPosition);
    DrawCubes();
    glPopMatrix();
}
