#pragma once
#include <cstdint>
#include <memory>
#include <string>

#include <GL/glew.h>

#include "platform/CursorImage.h"


// Owns the SDL video surface and the OpenGL context of the one program
// window, the engine's default GL state and the switch between the 3D scene
// and the 2D overlay.
class GraphicsCore {
public:
    GraphicsCore();
    ~GraphicsCore();
    GraphicsCore(const GraphicsCore&) = delete;
    GraphicsCore& operator=(const GraphicsCore&) = delete;

    // Opens the window; SDL failures are thrown as std::string.
    void Init(uint32_t windowWidth, uint32_t windowHeight, uint32_t colorBits, bool fullscreen,
              bool orthoOnly);
    void SetupPerspective(uint32_t viewWidth, uint32_t viewHeight);
    void Begin2D();
    void End2D();
    void SetWireframe(uint8_t on);
    void ShowSystemCursor(bool show);
    void QueryExtensions();

    // The engine draws the mouse pointer itself from these images, made by
    // the loader the engine sets (without one no image is made).
    void SetCursorLoader(CursorLoader loader) { cursorLoader = loader; }
    void SetCursor(const std::string& file);
    void SetDragCursor(const std::string& file);
    void SetCursors(const std::string& normalFile, const std::string& dragFile);
    void SelectCursor(bool drag);
    void DrawCursor();

    const char* GetVendor() const;
    const char* GetRenderer() const;
    const char* GetVersion() const;
    void SetCaption(const std::string& text);
    std::string GetCaption() const { return caption; }

    void SetDepthBits(uint32_t bits) { depthBits = bits; }
    void SetStencilBits(uint32_t bits) { stencilBits = bits; }
    void SetStencilShadows(bool on) { stencilShadows = on; }
    bool GetStencilShadows() const { return stencilShadows; }
    bool HasTwoSidedStencil() const { return twoSidedStencil; }
    // GL_ARB_depth_clamp: shadow volumes are counted with depth clamped.
    // Without it the perspective has its far plane at infinity instead.
    bool HasDepthClamp() const { return depthClamp; }
    bool HasAnisotropicFiltering() const { return anisotropicFiltering; }
    int32_t GetShadowMapWidth() const { return shadowMapWidth; }
    int32_t GetShadowMapHeight() const { return shadowMapHeight; }
    GLuint GetShadowMapTexture() const { return shadowMapTexture; }
    uint32_t GetWidth() const { return width; }
    uint32_t GetHeight() const { return height; }
    const char* GetExtensions() const { return extensions.get(); }

    uint32_t videoFlags = 0;
    uint32_t width = 1024;
    uint32_t height = 768;
    uint32_t bitsPerPixel = 16;
    uint32_t depthBits = 16;
    uint32_t stencilBits = 4;
    bool twoSidedStencil = false;
    bool depthClamp = false;
    bool anisotropicFiltering = false;
    std::unique_ptr<CursorImage> cursorImage;
    bool customCursor = false;
    std::unique_ptr<CursorImage> dragCursorImage;
    CursorImage* currentCursor = nullptr;
    bool hasDragCursor = false;
    std::string caption = "Heron Engine";
    std::unique_ptr<char[]> extensions;
    uint8_t wireframe = 0;
    bool perspectiveMode = false;
    bool stencilShadows = false;
    GLuint shadowMapTexture = 0;
    int32_t shadowMapWidth = 512;
    int32_t shadowMapHeight = 512;

private:
    void ChooseVideoFlags(bool fullscreen);
    void CreateShadowMapTexture();
    // A 2D-only window stays in the 2D state; entering it again must not
    // push the matrix stacks a second time.
    bool in2D = false;
    std::unique_ptr<CursorImage> LoadCursorImage(const std::string& file) const;
    CursorLoader cursorLoader = nullptr;
};
