// The shadow pass of a frame allocates nothing once the first frames have
// sized its buffers: animated figures rebuild their volumes every frame
// into the storage they already have. Every allocation of this test program
// is counted; the test reads the count across frames.
#include <gtest/gtest.h>

#include <algorithm>

#include "AllocationCounter.h"
#include "SceneFixture.h"
#include "ShadowTruth.h"
#include "scene/gl/Md2Model.h"

using namespace scene_fixture;

TEST(ShadowFrame, AllocatesNothingOnceWarm) {
    ResetState();
    GameObjectManager scene;
    // The figures' clock steps half a key frame a frame, so every pose of a
    // run comes round again, whatever the speed of the build.
    float now = 0.0f;
    int longestRun = 0;
    scene.Add(Mesh(shadow_truth::WriteFloor(60), {0, -25, 0}, {1, 1, 1}, false));
    for (const char* figure : {"vader", "r2d2"}) {
        GameObject3D* object = new GameObject3D;
        std::string folder = std::string("Data/Models/MD2/") + figure;
        object->LoadMd2((folder + "/tris.md2").c_str(), nullptr);
        object->SetScale(0.3f, 0.3f, 0.3f);
        object->SetPosition(figure[0] == 'v' ? -12.0f : 12.0f, -20, 0);
        object->SetCastsShadow(true);
        object->GetMd2Model()->SetClock([&now] { return now; });
        const ModelData& data = object->GetMd2Model()->GetData();
        const AnimationRange& run = data.animations.at(static_cast<size_t>(data.currentAnimation));
        longestRun = std::max(longestRun, run.endFrame - run.startFrame + 1);
        scene.Add(object);
    }
    scene.Add(Mesh(CubeFile(), {0, -10, -8}, {4, 4, 4}, true));
    gCamera->PositionCamera(0, 20, 60, 0, -15, 0, 0, 1, 0);
    PlaceLight(30, 60, 20);
    // One round of every run sizes the buffers for its largest silhouette;
    // the light moving every frame rebuilds every caster.
    auto play = [&](int frames) {
        for (int frame = 0; frame < frames; ++frame) {
            now += 100.0f;
            scene.SetLightMoved(true);
            DrawFrame(scene);
        }
    };
    play(2 * longestRun + 4);
    long before = gAllocations.load();
    play(2 * longestRun);
    EXPECT_EQ(gAllocations.load() - before, 0);
}
