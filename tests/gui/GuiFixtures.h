#pragma once
// Helpers of the GUI tests: frame pictures written at test time, the mouse
// moved on the X server, button events pushed into SDL's queue and one
// engine frame's 2D overlay.
#include <GL/glew.h>
#include <SDL.h>
#include <unistd.h>

#include <cstdint>
#include <string>
#include <vector>

#include "GlTestEnvironment.h"
#include "formats/io/PngWriter.h"
#include "gui/WindowManager.h"
#include "platform/EventManager.h"
#include "platform/GraphicsCore.h"
#include "platform/Registry.h"

namespace gui_test {

struct Colour {
    uint8_t r, g, b;
};

inline std::string Folder() {
    return "/tmp/heron-gui-" + std::to_string(getpid()) + "-";
}

// A solid w x h picture; the given columns from `splitX` on and rows from
// `splitY` on take the second and third colours (for checking cuts).
inline std::string WritePicture(const std::string& name, uint32_t w, uint32_t h, Colour fill,
                                uint32_t splitX = ~0u, Colour right = {}, uint32_t splitY = ~0u,
                                Colour below = {}) {
    std::vector<uint8_t> pixels;
    for (uint32_t y = 0; y < h; ++y)
        for (uint32_t x = 0; x < w; ++x) {
            Colour c = y >= splitY ? below : x >= splitX ? right : fill;
            pixels.insert(pixels.end(), {c.r, c.g, c.b, 255});
        }
    const std::string path = Folder() + name;
    PngWriter::Write(path, w, h, 4, pixels.data());
    return path;
}

// Frames base1.png .. baseN.png, frame i solid in colours[i - 1]; answers
// the base name.
inline std::string WriteFrames(const std::string& name, uint32_t w, uint32_t h,
                               const std::vector<Colour>& colours) {
    for (size_t i = 0; i < colours.size(); ++i)
        WritePicture(name + std::to_string(i + 1) + ".png", w, h, colours[i]);
    return Folder() + name;
}

inline void DropEvents() {
    SDL_Event drop;
    SDL_PumpEvents();
    while (SDL_PollEvent(&drop)) {
    }
}

// Moves the real pointer and lets SDL see it; the motion events are dropped
// so that the next pump takes whatever the test pushes.
inline void MoveMouse(int x, int y) {
    gEventManager->WarpMouse(x, y);
    SDL_Delay(50);
    DropEvents();
}

inline void PushLeftButton(Uint8 type) {
    SDL_Event event{};
    event.type = type;
    event.button.button = SDL_BUTTON_LEFT;
    event.button.state = type == SDL_MOUSEBUTTONDOWN ? SDL_PRESSED : SDL_RELEASED;
    SDL_PushEvent(&event);
}

// The engine's frame as far as the GUI is concerned: one pump, then the
// windows in the 2D overlay over a black picture.
inline void Frame(WindowManager& windows) {
    glClearColor(0, 0, 0, 0);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    gEventManager->Pump();
    gGraphicsCore->Begin2D();
    glLoadIdentity();
    windows.DrawAll();
    gGraphicsCore->End2D();
}

inline bool Near(Rgb pixel, Colour c, int tolerance = 8) {
    auto close = [tolerance](int a, int b) { return a - b <= tolerance && b - a <= tolerance; };
    return close(pixel.r, c.r) && close(pixel.g, c.g) && close(pixel.b, c.b);
}

}  // namespace gui_test
