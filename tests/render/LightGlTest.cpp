/*
 * Tests Light against GL light 0 and the game-object manager. Enable sends the position and
 * colours to light 0 and turns lighting on, and Disable turns both off. SetPosition passes through
 * the current modelview and marks the light as moved. The view and projection matrices must come
 * out the same whatever matrix state the caller left. The fixture starts each test with an
 * identity modelview and switches lighting off afterwards.
 */
#include "render/Light.h"

#include <GL/glew.h>
#include <gtest/gtest.h>

#include <cmath>
#include <functional>

#include "platform/Registry.h"
#include "scene/math/Angles.h"
#include "scene/gl/GameObjectManager.h"

namespace {

// Values a default-constructed Light must send to GL; the diffuse alpha is 0 while the other
// colours have 1.
const float kDefaultPosition[4] = {0, 190, 0, 1};
const float kDefaultDiffuse[4] = {0.8f, 0.8f, 0.8f, 0.0f};
const float kDefaultAmbient[4] = {0.8f, 0.8f, 0.8f, 1.0f};
const float kDefaultSpecular[4] = {0.6f, 0.6f, 0.6f, 1.0f};

void ExpectFour(const float* actual, const float* expected, float tolerance) {
    for (int i = 0; i < 4; ++i) EXPECT_NEAR(actual[i], expected[i], tolerance) << "component " << i;
}

void ExpectGlLight(GLenum parameter, const float* expected) {
    // Starting at -9 makes a query that writes nothing fail the comparison.
    GLfloat value[4] = {-9, -9, -9, -9};
    glGetLightfv(GL_LIGHT0, parameter, value);
    ExpectFour(value, expected, 1e-5f);
}

GLint GetInt(GLenum name) {
    GLint value = 0;
    glGetIntegerv(name, &value);
    return value;
}

class LightTest : public ::testing::Test {
protected:
    void SetUp() override {
        glMatrixMode(GL_MODELVIEW);
        glLoadIdentity();
    }
    void TearDown() override {
        glMatrixMode(GL_MODELVIEW);
        glLoadIdentity();
        glDisable(GL_LIGHTING);
        glDisable(GL_LIGHT0);
    }
};

}  // namespace

TEST_F(LightTest, EnableSendsEveryParameterToLightZeroAndDisableSwitchesLightingOff) {
    const float position[4] = {1, 2, 3, 1};
    const float diffuse[4] = {0.1f, 0.2f, 0.3f, 0.4f};
    const float ambient[4] = {0.5f, 0.6f, 0.7f, 0.8f};
    const float specular[4] = {0.9f, 1.0f, 0.25f, 0.75f};
    struct Case {
        const char* name;
        // The factory lets each case build its own Light inside the loop; it is deleted at the end
        // of the iteration.
        std::function<Light*()> make;
        const float *position, *diffuse, *ambient, *specular;
    } cases[] = {
        {"defaults", [] { return new Light; }, kDefaultPosition, kDefaultDiffuse, kDefaultAmbient,
         kDefaultSpecular},
        {"given", [&] { return new Light(position, diffuse, ambient, specular); }, position, diffuse,
         ambient, specular},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Light* light = c.make();
        EXPECT_FALSE(light->IsEnabled());
        light->Enable();
        EXPECT_TRUE(light->IsEnabled());
        EXPECT_TRUE(glIsEnabled(GL_LIGHTING));
        EXPECT_TRUE(glIsEnabled(GL_LIGHT0));
        ExpectGlLight(GL_POSITION, c.position);
        ExpectGlLight(GL_DIFFUSE, c.diffuse);
        ExpectGlLight(GL_AMBIENT, c.ambient);
        ExpectGlLight(GL_SPECULAR, c.specular);

        light->Disable();
        EXPECT_FALSE(light->IsEnabled());
        EXPECT_FALSE(glIsEnabled(GL_LIGHTING));
        EXPECT_FALSE(glIsEnabled(GL_LIGHT0));
        delete light;
    }
}

// GL keeps a light position in eye coordinates: it goes through the current
// modelview matrix, where a directional light (w = 0) ignores translation.
TEST_F(LightTest, SetPositionMovesGlLightThroughTheModelview) {
    struct Case {
        const char* name;
        std::function<void()> modelview;
        float position[4];
        float inGl[4];
    } cases[] = {
        {"identity", [] {}, {400, 250, 5, 0}, {400, 250, 5, 0}},
        {"translated point", [] { glTranslatef(10, -5, 2); }, {1, 2, 3, 1}, {11, -3, 5, 1}},
        {"translated direction", [] { glTranslatef(10, -5, 2); }, {1, 2, 3, 0}, {1, 2, 3, 0}},
        {"rotated direction", [] { glRotatef(90, 0, 1, 0); }, {1, 0, 0, 0}, {0, 0, -1, 0}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Light light;
        light.Enable();
        glLoadIdentity();
        // The modelview is set before SetPosition, because GL transforms the position when it is
        // sent. Translating (1, 2, 3, 1) by (10, -5, 2) gives (11, -3, 5, 1). A 90 degree turn
        // about y takes +x to -z.
        c.modelview();
        // Clearing the flag shows that SetPosition itself set it.
        gGameObjectManager->SetLightMoved(false);

        light.SetPosition(c.position[0], c.position[1], c.position[2], c.position[3]);
        ExpectGlLight(GL_POSITION, c.inGl);
        // GetPosition returns the position as given, not the eye-space one that GL stores.
        ExpectFour(light.GetPosition(), c.position, 0);
        EXPECT_TRUE(gGameObjectManager->LightMoved()) << "shadow volumes must be rebuilt";
        // Moving keeps the colours and the enabled flag.
        EXPECT_TRUE(light.IsEnabled());
        ExpectFour(light.GetDiffuse(), kDefaultDiffuse, 0);
        ExpectFour(light.GetAmbient(), kDefaultAmbient, 0);
        ExpectFour(light.GetSpecular(), kDefaultSpecular, 0);
    }
}

// The view looks from the light's (x, y, z) at the world origin; the
// projection is a 45 degree, aspect 1 frustum from depth 1 to 500.
TEST_F(LightTest, MatricesSeeTheOriginFromTheLight) {
    // t is tan 22.5°, half the 45 degree field of view. At depth 10 the frustum's edge is 10t, so
    // a point there maps to x = 1 and y = -1.
    const float t = std::tan(DegreesToRadians(22.5f));
    struct Probe {
        float eye[3];  // a point in the light's eye space
        float ndc[3];
    } probes[] = {
        {{0, 0, -1}, {0, 0, -1}},
        {{0, 0, -500}, {0, 0, 1}},
        // Depth 10 of 1..500: (500 + 1 - 2 * 500 * 1 / 10) / (500 - 1).
        {{10 * t, -10 * t, -10}, {1, -1, 401.0f / 499.0f}},
    };
    Light light;
    // Covers a light with w = 0 and one with w = 1; the view uses only x, y and z in both.
    for (const auto& p : {Vector4(400, 250, 5, 0), Vector4(-30, 80, 120, 1)}) {
        light.SetPosition(p.x, p.y, p.z, p.w);
        const Matrix4 view = light.GetViewMatrix();
        const Vector4 eye = view * Vector4(p.x, p.y, p.z, 1);
        // The light's own position maps to the view origin.
        EXPECT_NEAR(std::hypot(eye.x, eye.y, eye.z), 0, 1e-3f);
        const Vector4 origin = view * Vector4(0, 0, 0, 1);
        const float distance = std::sqrt(p.x * p.x + p.y * p.y + p.z * p.z);
        EXPECT_NEAR(origin.x, 0, 1e-3f);
        EXPECT_NEAR(origin.y, 0, 1e-3f);
        // The world origin lies straight ahead along -z, at the light's distance; for (-30, 80,
        // 120) that is √21700 ≈ 147.3.
        EXPECT_NEAR(origin.z, -distance, 1e-3f);
        // +y stays up: the point above the origin is above the view centre.
        EXPECT_GT((view * Vector4(0, 1, 0, 1)).y, 0);

        const Matrix4 projection = light.GetProjectionMatrix();
        for (const Probe& probe : probes) {
            // Dividing clip coordinates by w gives normalised device coordinates; depths 1 and 500
            // map to -1 and 1.
            const Vector4 clip = projection * Vector4(probe.eye[0], probe.eye[1], probe.eye[2], 1);
            EXPECT_NEAR(clip.x / clip.w, probe.ndc[0], 1e-4f);
            EXPECT_NEAR(clip.y / clip.w, probe.ndc[1], 1e-4f);
            EXPECT_NEAR(clip.z / clip.w, probe.ndc[2], 1e-4f);
        }
    }
}

// The matrices are built on the modelview stack whatever the caller left
// selected or loaded, and the GL matrix state comes back unchanged.
TEST_F(LightTest, MatricesIgnoreTheCallersMatrixState) {
    // Built under the fixture's clean identity modelview, as the baseline for comparison.
    Light reference;
    reference.SetPosition(20, 40, 60, 1);

    // Leaves a translated modelview, the projection mode selected and an extra projection entry
    // pushed, all of which the light must not let leak into its matrices.
    glTranslatef(5, 6, 7);
    glMatrixMode(GL_PROJECTION);
    glPushMatrix();
    const GLint projectionDepth = GetInt(GL_PROJECTION_STACK_DEPTH);
    const GLint modelviewDepth = GetInt(GL_MODELVIEW_STACK_DEPTH);
    GLfloat projectionBefore[16];
    glGetFloatv(GL_PROJECTION_MATRIX, projectionBefore);

    Light light;
    light.SetPosition(20, 40, 60, 1);
    // Mode, both stack depths and the projection matrix must all be as they were before
    // SetPosition.
    EXPECT_EQ(GetInt(GL_MATRIX_MODE), GL_PROJECTION);
    EXPECT_EQ(GetInt(GL_PROJECTION_STACK_DEPTH), projectionDepth);
    EXPECT_EQ(GetInt(GL_MODELVIEW_STACK_DEPTH), modelviewDepth);
    GLfloat projectionAfter[16];
    glGetFloatv(GL_PROJECTION_MATRIX, projectionAfter);
    for (int i = 0; i < 16; ++i) EXPECT_EQ(projectionAfter[i], projectionBefore[i]) << i;
    glPopMatrix();
    glMatrixMode(GL_MODELVIEW);

    // Equal matrices show that the translation and the selected mode had no effect on the result.
    EXPECT_TRUE(light.GetViewMatrix() == reference.GetViewMatrix());
    EXPECT_TRUE(light.GetProjectionMatrix() == reference.GetProjectionMatrix());
}
