#include "render/Texture.h"

#include <cstdint>
#include <cstdio>
#include <cstring>
#include <vector>

#include <GL/glu.h>
#include <SDL.h>
#include <SDL_image.h>

#include "engine/Registry.h"
#include "render/ShaderManager.h"
#include "render/ShaderProgram.h"
#include "render/TextureManager.h"

namespace {
// SDL_image hands out surfaces in whatever layout the file had: palettes,
// BGR order, rows padded to four bytes. GL gets tightly packed R, G, B(, A).
SDL_Surface* ToPackedBytes(SDL_Surface* surface, bool withAlpha) {
#if SDL_BYTEORDER == SDL_LIL_ENDIAN
    const Uint32 r = 0x000000FF, g = 0x0000FF00, b = 0x00FF0000, a = 0xFF000000;
#else
    const Uint32 r = withAlpha ? 0xFF000000 : 0x00FF0000, g = withAlpha ? 0x00FF0000 : 0x0000FF00,
                 b = withAlpha ? 0x0000FF00 : 0x000000FF, a = 0x000000FF;
#endif
    SDL_Surface* packed = SDL_CreateRGBSurface(SDL_SWSURFACE, surface->w, surface->h,
                                               withAlpha ? 32 : 24, r, g, b, withAlpha ? a : 0);
    if (!packed) return nullptr;
    // Copy alpha as it is instead of blending the image onto nothing.
    SDL_SetAlpha(surface, 0, 255);
    SDL_BlitSurface(surface, nullptr, packed, nullptr);
    return packed;
}
}  // namespace

Texture::Texture(const std::string& path, float alphaValue) {
    Load(path);
    alpha = alphaValue;
}

Texture::~Texture() {
    if (gTextureManager) gTextureManager->Forget(this);
}

bool Texture::Load(const std::string& path) {
    std::printf("Loading Texture: %s\n", path.c_str());
    SDL_Surface* surface = IMG_Load(path.c_str());
    if (!surface) {
        std::printf("Failed to load the image: %s, Error: %s\n", path.c_str(), SDL_GetError());
        return false;
    }
    name = path;
    Upload(surface);
    program = gShaderManager && gShaderManager->ProgramCount() > 0 ? gShaderManager->GetProgram(0)
                                                                   : nullptr;
    return true;
}

void Texture::Upload(SDL_Surface* surface) {
    const bool withAlpha = surface->format->Amask != 0;
    SDL_Surface* packed = ToPackedBytes(surface, withAlpha);
    SDL_FreeSurface(surface);
    if (!packed) {
        std::printf("Failed to load the image: %s, Error: %s\n", name.c_str(), SDL_GetError());
        name.clear();
        return;
    }
    glGenTextures(1, &textureId);
    glBindTexture(GL_TEXTURE_2D, textureId);
    glTexParameterf(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_REPEAT);
    glTexParameterf(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_REPEAT);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    width = static_cast<float>(packed->w);
    height = static_cast<float>(packed->h);

    const GLenum format = withAlpha ? GL_RGBA : GL_RGB;
    const size_t rowBytes = static_cast<size_t>(packed->w) * (withAlpha ? 4 : 3);
    std::vector<uint8_t> pixels(rowBytes * static_cast<size_t>(packed->h));
    SDL_LockSurface(packed);
    // SDL pads rows to four bytes; GL gets them without the padding.
    for (int row = 0; row < packed->h; ++row)
        std::memcpy(pixels.data() + rowBytes * static_cast<size_t>(row),
                    static_cast<const uint8_t*>(packed->pixels) + packed->pitch * row, rowBytes);
    SDL_UnlockSurface(packed);
    SDL_FreeSurface(packed);
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    gluBuild2DMipmaps(GL_TEXTURE_2D, static_cast<GLint>(format), static_cast<GLint>(width),
                      static_cast<GLint>(height), format, GL_UNSIGNED_BYTE, pixels.data());
    if (gTextureManager) gTextureManager->Register(this);
}

void Texture::Bind(int unit) const {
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
    const float w = (region.right - region.left) * width;
    const float h = (region.top - region.bottom) * height;
    glPushMatrix();
    glBindTexture(GL_TEXTURE_2D, textureId);
    glTranslatef(px, py, 0.0f);
    if (scale != 1.0f) glScalef(scale, scale, 0.0f);
    if (angle != 0.0f) {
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
    glTexCoord2f(region.left, 1.0f - region.top);
    glVertex2f(0.0f, 0.0f);
    glTexCoord2f(region.right, 1.0f - region.top);
    glVertex2f(w, 0.0f);
    glTexCoord2f(region.right, 1.0f - region.bottom);
    glVertex2f(w, h);
    glTexCoord2f(region.left, 1.0f - region.bottom);
    glVertex2f(0.0f, h);
    glEnd();
    ShaderProgram::Unuse();
    glColor3f(1.0f, 1.0f, 1.0f);
    glPopMatrix();
}
