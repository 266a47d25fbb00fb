#pragma once
#include <string>

#include <GL/glew.h>

class ShaderProgram;
struct SDL_Surface;

// Part of an image in fractions: top and bottom measured up from the
// bottom edge, right and left from the left edge. (1, 1, 0, 0) is all of it.
struct TextureRegion {
    float top = 1.0f;
    float right = 1.0f;
    float bottom = 0.0f;
    float left = 0.0f;
};

// A picture read through SDL_image, uploaded once as a mipmapped texture and
// drawn as a screen-aligned quad in the 2D overlay.
class Texture {
public:
    Texture() = default;
    explicit Texture(const std::string& path, float alphaValue = 1.0f);
    // Leaves the texture manager's list; the GL texture name stays alive.
    ~Texture();

    bool Load(const std::string& path);
    GLuint GetId() const { return textureId; }
    const std::string& GetName() const { return name; }
    float GetWidth() const { return width; }
    float GetHeight() const { return height; }
    void SetWidth(float w) { width = w; }
    void SetHeight(float h) { height = h; }
    float GetAlpha() const { return alpha; }
    void SetAlpha(float a) { alpha = a; }
    void Bind(int unit) const;

    void Draw(float px, float py, float scale, float angle, float r, float g, float b, float a) const;
    void DrawRegion(float px, float py, const TextureRegion& region, float scale, float angle, float r,
                    float g, float b, float a) const;
    void DrawAtPosition(float scale, float angle, float r, float g, float b, float a) const;
    void DrawWithAlpha(float px, float py, float scale, float angle, float r, float g, float b) const;

    // Screen position used by DrawAtPosition, written by the owner.
    float x = 0.0f;
    float y = 0.0f;

private:
    void Upload(SDL_Surface* surface);
    void DrawQuad(float px, float py, const TextureRegion& region, float scale, float angle, float r,
                  float g, float b, float a) const;

    GLuint textureId = 0;
    std::string name;
    float width = 0.0f;
    float height = 0.0f;
    float alpha = 1.0f;
    const ShaderProgram* program = nullptr;
};
