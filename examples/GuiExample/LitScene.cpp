/*
 * Builds a floor and four sets of four cubes, one set per colour, and hands every object to the
 * game object manager. Only the set at colourIndex is active, and NextColour steps the index
 * round, from 3 back to 0. Turn adds to one shared angle and re-places every set, hidden ones too,
 * so a newly shown colour appears at the same turn.
 */
#include "LitScene.h"

#include <string>

#include "platform/GraphicsCore.h"
#include "platform/Registry.h"
#include "scene/gl/GameObject3D.h"
#include "scene/gl/GameObjectManager.h"

namespace {
struct Cube {
    float x, z, halfSide;
};
const Cube kCubes[] = {{-6.0f, -2.0f, 2.0f}, {0.0f, 3.0f, 1.5f}, {5.5f, -4.0f, 2.5f}, {-1.0f, -8.0f, 1.2f}};
// The cube meshes Data/Gui/cube1.3DS to cube4.3DS, one per colour, side 1.
constexpr uint32_t kColourCount = 4;
// The floor reaches 60 units out from the middle.
constexpr float kFloorSize = 120.0f;
}  // namespace

void LitScene::Build() {
    GameObject3D* floor = new GameObject3D;
    floor->Load3ds("Data/Ground/", "Data/Ground/ground.3DS", false);
    floor->SetScale(kFloorSize, 1.0f, kFloorSize);
    floor->SetPosition(0.0f, 0.0f, 0.0f);
    gGameObjectManager->Add(floor);

    for (uint32_t colour = 1; colour <= kColourCount; ++colour) {
        const std::string file = "Data/Gui/cube" + std::to_string(colour) + ".3DS";
        std::vector<GameObject3D*> set;
        for (const Cube& cube : kCubes) {
            GameObject3D* object = new GameObject3D;
            object->Load3ds("Data/Gui/", file.c_str(), false);
            object->SetCastsShadow(true);
            // A half side of 2 gives a side of 4, since the mesh has side 1.
            const float side = 2.0f * cube.halfSide;
            object->SetScale(side, side, side);
            gGameObjectManager->Add(object);
            set.push_back(object);
        }
        cubes.push_back(set);
    }
    ShowColour(colourIndex);
    PlaceCubes();
}

void LitScene::PlaceCubes() {
    for (const std::vector<GameObject3D*>& set : cubes)
        for (size_t i = 0; i < set.size(); ++i) {
            const Cube& cube = kCubes[i];
            // The height is the half side, so the second cube (half side 1.5) sits at y 1.5.
            set[i]->SetPosition(cube.x, cube.halfSide, cube.z);
            // Each cube is offset by ten times its x: at the start angle of 20, the cube at x -6
            // gets -40 degrees and the one at 5.5 gets 75.
            set[i]->SetRotation(angle + cube.x * 10.0f);
        }
}

void LitScene::ShowColour(uint32_t colour) {
    // Set c was loaded from cube(c+1).3DS, so colour 0 shows cube1.
    for (uint32_t c = 0; c < cubes.size(); ++c)
        for (GameObject3D* object : cubes[c]) object->SetActive(c == colour);
}

void LitScene::Turn(float degrees) {
    angle += degrees;
    PlaceCubes();
}

void LitScene::SetShadows(bool on) {
    gGraphicsCore->SetStencilShadows(on);
}

bool LitScene::HasShadows() const {
    return gGraphicsCore->GetStencilShadows();
}

void LitScene::NextColour() {
    colourIndex = (colourIndex + 1) % kColourCount;
    ShowColour(colourIndex);
}
