/*
 * Checks GraphicsCore through the global gGraphicsCore the test environment set up at 1024 x 768:
 * the window and default GL state, the shadow map texture, and the 2D overlay's pixel mapping and
 * matrix stack depth. It also covers zero-height perspective, the wireframe values, the caption
 * and extension string, and an ortho-only Init. State is read back with glGet calls and ReadPixel.
 * Tests that change shared settings put them back for later tests: perspective is set to 1024 x
 * 768 again.
 */
#include <GL/glew.h>
#include <SDL.h>
#include <gtest/gtest.h>

#include "GlTestEnvironment.h"
#include "engine/Engine.h"
#include "platform/GraphicsCore.h"
#include "platform/Registry.h"

namespace {
GLint GetInt(GLenum name) {
    // Zero is kept if glGetIntegerv writes nothing.
    GLint value = 0;
    glGetIntegerv(name, &value);
    return value;
}
}  // namespace

TEST(GraphicsCore, InitOpensTheRequestedWindowAndDefaultState) {
    GraphicsCore& core = *gGraphicsCore;
    EXPECT_TRUE(core.perspectiveMode);
    EXPECT_EQ(SDL_GetVideoSurface()->w, 1024);
    EXPECT_EQ(SDL_GetVideoSurface()->h, 768);
    EXPECT_GE(GetInt(GL_STENCIL_BITS), 4);
    EXPECT_GE(GetInt(GL_DEPTH_BITS), 16);
    // After Init the depth function is GL_ALWAYS with depth testing on.
    EXPECT_EQ(GetInt(GL_DEPTH_FUNC), GL_ALWAYS);
    EXPECT_TRUE(glIsEnabled(GL_DEPTH_TEST));
    EXPECT_FALSE(glIsEnabled(GL_LIGHTING));
    GLint viewport[4];
    glGetIntegerv(GL_VIEWPORT, viewport);
    EXPECT_EQ(viewport[2], 1024);
    EXPECT_EQ(viewport[3], 768);

    // The capability flags must agree with what GLEW reports for the same extensions.
    EXPECT_EQ(core.HasTwoSidedStencil(), glewIsSupported("GL_EXT_stencil_two_side") == GL_TRUE);
    EXPECT_EQ(core.HasAnisotropicFiltering(),
              glewIsSupported("GL_EXT_texture_filter_anisotropic") == GL_TRUE);
    EXPECT_TRUE(core.HasTwoSidedStencil()) << "llvmpipe offers GL_EXT_stencil_two_side";
}

TEST(GraphicsCore, CreatesTheShadowMapDepthTexture) {
    GLuint texture = gGraphicsCore->GetShadowMapTexture();
    ASSERT_TRUE(glIsTexture(texture));
    glBindTexture(GL_TEXTURE_2D, texture);
    GLint width = 0, height = 0, format = 0;
    glGetTexLevelParameteriv(GL_TEXTURE_2D, 0, GL_TEXTURE_WIDTH, &width);
    glGetTexLevelParameteriv(GL_TEXTURE_2D, 0, GL_TEXTURE_HEIGHT, &height);
    glGetTexLevelParameteriv(GL_TEXTURE_2D, 0, GL_TEXTURE_INTERNAL_FORMAT, &format);
    // The shadow map is 512 x 512, and any depth internal format the driver picks is accepted.
    EXPECT_EQ(width, 512);
    EXPECT_EQ(height, 512);
    EXPECT_TRUE(format == GL_DEPTH_COMPONENT || format == GL_DEPTH_COMPONENT16 ||
                format == GL_DEPTH_COMPONENT24 || format == GL_DEPTH_COMPONENT32)
        << format;
}

TEST(GraphicsCore, TwoDimensionalStateMapsPixelsFromTheTopLeft) {
    gGraphicsCore->Begin2D();
    glDisable(GL_TEXTURE_2D);
    glClearColor(0, 0, 0, 0);
    glClear(GL_COLOR_BUFFER_BIT);
    glColor3f(1, 0, 0);
    // In 2D mode one unit is one pixel, so this 1 x 1 quad fills only pixel (10, 20).
    glBegin(GL_QUADS);  // covers pixel (10, 20) only
    glVertex2f(10, 20);
    glVertex2f(11, 20);
    glVertex2f(11, 21);
    glVertex2f(10, 21);
    glEnd();
    gGraphicsCore->End2D();
    // ReadPixel counts rows from the top, the same as the 2D mode.
    EXPECT_EQ(ReadPixel(10, 20).r, 255);
    EXPECT_EQ(ReadPixel(11, 20).r, 0);
    EXPECT_EQ(ReadPixel(10, 21).r, 0);
    // Row 768 - 1 - 20 = 747 is where the quad would land if y were flipped; it stays black.
    EXPECT_EQ(ReadPixel(10, 768 - 1 - 20).r, 0);
    // After End2D the depth function reads GL_LEQUAL, not the GL_ALWAYS seen after Init.
    EXPECT_EQ(GetInt(GL_DEPTH_FUNC), GL_LEQUAL);
}

TEST(GraphicsCore, RepeatedBegin2DDoesNotGrowTheMatrixStacks) {
    GLint projection = GetInt(GL_PROJECTION_STACK_DEPTH);
    GLint modelview = GetInt(GL_MODELVIEW_STACK_DEPTH);
    for (int i = 0; i < 100; ++i) gGraphicsCore->Begin2D();
    // However many Begin2D calls follow one another, each stack grows by exactly one.
    EXPECT_EQ(GetInt(GL_PROJECTION_STACK_DEPTH), projection + 1);
    EXPECT_EQ(GetInt(GL_MODELVIEW_STACK_DEPTH), modelview + 1);
    EXPECT_EQ(glGetError(), static_cast<GLenum>(GL_NO_ERROR));
    gGraphicsCore->End2D();
    // A single End2D brings both stacks back to their starting depth.
    EXPECT_EQ(GetInt(GL_PROJECTION_STACK_DEPTH), projection);
    EXPECT_EQ(GetInt(GL_MODELVIEW_STACK_DEPTH), modelview);
}

TEST(GraphicsCore, ZeroHeightPerspectiveUsesHeightOne) {
    // A height of 0 is taken as 1: the viewport height becomes 1 and the aspect becomes 1024 / 1.
    gGraphicsCore->SetupPerspective(1024, 0);
    GLint viewport[4];
    glGetIntegerv(GL_VIEWPORT, viewport);
    EXPECT_EQ(viewport[3], 1);
    GLfloat projection[16];
    glGetFloatv(GL_PROJECTION_MATRIX, projection);
    // m0 = f / aspect and m5 = f for gluPerspective: aspect 1024 / 1.
    EXPECT_NEAR(projection[5] / projection[0], 1024.0f, 0.01f);
    // Restores the normal perspective for later tests.
    gGraphicsCore->SetupPerspective(1024, 768);
}

TEST(GraphicsCore, OnlyOneSelectsWireframe) {
    struct Case {
        uint8_t value;
        GLint mode;
    } cases[] = {{1, GL_LINE}, {2, GL_FILL}, {0, GL_FILL}};
    for (const Case& c : cases) {
        gGraphicsCore->SetWireframe(c.value);
        EXPECT_EQ(gGraphicsCore->wireframe, c.value);
        GLint modes[2];
        glGetIntegerv(GL_POLYGON_MODE, modes);
        EXPECT_EQ(modes[0], c.mode) << int(c.value);
    }
}

TEST(GraphicsCore, CaptionAndExtensions) {
    // The "%s" must pass through to SDL's caption unchanged.
    gGraphicsCore->SetCaption("Heron test %s");
    char* title = nullptr;
    char* icon = nullptr;
    SDL_WM_GetCaption(&title, &icon);
    EXPECT_STREQ(title, "Heron test %s");
    EXPECT_EQ(gGraphicsCore->GetCaption(), "Heron test %s");

    // QueryExtensions fills the string that GetExtensions returns.
    gGraphicsCore->QueryExtensions();
    ASSERT_NE(gGraphicsCore->GetExtensions(), nullptr);
    EXPECT_NE(std::string(gGraphicsCore->GetExtensions()).find("GL_EXT_stencil_two_side"),
              std::string::npos);
    EXPECT_FALSE(glIsEnabled(GL_SCISSOR_TEST));
}

TEST(GraphicsCore, OrthoOnlyInitStaysInTheTwoDimensionalState) {
    GLint before = GetInt(GL_PROJECTION_STACK_DEPTH);
    // The final true makes Init ortho-only: perspective mode is off and the 2D state stays on.
    gGraphicsCore->Init(1024, 768, 24, false, true);
    EXPECT_FALSE(gGraphicsCore->perspectiveMode);
    EXPECT_EQ(GetInt(GL_PROJECTION_STACK_DEPTH), before + 1);
    GLfloat projection[16];
    glGetFloatv(GL_PROJECTION_MATRIX, projection);
    // An ortho projection over 1024 x 768 gives m0 = 2 / 1024; the negative m5 = -2 / 768 makes y
    // grow downward.
    EXPECT_FLOAT_EQ(projection[0], 2.0f / 1024.0f);
    EXPECT_FLOAT_EQ(projection[5], -2.0f / 768.0f);
    // The engine frame keeps the overlay state in a 2D-only window.
    GlTestEnvironment::GetEngine()->UpdateFrame();
    GlTestEnvironment::GetEngine()->UpdateFrame();
    // Two engine frames leave the projection stack at the same depth it had after Init.
    EXPECT_EQ(GetInt(GL_PROJECTION_STACK_DEPTH), before + 1);
}
