/*
 * Keeps frame timing from SDL's millisecond clock and turns it into a frame rate shown in the
 * window caption. It also forwards texture loads to free loader functions and draws debug shapes
 * in immediate-mode GL, with texturing switched off.
 */
#include "engine/Utils.h"

#include <cstdio>
#include <string>

#include <GL/glew.h>
#include <SDL.h>

#include "platform/GraphicsCore.h"
#include "platform/Registry.h"
#include "render/ImageTextures.h"

void Utils::UpdateFps() {
    // Milliseconds to seconds; the first call's interval runs from SDL's start, since
    // lastFrameTime starts at 0.
    float now = SDL_GetTicks() * 0.001f;
    frameInterval = now - lastFrameTime;
    lastFrameTime = now;
    frameCount += 1.0f;
    // The rate is the frame count of a window a little over one second long,
    // not divided by the window's length.
    if (now - lastReportTime > 1.0f) {
        lastReportTime = now;
        fps = static_cast<int32_t>(frameCount);
        std::snprintf(fpsText, sizeof fpsText, " Current FPS: %d", fps);
        // Without a graphics core the caption is only the frame-rate text.
        std::string caption = gGraphicsCore ? gGraphicsCore->GetCaption() : std::string();
        caption += fpsText;
        SDL_WM_SetCaption(caption.c_str(), nullptr);
        frameCount = 0.0f;
    }
}

uint32_t Utils::LoadTexture(const char* path) {
    return LoadTextureFile(path);
}

uint32_t Utils::LoadSdlBmpTexture(const char* path) {
    return ::LoadSdlBmpTexture(path);
}

void Utils::DrawCube(float x, float y, float z) {
    glDisable(GL_TEXTURE_2D);
    glTranslatef(x, y, z);
    glBegin(GL_QUADS);
    glColor3f(0.0f, 1.0f, 0.0f);  // top
    glVertex3f(1, 1, -1); glVertex3f(-1, 1, -1); glVertex3f(-1, 1, 1); glVertex3f(1, 1, 1);
    glColor3f(1.0f, 0.5f, 0.0f);  // bottom
    glVertex3f(1, -1, 1); glVertex3f(-1, -1, 1); glVertex3f(-1, -1, -1); glVertex3f(1, -1, -1);
    glColor3f(1.0f, 0.0f, 0.0f);  // front
    glVertex3f(1, 1, 1); glVertex3f(-1, 1, 1); glVertex3f(-1, -1, 1); glVertex3f(1, -1, 1);
    glColor3f(1.0f, 1.0f, 0.0f);  // back
    glVertex3f(1, -1, -1); glVertex3f(-1, -1, -1); glVertex3f(-1, 1, -1); glVertex3f(1, 1, -1);
    glColor3f(0.0f, 0.0f, 1.0f);  // left
    glVertex3f(-1, 1, 1); glVertex3f(-1, 1, -1); glVertex3f(-1, -1, -1); glVertex3f(-1, -1, 1);
    glColor3f(1.0f, 0.0f, 1.0f);  // right
    glVertex3f(1, 1, -1); glVertex3f(1, 1, 1); glVertex3f(1, -1, 1); glVertex3f(1, -1, -1);
    glEnd();
    // Undoes the translation instead of using push and pop, then leaves the colour white.
    glTranslatef(-x, -y, -z);
    glColor3f(1.0f, 1.0f, 1.0f);
}

// 61 lines each way at unit spacing across -30..30 on the plane y = 0 around (x, y, z); push and
// pop restore the matrix, but the grey colour stays.
void Utils::DrawGrid(float x, float y, float z) {
    glDisable(GL_TEXTURE_2D);
    glPushMatrix();
    glTranslatef(x, y, z);
    glColor3f(0.5f, 0.5f, 0.5f);
    glBegin(GL_LINES);
    for (int i = -30; i <= 30; ++i) {
        float f = static_cast<float>(i);
        glVertex3f(f, 0.0f, -30.0f);
        glVertex3f(f, 0.0f, 30.0f);
        glVertex3f(30.0f, 0.0f, f);
        glVertex3f(-30.0f, 0.0f, f);
    }
    glEnd();
    glPopMatrix();
}

// A 2 x 2 square in the plane one unit in front of (x, y, z) along z; the green colour stays set
// afterwards.
void Utils::DrawQuad(float x, float y, float z) {
    glDisable(GL_TEXTURE_2D);
    glTranslatef(x, y, z);
    glBegin(GL_QUADS);
    glColor3f(0.3f, 1.0f, 0.2f);
    glVertex3f(1, 1, 1);
    glVertex3f(-1, 1, 1);
    glVertex3f(-1, -1, 1);
    glVertex3f(1, -1, 1);
    glEnd();
    glTranslatef(-x, -y, -z);
}

// Ten units along each axis from the current origin: red x, green y, blue z.
void Utils::DrawAxes() {
    glDisable(GL_TEXTURE_2D);
    glBegin(GL_LINES);
    glColor3f(1.0f, 0.0f, 0.0f);
    glVertex3f(0, 0, 0);
    glVertex3f(10, 0, 0);
    glColor3f(0.0f, 1.0f, 0.0f);
    glVertex3f(0, 0, 0);
    glVertex3f(0, 10, 0);
    glColor3f(0.0f, 0.0f, 1.0f);
    glVertex3f(0, 0, 0);
    glVertex3f(0, 0, 10);
    glEnd();
}
