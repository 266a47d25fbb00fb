/*
 * Loads one MD2, 3DS or XML model given on the command line and shows it on a ground plane under a
 * movable point light, with stencil shadows. Init loads the model, summarises it, selects the
 * animation, scales and places the model, adds the ground and places the light, in that order. Run
 * hands RenderFrame and HandleInput to the shared frame loop. Through the event manager, the user
 * can orbit, zoom, move the light and toggle animation, wireframe, boxes and shadows. Any failure
 * while loading is thrown as a string that ends the program with its message.
 */
#include "app/ModelViewer.h"

#include <algorithm>
#include <chrono>
#include <memory>
#include <cmath>
#include <filesystem>

#include <GL/glew.h>
#include <SDL.h>

#include "app/FrameLoop.h"
#include "engine/Engine.h"
#include "formats/io/Console.h"
#include "formats/model/ModelFileKind.h"
#include "platform/EventManager.h"
#include "platform/GraphicsCore.h"
#include "platform/Registry.h"
#include "render/Camera.h"
#include "render/Light.h"
#include "render/LightManager.h"
#include "scene/gl/GameObject3D.h"
#include "scene/gl/GameObjectManager.h"
#include "scene/math/Angles.h"

namespace {

// The model's longest side in the scene, whatever its file's units: the
// light, the ground and the camera's near plane are sized for it.
constexpr float kModelSize = 20.0f;
// These give a ground 100 units across and a light 44 units from the origin.
constexpr float kGroundSize = 5.0f * kModelSize;
constexpr float kLightDistance = 2.2f * kModelSize;
// MD2 figures were made for ten key frames a second.
constexpr float kKeyFramesPerSecond = 10.0f;
const char* const kGroundFolder = "Data/Ground/";
const char* const kGroundFile = "Data/Ground/ground.3DS";
const char* const kPlainSkin = "Data/Viewer/plainSkin.bmp";

// Each switch the user flips is named on the console too.
void ReportSwitch(const char* name, bool on) {
    Console::Info("%s: %s\n", name, on ? "on" : "off");
}

std::string FileName(const std::string& path) {
    return std::filesystem::path(path).filename().string();
}

// The model's folder with a trailing separator: 3DS texture names are
// joined to it as they stand.
std::string FolderOf(const std::string& path) {
    // A bare file name has no folder and gives "", so its textures are looked up from the working
    // folder.
    std::string folder = std::filesystem::path(path).parent_path().string();
    return folder.empty() ? "" : folder + "/";
}

}  // namespace

ModelViewer::ModelViewer(const ViewerOptions& viewerOptions) : options(viewerOptions) {}

void ModelViewer::Init() {
    // The window is 1024 x 768 with 24 bits, full screen unless --windowed is given.
    engine->Start(1024, 768, 24, !options.display.windowed, false);
    engine->SetShowFps(true);
    gGraphicsCore->ShowSystemCursor(true);
    gGraphicsCore->SetCaption("HeronView - " + FileName(options.file));
    gGraphicsCore->SetStencilShadows(!options.display.noShadows);
    // LoadModel fills model and summary, which SelectAnimation and StageModel both use. The
    // animation is selected before staging so that the framing fits the animation that plays.
    LoadModel();
    SelectAnimation();
    for (const std::string& line : summary.Lines()) Console::Info("%s\n", line.c_str());
    overlay.SetLines(summary.Lines());
    StageModel();
    light = new Light;
    gLightManager->Add(light);
    gLightManager->EnableLight(1);
    // The light must exist before PlaceLight sets its position.
    PlaceLight();
    // A figure's first shadow build only counts its calls: make it now, so
    // that the first frame (a thumbnail's only one) has its shadow.
    model->UpdateShadowVolume();
}

void ModelViewer::LoadModel() {
    const std::string& file = options.file;
    const ModelFileKind kind = DetectModelFileKind(file);
    // A failure before the model is added is thrown as a std::string, which RunApplication
    // reports, returning status 1.
    if (kind == ModelFileKind::Unknown)
        throw "HeronView: " + file + " is no MD2, 3DS or XML model, by its name or by its content";

    // Owned here until the scene takes it.
    auto loading = std::make_unique<GameObject3D>();
    // model points into loading. It is set back to null before each throw, so it never dangles
    // once loading deletes the object.
    model = loading.get();
    std::string skinNote;
    const auto started = std::chrono::steady_clock::now();
    bool loaded = false;
    if (kind == ModelFileKind::Md2) {
        std::string skin = ChooseSkin();
        if (skin == kPlainSkin) skinNote = "No skin given or found beside the model: drawn plain";
        // ChooseSkin falls back to the plain skin, and the note above records that it did.
        loaded = model->LoadMd2(file.c_str(), skin.c_str());
    } else if (kind == ModelFileKind::ThreeDs) {
        // 3DS files keep z up; the engine keeps y up.
        loaded = model->Load3ds(FolderOf(file).c_str(), file.c_str(), true);
    } else {
        loaded = model->LoadXml(file.c_str());
    }
    // Only the reader's call is timed, not the detection of the kind or the choice of skin.
    const double loadMs = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - started).count();
    if (!loaded) {
        model = nullptr;
        throw "HeronView: the " + std::string(ModelFileKindName(kind)) + " reader refused " + file;
    }
    // A file can load yet hold no faces; the summary's count is what rejects it.
    summary = ModelSummary(*model, file, kind, loadMs);
    if (summary.Faces() == 0) {
        model = nullptr;
        throw "HeronView: " + file + " holds no faces to show";
    }
    if (!skinNote.empty()) summary.AddNote(skinNote);
    model->SetCastsShadow(true);
    model->SetAnimationSpeed(kKeyFramesPerSecond);
    // Ownership passes to the manager only after every check has passed.
    gGameObjectManager->Add(loading.release());
}

// An explicit skin always wins. Otherwise the model's path is tried with each extension in turn,
// lower case before upper case, so "ogro.md2" tries "ogro.pcx" first. The error_code overload
// turns an unreadable path into "not found" rather than an exception.
std::string ModelViewer::ChooseSkin() {
    if (!options.skin.empty()) return options.skin;
    const std::filesystem::path modelPath(options.file);
    for (const char* extension : {".pcx", ".PCX", ".bmp", ".BMP", ".tga", ".TGA", ".jpg", ".JPG", ".png", ".PNG",
                                  ".dds", ".DDS"}) {
        std::filesystem::path candidate = modelPath;
        candidate.replace_extension(extension);
        std::error_code error;
        if (std::filesystem::is_regular_file(candidate, error)) return candidate.string();
    }
    return kPlainSkin;
}

void ModelViewer::SelectAnimation() {
    const std::vector<AnimationRange>& animations = summary.Animations();
    // Without a requested name, the model keeps the animation it loaded with and animation keeps
    // its starting value.
    if (options.animation.empty()) return;
    for (size_t i = 0; i < animations.size(); ++i) {
        // The name must match exactly. On no match, the message lists every name the file has, or
        // says it has none.
        if (options.animation != animations[i].name) continue;
        animation = static_cast<int>(i);
        model->SetAnimation(animation);
        return;
    }
    std::string names;
    for (const AnimationRange& a : animations) names += std::string(names.empty() ? "" : ", ") + a.name;
    throw "HeronView: no animation named \"" + options.animation + "\" in " + options.file + " (" +
        (names.empty() ? "it has none" : "it has: " + names) + ")";
}

void ModelViewer::StageModel() {
    // Framed on what the playing animation reaches (a figure's other
    // animations may lie down or leap out of it).
    model->SetScale(1.0f, 1.0f, 1.0f);
    model->SetPosition(0.0f, 0.0f, 0.0f);
    const Box box = model->GetExtent();
    const float side = box.LargestSide();
    // For example, a largest side of 4 gives a scale of 5. A zero side keeps scale 1, which avoids
    // a division by zero.
    const float scale = side > 0.0f ? kModelSize / side : 1.0f;
    const Vector3 centre(0.5f * (box.min.x + box.max.x), 0.5f * (box.min.y + box.max.y),
                         0.5f * (box.min.z + box.max.z));
    model->SetScale(scale, scale, scale);
    // The model is centred on x and z, and its lowest point is lifted onto y = 0, where the ground
    // lies.
    model->SetPosition(-centre.x * scale, -box.min.y * scale, -centre.z * scale);

    // The ground receives shadows only: the manager's shadows reach as far as
    // the box round its objects, so it has to be one of them.
    ground = new GameObject3D;
    // The ground file is read without the z-up turn the model gets, and it is stretched only
    // across x and z.
    ground->Load3ds(kGroundFolder, kGroundFile, false);
    ground->SetScale(kGroundSize, 1.0f, kGroundSize);
    ground->SetPosition(0.0f, 0.0f, 0.0f);
    gGameObjectManager->Add(ground);

    const float height = (box.max.y - box.min.y) * scale;
    const Vector3 half((box.max.x - box.min.x) * scale * 0.5f, height * 0.5f, (box.max.z - box.min.z) * scale * 0.5f);
    // Aimed above the middle: the summary covers the top of the window.
    camera.Frame(Vector3(0.0f, height * 0.6f, 0.0f),
                 std::sqrt(half.x * half.x + half.y * half.y + half.z * half.z) * 1.15f);
}

void ModelViewer::PlaceLight() {
    // The light sits on a sphere of radius kLightDistance, with azimuth 0 on +z. At 30 degrees of
    // elevation it is 38.1 units out and 22 up.
    const float elevation = DegreesToRadians(lightElevation), azimuth = DegreesToRadians(lightAzimuth);
    const float flat = kLightDistance * std::cos(elevation);
    light->SetPosition(flat * std::sin(azimuth), kLightDistance * std::sin(elevation), flat * std::cos(azimuth), 1.0f);
}

void ModelViewer::StepAnimation(int step) {
    const int count = static_cast<int>(summary.Animations().size());
    if (count == 0) return;
    // The second modulo keeps backward steps in range: index 0, step -1 and 5 animations give (-1
    // + 5) % 5 = 4.
    animation = ((animation + step) % count + count) % count;
    model->SetAnimation(animation);
    Console::Info("Playing: %s\n", ModelSummary::AnimationLabel(summary.Animations()[static_cast<size_t>(animation)]).c_str());
}

void ModelViewer::Run() {
    RunFrameLoop(options.display, [this] { RenderFrame(); }, [this] { return HandleInput(); });
}

void ModelViewer::RenderFrame() {
    glClearColor(0.13f, 0.14f, 0.17f, 0.0f);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT | GL_STENCIL_BUFFER_BIT);
    glLoadIdentity();
    // The viewer's orbit camera is applied before the engine camera's Look, every frame.
    camera.Apply();
    gCamera->Look();
    engine->UpdateFrame();
    // The overlay's state is read afresh from the switches on every frame, so a change shows at
    // once.
    ViewerOverlay::State state;
    if (!summary.Animations().empty())
        state.playing = ModelSummary::AnimationLabel(summary.Animations()[static_cast<size_t>(animation)]);
    state.shadows = gGraphicsCore->GetStencilShadows();
    state.wireframe = gGraphicsCore->wireframe == 1;
    state.boxes = gGameObjectManager->ShowBoundingBoxes();
    overlay.Draw(state);
}

bool ModelViewer::HandleInput() {
    if (gEventManager->IsLeftButtonDown())
        camera.Turn(-0.4f * static_cast<float>(gEventManager->GetMouseDeltaX()),
                    0.3f * static_cast<float>(gEventManager->GetMouseDeltaY()));
    // Held arrows move the light on every frame: round the model, up and down.
    const float azimuthStep = (gEventManager->IsKeyDown(SDLK_LEFT) ? -3.0f : 0.0f) +
                              (gEventManager->IsKeyDown(SDLK_RIGHT) ? 3.0f : 0.0f);
    const float elevationStep = (gEventManager->IsKeyDown(SDLK_UP) ? 2.0f : 0.0f) +
                                (gEventManager->IsKeyDown(SDLK_DOWN) ? -2.0f : 0.0f);
    if (azimuthStep != 0.0f || elevationStep != 0.0f) {
        // fmod keeps the azimuth between -360 and 360 degrees. Negative values work as they are
        // with sin and cos.
        lightAzimuth = std::fmod(lightAzimuth + azimuthStep, 360.0f);
        // The clamp keeps the light between 8 and 88 degrees, above the ground and never straight
        // overhead.
        lightElevation = std::clamp(lightElevation + elevationStep, 8.0f, 88.0f);
        PlaceLight();
    }

    // The drag and the light above still act on frames that bring no event.
    if (!gEventManager->EventPolled()) return false;
    if (gEventManager->IsEvent(EventManager::kQuitRequested)) return true;
    const SDL_Event event = gEventManager->GetEvent();
    if (event.type == SDL_MOUSEBUTTONDOWN && event.button.button == SDL_BUTTON_WHEELUP) camera.Zoom(1);
    if (event.type == SDL_MOUSEBUTTONDOWN && event.button.button == SDL_BUTTON_WHEELDOWN) camera.Zoom(-1);
    // Switches act once per press, not while the key is held.
    return event.type == SDL_KEYDOWN && HandleKey(event.key.keysym.sym);
}

// Only Escape answers true and ends the loop; every other key returns false.
bool ModelViewer::HandleKey(int key) {
    switch (key) {
    case SDLK_ESCAPE:
        return true;
    case SDLK_n:
        StepAnimation(1);
        break;
    case SDLK_p:
        StepAnimation(-1);
        break;
    case SDLK_w:
        // The wireframe switch flips between 0 and 1, and 1 is the value the overlay reads as on.
        gGraphicsCore->SetWireframe(gGraphicsCore->wireframe == 1 ? 0 : 1);
        ReportSwitch("Wireframe", gGraphicsCore->wireframe == 1);
        break;
    case SDLK_b:
        gGameObjectManager->SetShowBoundingBoxes(!gGameObjectManager->ShowBoundingBoxes());
        ReportSwitch("Bounding boxes", gGameObjectManager->ShowBoundingBoxes());
        break;
    case SDLK_s:
        gGraphicsCore->SetStencilShadows(!gGraphicsCore->GetStencilShadows());
        ReportSwitch("Shadows", gGraphicsCore->GetStencilShadows());
        break;
    default:
        break;
    }
    return false;
}
