/*
 * Checks that the light manager numbers its lights from 1. It also checks that a number naming no
 * light (0 or past the count) gives a null light, the fallback position (0, 100, 0) and default
 * matrices. EnableLight and DisableLight must touch only lights that exist. Every light drives the
 * one GL light, GL_LIGHT0, and the global GL_LIGHTING switch, while each Light keeps its own
 * enabled flag. The fixture resets the modelview matrix before setting positions, and TearDown
 * switches GL lighting off so no state carries into other tests.
 */
#include "render/LightManager.h"

#include <GL/glew.h>
#include <gtest/gtest.h>

#include "render/Light.h"

namespace {

void ExpectPosition(Vector3 actual, float x, float y, float z) {
    EXPECT_EQ(actual.x, x);
    EXPECT_EQ(actual.y, y);
    EXPECT_EQ(actual.z, z);
}

float GlLightX() {
    GLfloat position[4] = {};
    glGetLightfv(GL_LIGHT0, GL_POSITION, position);
    return position[0];
}

class LightManagerTest : public ::testing::Test {
protected:
    void SetUp() override {
        // GL stores a light position transformed by the modelview matrix current when it is set.
        // An identity matrix here lets GlLightX read back the raw x, for example -4 for the second
        // light.
        glMatrixMode(GL_MODELVIEW);
        glLoadIdentity();
        first->SetPosition(1, 2, 3, 1);
        second->SetPosition(-4, 5, -6, 0);
    }
    // Lighting is shared GL state for the whole test program, so it is turned off after each test
    // whatever the test left enabled.
    void TearDown() override {
        glDisable(GL_LIGHTING);
        glDisable(GL_LIGHT0);
    }

    LightManager manager;
    Light* first = new Light;
    Light* second = new Light;
};

}  // namespace

TEST_F(LightManagerTest, NumbersCountFromOneWithAFallbackPosition) {
    // Before any Add there is no light 1, so even the first valid-looking number gets the fallback
    // position.
    ExpectPosition(manager.GetLightPosition(1), 0, 100, 0);
    manager.Add(first);
    manager.Add(second);
    EXPECT_EQ(manager.GetCount(), 2u);

    EXPECT_EQ(manager.GetLight(1), first);
    EXPECT_EQ(manager.GetLight(2), second);
    ExpectPosition(manager.GetLightPosition(1), 1, 2, 3);
    ExpectPosition(manager.GetLightPosition(2), -4, 5, -6);
    EXPECT_TRUE(manager.GetLightViewMatrix(2) == second->GetViewMatrix());
    EXPECT_TRUE(manager.GetLightProjectionMatrix(1) == first->GetProjectionMatrix());

    // 0 and numbers past the count name no light.
    for (uint32_t missing : {0u, 3u, 100u}) {
        // Labels a failure with the number being tried, since the same checks run for 0, 3 and
        // 100.
        SCOPED_TRACE(missing);
        EXPECT_EQ(manager.GetLight(missing), nullptr);
        ExpectPosition(manager.GetLightPosition(missing), 0, 100, 0);
        EXPECT_TRUE(manager.GetLightViewMatrix(missing) == Matrix4());
        EXPECT_TRUE(manager.GetLightProjectionMatrix(missing) == Matrix4());
    }
}

TEST_F(LightManagerTest, EnableAndDisableReachOnlyExistingLights) {
    manager.Add(first);
    manager.Add(second);

    manager.EnableLight(2);
    EXPECT_TRUE(second->IsEnabled());
    EXPECT_FALSE(first->IsEnabled());
    // Enabling light 2 also switches on GL_LIGHT0 and loads that light's position into it, so the
    // GL x reads -4.
    EXPECT_TRUE(glIsEnabled(GL_LIGHT0));
    EXPECT_EQ(GlLightX(), -4);

    // Numbers 0 and 3 name no light: enabling or disabling them must leave GL lighting on and the
    // loaded position of light 2 unchanged.
    for (uint32_t missing : {0u, 3u}) {
        manager.EnableLight(missing);
        manager.DisableLight(missing);
    }
    EXPECT_TRUE(glIsEnabled(GL_LIGHTING));
    EXPECT_EQ(GlLightX(), -4);

    manager.EnableLight(1);
    EXPECT_EQ(GlLightX(), 1) << "every light drives GL_LIGHT0";
    // Disabling light 1 turns the global GL_LIGHTING off even though light 2's own flag is still
    // set.
    manager.DisableLight(1);
    EXPECT_FALSE(first->IsEnabled());
    EXPECT_FALSE(glIsEnabled(GL_LIGHTING));
    EXPECT_TRUE(second->IsEnabled()) << "GL state is shared, the flags are not";
}
