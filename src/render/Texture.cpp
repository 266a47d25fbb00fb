/*
 * Loads a picture with SDL_image, packs its pixels and uploads them as a repeating, linearly
 * filtered, mipmapped texture, then lists it with the global texture manager. Every draw call goes
 * through DrawQuad. DrawQuad places a textured quad in the 2D overlay and tints it through program
 * 0's colors uniform when that program existed at load time, or through the fixed-pipeline colour
 * otherwise.
 */
#include "render/Texture.h"

#include <GL/glu.h>
#include <SDL.h>
#include <SDL_image.h>

#include "formats/io/Console.h"
#include "platform/Registry.h"
#include "render/ShaderManager.h"
#include "render/ShaderProgram.h"
#include "render/SurfacePixels.h"
#include "render/TextureManager.h"

Texture::Texture(const std::string& path, float alphaValue) {
    Load(path);
    // Set after Load, so the given alpha is kept even when loading fails.
    alpha = alphaValue;
}

Texture::~Texture() {
    // Skipped when there is no global manager.
    if (gTextureManager) gTextureManager->Forget(this);
}

bool Texture::Load(const std::string& path) {
    Console::Info("Loading Texture: %s\n", path.c_str());
    SDL_Surface* surface = IMG_Load(path.c_str());
    if (!surface) {
        Console::Print(ConsoleLevel::Error, ConsoleStream::Out, "Failed to load the image: %s, Error: %s\n", path.c_str(),
                       SDL_GetError());
        return false;
    }
    // The name is taken only once the file has opened; Upload clears it again if packing fails.
    name = path;
    Upload(surface);
    // With no shader manager, or one that has no programs, the texture draws through the fixed
    // pipeline.
    program = gShaderManager && gShaderManager->ProgramCount() > 0 ? gShaderManager->GetProgram(0)
                                                                   : nullptr;
    return true;
}

void Texture::Upload(SDL_Surface* surface) {
    SurfacePixels packed;
    bool ok = packed.Pack(surface);
    // Upload owns the surface: it is freed here whether or not packing worked.
    SDL_FreeSurface(surface);
    if (!ok) {
        Console::Print(ConsoleLevel::Error, ConsoleStream::Out, "Failed to load the image: %s, Error: %s\n", name.c_str(),
                       SDL_GetError());
        name.clear();
        return;
    }
    glGenTextures(1, &textureId);
    glBindTexture(GL_TEXTURE_2D, textureId);
    glTexParameterf(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_REPEAT);
    glTexParameterf(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_REPEAT);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    width = static_cast<float>(packed.width);
    height = static_cast<float>(packed.height);
    const GLenum format = packed.withAlpha ? GL_RGBA : GL_RGB;
    // Packed rows have no padding, so an RGB row of odd width is not a multiple of four bytes. The
    // alignment is left at 1 afterwards.
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    gluBuild2DMipmaps(GL_TEXTURE_2D, static_cast<GLint>(format), packed.width, packed.height, format,
                      GL_UNSIGNED_BYTE, packed.bytes.data());
    // Registration happens only once a GL name exists, because the manager tells textures apart by
    // that name.
    if (gTextureManager) gTextureManager->Register(this);
}

void Texture::Bind(int unit) const {
    // unit counts from 0, so unit 1 selects GL_TEXTURE1; that unit stays active after the call.
    glActiveTextureARB(GL_TEXTURE0_ARB + unit);
    glEnable(GL_TEXTURE_2D);
    glBindTexture(GL_TEXTURE_2D, textureId);
    glTexEnvi(GL_TEXTURE_ENV, GL_TEXTURE_ENV_MODE, GL_MODULATE);
}

void Texture::Draw(float px, float py, float scale, float angle, float r, float g, float b,
                   float a) const {
    DrawQuad(px, py, TextureRegion(), scale, angle, r, g, b, a);
}

void Texture::DrawRegion(float px, float py, const TextureRegion& region, float scale, float angle,
                         float r, float g, float b, float a) const {
    DrawQuad(px, py, region, scale, angle, r, g, b, a);
}

void Texture::DrawAtPosition(float scale, float angle, float r, float g, float b, float a) const {
    DrawQuad(x, y, TextureRegion(), scale, angle, r, g, b, a);
}

void Texture::DrawWithAlpha(float px, float py, float scale, float angle, float r, float g,
                            float b) const {
    DrawQuad(px, py, TextureRegion(), scale, angle, r, g, b, alpha);
}

// The image's top-left corner lands on (px, py) of the 2D overlay; a rotated
// image turns about its own centre there.
void Texture::DrawQuad(float px, float py, const TextureRegion& region, float scale, float angle,
                       float r, float g, float b, float a) const {
    if (textureId == 0) return;  // nothing was loaded: nothing to draw
    // The region's fractions scale the full size: left 0.5 on a 256 by 128 image gives a quad 128
    // by 128.
    const float w = (region.right - region.left) * width;
    const float h = (region.top - region.bottom) * height;
    glPushMatrix();
    glBindTexture(GL_TEXTURE_2D, textureId);
    glTranslatef(px, py, 0.0f);
    if (scale != 1.0f) glScalef(scale, scale, 0.0f);
    if (angle != 0.0f) {
        // Moving to the centre, rotating and moving back makes the turn happen about the quad's
        // middle rather than its first corner.
        glTranslatef(w * 0.5f, h * 0.5f, 0.0f);
        glRotatef(angle, 0.0f, 0.0f, 1.0f);
        glTranslatef(-w * 0.5f, -h * 0.5f, 0.0f);
    }
    glActiveTextureARB(GL_TEXTURE0_ARB);
    if (program) {
        program->Use();
        glUniform4fARB(glGetUniformLocationARB(program->GetHandle(), "colors"), r, g, b, a);
    } else {
        glColor4f(r, g, b, a);
    }
    glBegin(GL_QUADS);
    // The image's top row was uploaded at t = 0, so t is flipped: region.top = 1 samples t = 0 at
    // the quad's first corner.
    glTexCoord2f(region.left, 1.0f - region.top);
    glVertex2f(0.0f, 0.0f);
    glTexCoord2f(region.right, 1.0f - region.top);
    glVertex2f(w, 0.0f);
    glTexCoord2f(region.right, 1.0f - region.bottom);
    glVertex2f(w, h);
    glTexCoord2f(region.left, 1.0f - region.bottom);
    glVertex2f(0.0f, h);
    glEnd();
    // Both paths finish with no program in use and the colour set to white, so the next
    // fixed-pipeline draw is not tinted.
    ShaderProgram::Unuse();
    glColor3f(1.0f, 1.0f, 1.0f);
    glPopMatrix();
}
