#pragma once
#include <memory>
#include <string>

class Engine;

// The application base: owns the engine, whose construction creates every
// manager and whose destruction shuts them all down.
class CApp {
public:
    CApp();
    virtual ~CApp();
    CApp(const CApp&) = delete;
    CApp& operator=(const CApp&) = delete;

    // Starts the engine and builds the scene.
    virtual void Init() = 0;
    // The main loop; returns when the user quits.
    virtual void Run() = 0;
    // Called once after Run returns.
    virtual void Exit() = 0;

protected:
    int windowWidth = 1024;
    int windowHeight = 768;
    int bitsPerPixel = 16;
    std::string caption = "Engine Demo";
    std::unique_ptr<Engine> engine;
};
