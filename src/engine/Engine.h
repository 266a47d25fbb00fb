#pragma once
#include <cstdint>

// The facade an application owns: constructing it creates and publishes
// every manager, destroying it destroys them all.
class Engine {
public:
    Engine();
    ~Engine();
    Engine(const Engine&) = delete;
    Engine& operator=(const Engine&) = delete;

    // Opens the display; SDL failures are thrown as std::string.
    void Start(int32_t width, int32_t height, int32_t bitsPerPixel, bool fullscreen,
               bool orthoOnly);
    void SetShowFps(bool on) { showFps = on; }
    bool GetShowFps() const { return showFps; }
    // The engine's share of a frame: input, the scene, the 2D overlay.
    void UpdateFrame();

private:
    bool showFps = false;
};
