/*
 * Drives an application's frames through two callbacks: render draws a frame, and update handles
 * input and answers true to quit. The screenshot is read from the back buffer before the swap,
 * either on the last frame that --frames asks for or on the frame left behind by a quit. With
 * --frames, the whole run is timed and its mean frame time and frame rate are printed at the end.
 */
#include "app/FrameLoop.h"

#include <chrono>

#include <SDL.h>

#include "formats/io/Console.h"
#include "platform/GraphicsCore.h"
#include "platform/Registry.h"
#include "platform/Screenshot.h"

namespace {

void SaveScreenshot(const DemoOptions& options) {
    if (options.screenshot.empty()) return;
    Screenshot::SaveBackBuffer(options.screenshot, gGraphicsCore->GetWidth(), gGraphicsCore->GetHeight());
}

void ReportFrameTimes(long frameCount, double seconds) {
    // frameCount is at least 1, because the loop runs at least once. For example, 100 frames in 2
    // s gives 20 ms per frame and 50 fps.
    double meanMs = seconds * 1000.0 / static_cast<double>(frameCount);
    Console::Info("Frames: %ld, mean frame time: %.3f ms, mean frame rate: %.1f fps\n", frameCount, meanMs,
                meanMs > 0.0 ? 1000.0 / meanMs : 0.0);
}

}  // namespace

void RunFrameLoop(const DemoOptions& options, const std::function<void()>& render,
                  const std::function<bool()>& update) {
    using Clock = std::chrono::steady_clock;
    const auto start = Clock::now();
    long frame = 0;
    bool quit = false;
    while (!quit) {
        ++frame;
        // With --frames 1 the very first frame is the last one. With no frame limit this is never
        // true.
        bool lastFrame = options.frames > 0 && frame >= options.frames;
        render();
        // Read back before the swap: the back buffer holds the frame just drawn.
        if (lastFrame) SaveScreenshot(options);
        SDL_GL_SwapBuffers();
        quit = update();
        // A quit that comes on the last counted frame already wrote its screenshot above, so it is
        // not rendered and saved a second time.
        if (quit && !lastFrame) {
            // Left by the user: the picture is the frame the quit left behind.
            render();
            SaveScreenshot(options);
        }
        quit = quit || lastFrame;
    }
    // The time covers every render, read-back, swap and update, from before the first frame until
    // the loop ends.
    if (options.frames > 0)
        ReportFrameTimes(frame, std::chrono::duration<double>(Clock::now() - start).count());
}
