/*
 * Sets up the program's SDL window and OpenGL context, then switches GL state between a 3D
 * perspective and a 2D overlay whose origin is the top-left pixel. Init must run first: it picks
 * video flags, creates the surface, loads GLEW, reads which extensions exist, sets the projection
 * and creates an empty depth texture for shadow maps. Begin2D and End2D pair up through the in2D
 * flag, which keeps matrix pushes and pops balanced. Cursor images come from a loader the engine
 * supplies, and SelectCursor chooses which one DrawCursor paints at the mouse position.
 */
#include "platform/GraphicsCore.h"

#include <cmath>
#include <cstring>

#include <GL/glu.h>
#include <SDL.h>

#include "formats/io/Console.h"
#include "platform/EventManager.h"
#include "platform/Registry.h"
#include "scene/math/Angles.h"

GraphicsCore::GraphicsCore() = default;

GraphicsCore::~GraphicsCore() = default;

void GraphicsCore::Init(uint32_t windowWidth, uint32_t windowHeight, uint32_t colorBits,
                        bool fullscreen, bool orthoOnly) {
    width = windowWidth;
    height = windowHeight;
    bitsPerPixel = colorBits;
    perspectiveMode = !orthoOnly;

    // SDL's own error text is appended to the thrown message.
    if (SDL_Init(SDL_INIT_VIDEO) != 0)
        throw std::string("Error: SDL Could not be initialized: ") + SDL_GetError();
    ChooseVideoFlags(fullscreen);
    if (!SDL_SetVideoMode(static_cast<int>(width), static_cast<int>(height),
                          static_cast<int>(bitsPerPixel), videoFlags))
        throw std::string("Error: SDL Could not create Video Surface.") + SDL_GetError();

    // The extensions first: the projection depends on depth clamping.
    GLenum result = glewInit();
    // A GLEW failure is only printed, and Init carries on.
    if (result != GLEW_OK)
        Console::Print(ConsoleLevel::Error, ConsoleStream::Err, "Error: %s\n", glewGetErrorString(result));
    twoSidedStencil = glewIsSupported("GL_EXT_stencil_two_side") == GL_TRUE;
    anisotropicFiltering = glewIsSupported("GL_EXT_texture_filter_anisotropic") == GL_TRUE;
    depthClamp = glewIsSupported("GL_ARB_depth_clamp") == GL_TRUE;

    if (orthoOnly)
        Begin2D();
    else
        SetupPerspective(width, height);
    // The shadow map is created in both modes, at shadowMapWidth by shadowMapHeight (512 by 512
    // unless the public fields are changed before Init).
    CreateShadowMapTexture();
}

void GraphicsCore::ChooseVideoFlags(bool fullscreen) {
    videoFlags = SDL_OPENGL | SDL_HWPALETTE;
    if (fullscreen) videoFlags |= SDL_FULLSCREEN;

    const SDL_VideoInfo* info = SDL_GetVideoInfo();
    // Without video info, SDL is shut down and no GL attributes are set.
    if (!info) {
        Console::Print(ConsoleLevel::Error, ConsoleStream::Err, "Failed getting Video Info : %s\n", SDL_GetError());
        SDL_Quit();
        return;
    }
    if (info->hw_available) videoFlags |= SDL_HWSURFACE;
    if (info->blit_hw) videoFlags |= SDL_HWACCEL;

    // These attributes must be set before SDL_SetVideoMode creates the context, which is why Init
    // calls this first. It follows that SetDepthBits and SetStencilBits only take effect before
    // Init.
    SDL_GL_SetAttribute(SDL_GL_DOUBLEBUFFER, 1);
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, static_cast<int>(depthBits));
    SDL_GL_SetAttribute(SDL_GL_STENCIL_SIZE, static_cast<int>(stencilBits));
    SDL_GL_SetAttribute(SDL_GL_ACCUM_RED_SIZE, 0);
    SDL_GL_SetAttribute(SDL_GL_ACCUM_GREEN_SIZE, 0);
    SDL_GL_SetAttribute(SDL_GL_ACCUM_BLUE_SIZE, 0);
    SDL_GL_SetAttribute(SDL_GL_ACCUM_ALPHA_SIZE, 0);
}

void GraphicsCore::CreateShadowMapTexture() {
    glGenTextures(1, &shadowMapTexture);
    glBindTexture(GL_TEXTURE_2D, shadowMapTexture);
    // The null data pointer allocates depth storage without filling it; the depth values are
    // written later.
    glTexImage2D(GL_TEXTURE_2D, 0, GL_DEPTH_COMPONENT, shadowMapWidth, shadowMapHeight, 0,
                 GL_DEPTH_COMPONENT, GL_UNSIGNED_BYTE, nullptr);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_NEAREST);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_NEAREST);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP);
}

namespace {

// gluPerspective with the far plane carried off to infinity, so that the far
// caps of shadow volumes are never clipped where depth cannot be clamped.
// The last bit of depth precision is given up so that points at infinity
// still land inside the depth range.
void LoadInfinitePerspective(double fovyDegrees, double aspect, double zNear) {
    // f is the cotangent of half the vertical field of view; for 45°, tan(22.5°) ≈ 0.414 gives f ≈
    // 2.414.
    const double f = 1.0 / std::tan(fovyDegrees * kPi / 360.0);
    const double epsilon = 2.4e-7;
    double m[16] = {};
    m[0] = f / aspect;
    m[5] = f;
    // m[10] and m[14] are what gluPerspective's depth terms tend to as the far plane goes to
    // infinity (−1 and −2·near), nudged by epsilon. m[11] = −1 copies −z into w.
    m[10] = epsilon - 1.0;
    m[11] = -1.0;
    m[14] = (epsilon - 2.0) * zNear;
    glLoadMatrixd(m);
}

}  // namespace

void GraphicsCore::SetupPerspective(uint32_t viewWidth, uint32_t viewHeight) {
    // A zero height is treated as 1 so the aspect never divides by zero; for example, 1024 by 768
    // gives an aspect of about 1.333.
    uint32_t h = viewHeight == 0 ? 1 : viewHeight;
    glViewport(0, 0, static_cast<GLsizei>(viewWidth), static_cast<GLsizei>(h));
    glMatrixMode(GL_PROJECTION);
    glLoadIdentity();
    double aspect = static_cast<double>(viewWidth) / static_cast<float>(h);
    // With depth clamping, a finite far plane at 1500 is used, since clamping keeps the far caps.
    if (depthClamp)
        gluPerspective(45.0, aspect, 1.0, 1500.0);
    else
        LoadInfinitePerspective(45.0, aspect, 1.0);
    glMatrixMode(GL_MODELVIEW);
    glLoadIdentity();

    glShadeModel(GL_SMOOTH);
    glClearColor(0.0f, 0.0f, 0.0f, 0.0f);
    glClearDepth(1.0);
    glEnable(GL_DEPTH_TEST);
    // The depth test is on, but GL_ALWAYS lets every fragment pass; End2D switches it to
    // GL_LEQUAL.
    glDepthFunc(GL_ALWAYS);
    glDisable(GL_LIGHTING);
}

void GraphicsCore::Begin2D() {
    glShadeModel(GL_SMOOTH);
    glClearColor(0.0f, 0.0f, 0.0f, 0.0f);
    glClearDepth(1.0);
    glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
    glEnable(GL_DEPTH_TEST);
    glDepthFunc(GL_ALWAYS);
    glHint(GL_PERSPECTIVE_CORRECTION_HINT, GL_NICEST);
    glDisable(GL_LIGHTING);
    glEnable(GL_BLEND);
    glEnable(GL_TEXTURE_2D);
    glEnable(GL_SCISSOR_TEST);
    // The state above is applied again on every call; only the matrix push is guarded.
    if (in2D) return;
    in2D = true;
    glMatrixMode(GL_PROJECTION);
    glPushMatrix();
    glLoadIdentity();
    // Passing height as the bottom and 0 as the top makes y grow downward, matching mouse
    // coordinates.
    glOrtho(0, width, height, 0, -1, 1);
    glMatrixMode(GL_MODELVIEW);
    glPushMatrix();
}

void GraphicsCore::End2D() {
    if (in2D) {
        glMatrixMode(GL_PROJECTION);
        glPopMatrix();
        glMatrixMode(GL_MODELVIEW);
        glPopMatrix();
        in2D = false;
    }
    // The depth function is reset even when 2D was not entered.
    glDepthFunc(GL_LEQUAL);
}

void GraphicsCore::SetWireframe(uint8_t on) {
    wireframe = on;
    // Only the value 1 selects line drawing; any other value fills polygons.
    glPolygonMode(GL_FRONT_AND_BACK, on == 1 ? GL_LINE : GL_FILL);
}

void GraphicsCore::ShowSystemCursor(bool show) {
    SDL_ShowCursor(show ? 1 : 0);
}

void GraphicsCore::QueryExtensions() {
    // The scissor test is left off after the query, whatever it was before.
    glEnable(GL_SCISSOR_TEST);
    const char* text = reinterpret_cast<const char*>(glGetString(GL_EXTENSIONS));
    // A null extension string from GL yields an empty, terminated copy.
    size_t length = text ? std::strlen(text) : 0;
    extensions = std::make_unique<char[]>(length + 1);
    if (text) std::memcpy(extensions.get(), text, length);
    extensions[length] = '\0';
    glDisable(GL_SCISSOR_TEST);
}

const char* GraphicsCore::GetVendor() const {
    return reinterpret_cast<const char*>(glGetString(GL_VENDOR));
}

const char* GraphicsCore::GetRenderer() const {
    return reinterpret_cast<const char*>(glGetString(GL_RENDERER));
}

const char* GraphicsCore::GetVersion() const {
    return reinterpret_cast<const char*>(glGetString(GL_VERSION));
}

void GraphicsCore::SetCaption(const std::string& text) {
    caption = text;
    SDL_WM_SetCaption(caption.c_str(), "");
}

std::unique_ptr<CursorImage> GraphicsCore::LoadCursorImage(const std::string& file) const {
    // Without a loader, every cursor image is null, and DrawCursor then draws nothing.
    return cursorLoader ? cursorLoader(file) : nullptr;
}

void GraphicsCore::SetCursor(const std::string& file) {
    // The system cursor is hidden even when the loader returns null, in which case no pointer
    // shows at all.
    cursorImage = LoadCursorImage(file);
    customCursor = true;
    currentCursor = cursorImage.get();
    SDL_ShowCursor(0);
}

void GraphicsCore::SetDragCursor(const std::string& file) {
    dragCursorImage = LoadCursorImage(file);
    // The flag is set even when no image was made, so DrawCursor follows currentCursor from then
    // on.
    hasDragCursor = true;
}

void GraphicsCore::SetCursors(const std::string& normalFile, const std::string& dragFile) {
    cursorImage = LoadCursorImage(normalFile);
    customCursor = true;
    SDL_ShowCursor(0);
    SetDragCursor(dragFile);
    // The current cursor is set last, after the drag image is loaded, so it starts as the normal
    // image.
    currentCursor = cursorImage.get();
}

void GraphicsCore::SelectCursor(bool drag) {
    // Choosing drag when there is no drag image leaves the current cursor null.
    currentCursor = drag ? dragCursorImage.get() : cursorImage.get();
}

void GraphicsCore::DrawCursor() {
    // Until a drag cursor has been set, SelectCursor has no effect and the normal image is always
    // drawn; the mouse position gives the image's top-left corner.
    const CursorImage* image = hasDragCursor ? currentCursor : cursorImage.get();
    if (!image || !gEventManager) return;
    image->Draw(static_cast<float>(gEventManager->GetMouseX()), static_cast<float>(gEventManager->GetMouseY()));
}
