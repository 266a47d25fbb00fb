/*
 * Compiles a 16 x 16 glyph sheet into 256 display lists, then prints printf-formatted text in
 * viewport pixels. Each print formats into the fixed text buffer, saves the GL state it touches,
 * sets up an orthographic projection with a top-left origin, calls one list per byte of text, and
 * then restores the state. The bold sets draw this text twice, one pixel apart. Colour goes
 * through shader program 0 when the shader manager has one, otherwise through glColor.
 */
#include "render/Font.h"

#include <cstdarg>
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include <SDL.h>

#include "platform/Registry.h"
#include "render/ShaderManager.h"
#include "render/ShaderProgram.h"
#include "render/TgaTexture.h"

namespace {
// What a print changes and puts back.
struct SavedState {
    GLboolean texture2D, depthTest, lighting, scissorTest, blend;
    GLint matrixMode;
    GLint viewport[4];
    GLint blendSource, blendDestination;

    void Save() {
        texture2D = glIsEnabled(GL_TEXTURE_2D);
        depthTest = glIsEnabled(GL_DEPTH_TEST);
        lighting = glIsEnabled(GL_LIGHTING);
        scissorTest = glIsEnabled(GL_SCISSOR_TEST);
        glGetIntegerv(GL_MATRIX_MODE, &matrixMode);
        glGetIntegerv(GL_VIEWPORT, viewport);
        blend = glIsEnabled(GL_BLEND);
        glGetIntegerv(GL_BLEND_SRC, &blendSource);
        glGetIntegerv(GL_BLEND_DST, &blendDestination);
    }

    // Undoes only what Draw switched: each capability is set back only in the direction Draw
    // changed it, and the matrix mode returns to what the caller had.
    void Restore() const {
        if (depthTest) glEnable(GL_DEPTH_TEST);
        if (!texture2D) glDisable(GL_TEXTURE_2D);
        if (!blend) glDisable(GL_BLEND);
        if (!scissorTest) glDisable(GL_SCISSOR_TEST);
        if (lighting) glEnable(GL_LIGHTING);
        glBlendFunc(static_cast<GLenum>(blendSource), static_cast<GLenum>(blendDestination));
        glMatrixMode(static_cast<GLenum>(matrixMode));
    }
};
}  // namespace

Font::~Font() {
    // A zero listBase means Build never compiled the glyphs, so no lists are deleted.
    if (listBase != 0) glDeleteLists(listBase, 256);
    if (image.textureId != 0) glDeleteTextures(1, &image.textureId);
}

bool Font::Build(const char* path) {
    if (!LoadTga(image, path)) {
        // Text is drawn everywhere; without its sheet the engine cannot go on.
        SDL_Quit();
        std::exit(1);
    }
    listBase = glGenLists(256);
    glBindTexture(GL_TEXTURE_2D, image.textureId);
    // Each cell is one sixteenth of the sheet; glyph g sits in column g % 16 and in row g / 16
    // from the top, so g = 17 gives u = 0.0625, top = 0.9375 and bottom = 0.875.
    const float d = 0.0625f;
    for (int g = 0; g < 256; ++g) {
        const float u = static_cast<float>(g % 16) * d;
        const float top = 1.0f - static_cast<float>(g / 16) * d;
        const float bottom = top - d;
        glNewList(listBase + static_cast<GLuint>(g), GL_COMPILE);
        glBegin(GL_QUADS);
        glTexCoord2f(u, bottom);
        glVertex2i(0, 16);
        glTexCoord2f(u + d, bottom);
        glVertex2i(16, 16);
        // The quad's top edge is kept just inside its cell, away from the row above.
        glTexCoord2f(u + d, top - 0.001f);
        glVertex2i(16, 0);
        glTexCoord2f(u, top - 0.001f);
        glVertex2i(0, 0);
        glEnd();
        // Each list leaves the modelview moved 12 pixels right, so consecutive glyphs on 16-pixel
        // quads advance by 12 and overlap by 4.
        glTranslated(12, 0, 0);
        glEndList();
    }
    // Program 0 colours the text in CallGlyphs; with no shader manager or no program,
    // fixed-function glColor is used instead.
    program = gShaderManager && gShaderManager->ProgramCount() > 0 ? gShaderManager->GetProgram(0)
                                                                   : nullptr;
    return true;
}

void Font::SetColor(float r, float g, float b, float a) {
    color[0] = r;
    color[1] = g;
    color[2] = b;
    color[3] = a;
}

// The text is formatted into the fixed buffer and cut to fit it.
#define HERON_FORMAT_TEXT(format)                                  \
    do {                                                           \
        if (!(format)) return true;                                \
        va_list arguments;                                         \
        va_start(arguments, format);                               \
        std::vsnprintf(text, sizeof text, format, arguments);      \
        va_end(arguments);                                         \
    } while (0)

bool Font::Print(int32_t x, int32_t y, int8_t characterSet, const char* format, ...) {
    // A null format returns true without drawing; longer text is cut to 151 characters plus the
    // terminator.
    HERON_FORMAT_TEXT(format);
    Draw({static_cast<float>(x), static_cast<float>(y), characterSet,
          {color[0], color[1], color[2], color[3]}, scaleX, scaleY, false});
    return true;
}

bool Font::PrintColored(int32_t x, int32_t y, int8_t characterSet, float r, float g, float b,
                        const char* format, ...) {
    HERON_FORMAT_TEXT(format);
    Draw({static_cast<float>(x), static_cast<float>(y), characterSet, {r, g, b, 1.0f}, scaleX,
          scaleY, false});
    return true;
}

bool Font::PrintAt(float x, float y, int8_t characterSet, const char* format, ...) {
    HERON_FORMAT_TEXT(format);
    // Only PrintAt sets the text position flag, which CallGlyphs uses to set the tpos uniform on
    // the bold pass.
    Draw({x, y, characterSet, {color[0], color[1], color[2], color[3]}, scaleX, scaleY, true});
    return true;
}

bool Font::PrintColoredScaled(int32_t x, int32_t y, int8_t characterSet, float r, float g, float b,
                              float a, float sx, float sy, const char* format, ...) {
    HERON_FORMAT_TEXT(format);
    Draw({static_cast<float>(x), static_cast<float>(y), characterSet, {r, g, b, a}, sx, sy, false});
    return true;
}

#undef HERON_FORMAT_TEXT

void Font::Draw(const Pass& pass) {
    // Sets above 3 are clamped to 3, the bold form of set 1.
    const int set = pass.characterSet > 3 ? 3 : pass.characterSet;
    SavedState saved;
    saved.Save();
    if (saved.depthTest) glDisable(GL_DEPTH_TEST);
    if (!saved.texture2D) glEnable(GL_TEXTURE_2D);
    if (!saved.blend) glEnable(GL_BLEND);
    if (!saved.scissorTest) glEnable(GL_SCISSOR_TEST);
    if (saved.lighting) glDisable(GL_LIGHTING);
    glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);

    glMatrixMode(GL_PROJECTION);
    glPushMatrix();
    glLoadIdentity();
    // Bottom and top are swapped so that y grows downwards from the viewport's top-left corner, in
    // pixels.
    glOrtho(0, saved.viewport[2], saved.viewport[3], 0, -1, 1);
    glMatrixMode(GL_MODELVIEW);
    glPushMatrix();
    glBindTexture(GL_TEXTURE_2D, image.textureId);

    // Sets 2 and 3 draw sets 0 and 1 twice, the second pass one pixel to the right, which thickens
    // the strokes.
    const bool bold = set >= 2;
    CallGlyphs(pass, pass.x, bold ? set - 2 : set, false);
    if (bold) CallGlyphs(pass, pass.x + 1.0f, set - 2, true);

    glBindTexture(GL_TEXTURE_2D, 0);
    glMatrixMode(GL_PROJECTION);
    glPopMatrix();
    glMatrixMode(GL_MODELVIEW);
    glPopMatrix();
    saved.Restore();
}

void Font::CallGlyphs(const Pass& pass, float x, int set, bool bold) {
    // Resetting the modelview makes the position absolute viewport pixels; the scale comes after
    // the translation, so it also scales the 12-pixel advance.
    glLoadIdentity();
    glTranslatef(x, pass.y, 0.0f);
    // glCallLists adds each byte to this base, so text starts at code 32: in set 0 'A' (65) calls
    // glyph 33, and in set 1 it calls glyph 161.
    glListBase(listBase - 32 + 128 * static_cast<GLuint>(set));
    glScalef(pass.sx, pass.sy, 1.0f);
    glActiveTextureARB(GL_TEXTURE0_ARB);
    if (program) {
        program->Use();
        if (bold && pass.setTextPosition)
            glUniform3fARB(glGetUniformLocationARB(program->GetHandle(), "tpos"), x, pass.y, 0.0f);
        glUniform4fARB(glGetUniformLocationARB(program->GetHandle(), "colors"), pass.color[0],
                       pass.color[1], pass.color[2], pass.color[3]);
    } else {
        glColor4fv(pass.color);
    }
    // Each byte of the formatted text, up to its terminator, is one list call.
    glCallLists(static_cast<GLsizei>(std::strlen(text)), GL_UNSIGNED_BYTE, text);
    ShaderProgram::Unuse();
}
