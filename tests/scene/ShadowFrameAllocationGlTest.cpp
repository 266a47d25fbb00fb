// The shadow pass of a frame allocates nothing once the first frames have
// sized its buffers: animated figures rebuild their volumes every frame
// into the storage they already have. Every allocation of this test program
// is counted; the test reads the count across frames.
#include <gtest/gtest.h>

#include <atomic>
#include <cstdlib>
#include <new>

#include "SceneFixture.h"
#include "ShadowTruth.h"

namespace {
std::atomic<long> gAllocations{0};
}  // namespace

// GCC takes the free below for a mismatch with new, though this new is
// malloc underneath.
#if defined(__GNUC__) && !defined(__clang__)
#pragma GCC diagnostic ignored "-Wmismatched-new-delete"
#endif
void* operator new(std::size_t size) {
    ++gAllocations;
    if (void* p = std::malloc(size ? size : 1)) return p;
    throw std::bad_alloc();
}
void operator delete(void* p) noexcept { std::free(p); }
void operator delete(void* p, std::size_t) noexcept { std::free(p); }

using namespace scene_fixture;

TEST(ShadowFrame, AllocatesNothingOnceWarm) {
    ResetState();
    GameObjectManager scene;
    scene.Add(Mesh(shadow_truth::WriteFloor(60), {0, -25, 0}, {1, 1, 1}, false));
    for (const char* figure : {"vader", "r2d2"}) {
        GameObject3D* object = new GameObject3D;
        std::string folder = std::string("Data/Models/MD2/") + figure;
        object->LoadMd2((folder + "/tris.md2").c_str(), nullptr);
        object->SetScale(0.3f, 0.3f, 0.3f);
        object->SetPosition(figure[0] == 'v' ? -12.0f : 12.0f, -20, 0);
        object->SetCastsShadow(true);
        scene.Add(object);
    }
    scene.Add(Mesh(CubeFile(), {0, -10, -8}, {4, 4, 4}, true));
    gCamera->PositionCamera(0, 20, 60, 0, -15, 0, 0, 1, 0);
    PlaceLight(30, 60, 20);
    for (int frame = 0; frame < 10; ++frame) DrawFrame(scene);

    long before = gAllocations.load();
    for (int frame = 0; frame < 20; ++frame) {
        // The light moving every frame rebuilds every caster.
        scene.SetLightMoved(true);
        DrawFrame(scene);
    }
    EXPECT_EQ(gAllocations.load() - before, 0);
}
