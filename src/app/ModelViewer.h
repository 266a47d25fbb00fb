#pragma once
#include <string>

#include "app/CApp.h"
#include "app/ModelSummary.h"
#include "app/OrbitCamera.h"
#include "app/ViewerOptions.h"
#include "app/ViewerOverlay.h"

class GameObject3D;
class Light;

// HeronView: one MD2, 3DS or XML model of the user's, scaled to a standard
// size and stood on a ground, lit by a point light (light number 1) and
// casting the engine's shadow volumes onto the ground and itself. The mouse
// turns and zooms the view, the arrow keys move the light round the model
// and up and down, and keys step through the animations and switch
// wireframe, bounding boxes and shadows; the model's summary stays on
// screen. A file its reader refuses ends the start-up with the reader's
// message and a line of the viewer's own.
class ModelViewer : public CApp {
public:
    explicit ModelViewer(const ViewerOptions& viewerOptions);

    void Init() override;
    void Run() override;
    void Exit() override {}

private:
    // Reads the model into a game object; throws the viewer's message when
    // the file is refused, unknown or empty.
    void LoadModel();
    // The skin of an MD2 figure: as given, else an image beside the model
    // named like it, else the plain one of Data/Viewer.
    std::string ChooseSkin();
    void SelectAnimation();
    // Scales the model to a standard size with its base at y = 0 on a ground
    // several times as wide, and frames the view on it.
    void StageModel();
    void PlaceLight();
    void StepAnimation(int step);
    void RenderFrame();
    // Drag, wheel, arrows and keys; true when the user quits.
    bool HandleInput();
    bool HandleKey(int key);

    ViewerOptions options;
    ModelSummary summary;
    ViewerOverlay overlay;
    OrbitCamera camera;
    // Owned by the GameObjectManager and the LightManager once added.
    GameObject3D* model = nullptr;
    GameObject3D* ground = nullptr;
    Light* light = nullptr;
    int animation = 0;
    // The light circles the model's vertical axis, in degrees.
    float lightAzimuth = 15.0f;
    float lightElevation = 50.0f;
};
