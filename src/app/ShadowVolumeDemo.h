#pragma once
#include <memory>
#include "app/CApp.h"
#include "app/DemoOptions.h"

class GameObject3D;
class Light;
class Texture;

// "Stencil Shadow Volume Demo with dynamic lightning": a lit scene whose
// objects cast stencil shadows from a light the arrow keys move.
class ShadowVolumeDemo : public CApp {
public:
    explicit ShadowVolumeDemo(const DemoOptions& demoOptions = DemoOptions());
    ~ShadowVolumeDemo() override;

    void Init() override;
    void Run() override;
    void Exit() override {}

private:
    // The two figures and four meshes, handed to the GameObjectManager.
    void BuildScene();
    // Moves the r2d2 figure along z between 25 and -10, a step per frame.
    void Bounce();
    void RenderFrame();
    void DrawHud() const;
    // True when the user asked to quit on this frame's event.
    bool HandleKeys();
    // The arrow keys move the light by 15 units per held key and frame.
    void MoveLightByKeys();

    DemoOptions options;
    // Drawn 2 pixels from the lower right corner.
    std::unique_ptr<Texture> logo;
    // Owned by the GameObjectManager once added.
    GameObject3D* bouncingObject = nullptr;
    GameObject3D* standingObject = nullptr;
    float bounceStep = 0.01f;
    // Owned by the LightManager once added.
    Light* light = nullptr;
};
