// Shadows held to a ray-cast truth in scenes that trip simpler shadow
// volumes: the camera inside a shadow, a point light close over a wide
// caster, a directional light, overlapping shadows and an open mesh, each
// counted with one-sided and with two-sided stencil.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "SceneFixture.h"
#include "ShadowTruth.h"
#include "scene/gl/GameObjectManager.h"

using namespace scene_fixture;
using namespace shadow_truth;

namespace {

constexpr float kFloorHalfWidth = 30.0f;

class ShadowTruthTest : public ::testing::Test {
protected:
    void SetUp() override {
        ResetState();
        floor = WriteFloor(kFloorHalfWidth);
        cube = WriteShape("truth-cube", CubeShape());
        scene.Add(Mesh(floor, {0, 0, 0}, {1, 1, 1}, false));
    }
    void TearDown() override {
        gGraphicsCore->twoSidedStencil = hadTwoSided;
        gGraphicsCore->depthClamp = hadDepthClamp;
        ResetState();
    }

    // A caster from the cube's shape, placed.
    void AddCaster(Vector3 position, Vector3 scale, float angle = 0) { AddCaster(cube, CubeShape(), position, scale, angle); }
    void AddCaster(const std::string& file, const MeshShape& shape, Vector3 position, Vector3 scale, float angle) {
        GameObject3D* object = Mesh(file, position, scale, true);
        object->SetRotation(angle);
        scene.Add(object);
        std::vector<Triangle> placed = Placed(shape, position, scale, angle);
        casters.insert(casters.end(), placed.begin(), placed.end());
    }

    // The light as GL lights the scene with it, and as the truth casts to it.
    void Light(float x, float y, float z, float w) {
        PlaceLight(x, y, z, w);
        const float position[4] = {x, y, z, w};
        light = MakeShadowLight(position);
    }

    void Camera(Vector3 eye, Vector3 target) {
        gCamera->PositionCamera(eye.x, eye.y, eye.z, target.x, target.y, target.z, 0, 1, 0);
    }

    // The picture agrees with the truth on both stencil paths, over all the
    // floor and over its shadowed and its lit part each, so that a small
    // shadow missing altogether cannot hide in a large lit floor.
    void ExpectTruth() {
        std::vector<bool> paths = {false};
        if (hadTwoSided) paths.push_back(true);
        for (bool twoSided : paths) {
            SCOPED_TRACE(twoSided ? "two-sided stencil" : "one-sided stencil");
            gGraphicsCore->twoSidedStencil = twoSided;
            Comparison result = CompareWithRayCast(scene, light, casters, kFloorHalfWidth);
            EXPECT_GT(result.shadowedTruth, 2000);
            EXPECT_GT(result.litTruth, 2000);
            EXPECT_GE(result.Agreement(), 0.995)
                << result.agreeing << " of " << result.counted << " floor pixels agree";
            EXPECT_GE(result.ShadowedAgreement(), 0.995)
                << result.shadowedDrawn << " of " << result.shadowedTruth << " shadowed pixels drawn shadowed";
            EXPECT_GE(result.LitAgreement(), 0.995)
                << result.litDrawn << " of " << result.litTruth << " lit pixels drawn lit";
        }
    }

    std::string floor, cube;
    GameObjectManager scene;
    ShadowLight light;
    std::vector<Triangle> casters;
    bool hadTwoSided = gGraphicsCore->twoSidedStencil;
    bool hadDepthClamp = gGraphicsCore->depthClamp;
};

}  // namespace

TEST_F(ShadowTruthTest, CameraOutsideEveryShadow) {
    Light(6, 25, 4, 1);
    AddCaster({0, 5, 0}, {2, 2, 2}, 20);
    Camera({0, 30, 35}, {0, 0, 0});
    ExpectTruth();
}

TEST_F(ShadowTruthTest, CameraInsideACastersShadow) {
    // Under a table top, in its shadow, looking out across the floor.
    Light(0, 40, 0, 1);
    AddCaster({0, 8, 0}, {10, 0.5f, 10});
    Camera({3, 3, 3}, {-12, 0, -10});
    ExpectTruth();
}

TEST_F(ShadowTruthTest, CameraInsideAShadowReachingPastTheFarPlane) {
    // A receiver deep under the floor stretches the scene, so the shadow of
    // a small table ends 2000 units down, past the far plane. Looking down
    // from under the table's edge, the eye's rays leave the shadow through
    // that far cap, which must be clamped to the far plane, or the far plane
    // carried to infinity.
    Light(0, 40, 0, 1);
    AddCaster({0, 8, 0}, {1.5f, 0.5f, 1.5f});
    scene.Add(Mesh(cube, {0, -2000, 0}, {1, 1, 1}, false));
    Camera({1.5f, 3, 0}, {1.5f, 0, -0.3f});
    {
        SCOPED_TRACE("depth clamped");
        ExpectTruth();
    }
    if (!gGraphicsCore->HasDepthClamp()) return;
    gGraphicsCore->depthClamp = false;
    gGraphicsCore->SetupPerspective(gGraphicsCore->GetWidth(), gGraphicsCore->GetHeight());
    {
        SCOPED_TRACE("far plane at infinity");
        ExpectTruth();
    }
}

TEST_F(ShadowTruthTest, PointLightCloseOverAWideCaster) {
    // Just over one side of a wide slab: the side faces it stands between
    // face away from it although they face the light's position vector.
    Light(3, 7, 0, 1);
    AddCaster({0, 4, 0}, {4, 0.3f, 4});
    Camera({0, 28, 38}, {0, 0, 0});
    ExpectTruth();
}

TEST_F(ShadowTruthTest, DirectionalLight) {
    Light(2, 5, 1, 0);
    AddCaster({-3, 4, 2}, {1.5f, 3, 1.5f}, 30);
    AddCaster({6, 2, -4}, {2, 1, 2});
    Camera({0, 30, 35}, {0, 0, 0});
    ExpectTruth();
}

TEST_F(ShadowTruthTest, TwoCastersWhoseShadowsOverlap) {
    Light(4, 30, 3, 1);
    AddCaster({0, 4, 0}, {2, 2, 2});
    AddCaster({1, 12, 1}, {2.5f, 1, 2.5f}, 45);
    Camera({0, 30, 35}, {0, 0, 0});
    ExpectTruth();
}

TEST_F(ShadowTruthTest, OpenMeshCasters) {
    // A box without its lid, the light falling into it, which casts with
    // its hole closed; and a pipe open at both ends, which lets light
    // through and casts from both sides of its faces.
    MeshShape box = CubeShape({Top}), pipe = CubeShape({Top, Bottom});
    Light(1, 25, 0.5f, 1);
    AddCaster(WriteShape("truth-open-box", box), box, {-5, 6, 0}, {3, 2, 3}, 15);
    AddCaster(WriteShape("truth-pipe", pipe), pipe, {6, 6, -2}, {2.5f, 2, 2.5f}, 30);
    Camera({0, 30, 35}, {0, 0, 0});
    ExpectTruth();
}
