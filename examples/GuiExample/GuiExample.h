#pragma once
#include "LitScene.h"
#include "app/CApp.h"
#include "app/DemoOptions.h"

class Light;
class SpriteButton;
class StaticText;

// A window of every widget kind over a lit scene whose cubes cast the
// engine's shadow volumes on the floor. The switches
// turn the shadows and the cubes' turning on and off, the gem changes the
// cubes' colour; the window moves by its title bar.
class GuiExample : public CApp {
public:
    explicit GuiExample(const DemoOptions& exampleOptions);

    void Init() override;
    void Run() override;
    void Exit() override {}

private:
    void BuildWindow();
    void RenderFrame();
    // Acts on the id a widget left in this frame; true when the user quits.
    bool HandleInput();

    DemoOptions options;
    LitScene scene;
    // Owned by the light manager and the window once added.
    Light* light = nullptr;
    SpriteButton* shadowSwitch = nullptr;
    SpriteButton* turnSwitch = nullptr;
    StaticText* status = nullptr;
    int gemClicks = 0;
};
