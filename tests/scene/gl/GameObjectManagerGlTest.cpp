#include "scene/gl/GameObjectManager.h"

#include <gtest/gtest.h>

#include <cstdlib>

#include "SceneFixture.h"

using namespace scene_fixture;

namespace {

// The ground under a light straight overhead, seen from above and in front.
// A cube of half-width 2 standing on 4..8 throws a square shadow reaching
// out to 3.33 from the centre.
class ShadowSceneTest : public ::testing::Test {
protected:
    void SetUp() override {
        ResetState();
        gCamera->PositionCamera(0, 40, 30, 0, 0, 0, 0, 1, 0);
        PlaceLight(0, 20, 0);
        ground = GroundFile();
        cube = CubeFile();
    }
    void TearDown() override {
        gGraphicsCore->twoSidedStencil = hadTwoSided;
        ResetState();
    }

    GameObjectManager& Scene() { return scene; }
    void AddGround() { scene.Add(Mesh(ground, {0, 0, 0}, {1, 1, 1}, false)); }
    GameObject3D* AddCube(Vector3 position, float halfWidth) {
        GameObject3D* object = Mesh(cube, position, {halfWidth, halfWidth, halfWidth}, true);
        scene.Add(object);
        return object;
    }

    std::string ground, cube;
    GameObjectManager scene;
    bool hadTwoSided = gGraphicsCore->twoSidedStencil;
};

void ExpectHalf(Rgb lit, Rgb shadowed) {
    EXPECT_NEAR(shadowed.r, lit.r / 2, 2);
    EXPECT_NEAR(shadowed.g, lit.g / 2, 2);
    EXPECT_NEAR(shadowed.b, lit.b / 2, 2);
}

void ExpectSame(Rgb a, Rgb b) {
    EXPECT_EQ(a.r, b.r);
    EXPECT_EQ(a.g, b.g);
    EXPECT_EQ(a.b, b.b);
}

const Vector3 kInShadow(0, 0, 2.8f);
const Vector3 kWellOutside(10, 0, 10);

}  // namespace

TEST_F(ShadowSceneTest, ShadowHalvesTheLitGroundAndLeavesTheRestAlone) {
    AddGround();
    AddCube({0, 6, 0}, 2);
    gGraphicsCore->SetStencilShadows(false);
    DrawFrame(Scene());
    Rgb litInside = ColourAt(kInShadow), litOutside = ColourAt(kWellOutside);
    ASSERT_GT(litInside.r + litInside.g + litInside.b, 150) << "the ground is lit";

    gGraphicsCore->SetStencilShadows(true);
    DrawFrame(Scene());
    ExpectHalf(litInside, ColourAt(kInShadow));
    ExpectSame(litOutside, ColourAt(kWellOutside));
}

TEST_F(ShadowSceneTest, ShadowCloseToTheCameraIsDarkenedToo) {
    // The scene at a tenth of its size, 1.5 units from the eye: nearer than
    // mid-depth, where the screen-filling quad is drawn.
    PlaceLight(0, 2, 0);
    Scene().Add(Mesh(ground, {0, 0, 0}, {0.1f, 0.1f, 0.1f}, false));
    AddCube({0, 0.6f, 0}, 0.2f);
    gCamera->PositionCamera(0, 1.2f, 1.2f, 0, 0.3f, 0, 0, 1, 0);
    const Vector3 inShadow(0, 0, 0.28f);
    gGraphicsCore->SetStencilShadows(false);
    DrawFrame(Scene());
    Rgb lit = ColourAt(inShadow);
    gGraphicsCore->SetStencilShadows(true);
    DrawFrame(Scene());
    ExpectHalf(lit, ColourAt(inShadow));
}

TEST_F(ShadowSceneTest, OverlappingShadowsDarkenOnce) {
    AddGround();
    AddCube({0, 6, 0}, 2);
    gGraphicsCore->SetStencilShadows(false);
    DrawFrame(Scene());
    Rgb lit = ColourAt(kInShadow);
    // A second, smaller cube higher up whose shadow covers the same spot.
    AddCube({0, 12, 0}, 1);
    gGraphicsCore->SetStencilShadows(true);
    DrawFrame(Scene());
    ExpectHalf(lit, ColourAt(kInShadow));
}

TEST_F(ShadowSceneTest, CasterOutOfViewStillCastsIntoIt) {
    // With the light high above, a cube far over the camera's view throws
    // its shadow onto the visible ground round the origin.
    PlaceLight(0, 100, 0);
    AddGround();
    GameObject3D* caster = AddCube({0, 62, 0}, 2);
    gCamera->PositionCamera(0, 20, 40, 0, 0, 0, 0, 1, 0);
    gGraphicsCore->SetStencilShadows(false);
    DrawFrame(Scene());
    Rgb lit = ColourAt({0, 0, 1}), litOutside = ColourAt(kWellOutside);

    gGraphicsCore->SetStencilShadows(true);
    DrawFrame(Scene());
    EXPECT_FALSE(caster->IsVisible());
    EXPECT_TRUE(caster->IsShadowInView());
    ExpectHalf(lit, ColourAt({0, 0, 1}));
    ExpectSame(litOutside, ColourAt(kWellOutside));

    // Moved off to the side, neither the cube nor its shadow can be seen.
    caster->SetPosition(300, 62, 0);
    DrawFrame(Scene());
    EXPECT_FALSE(caster->IsShadowInView());
    ExpectSame(lit, ColourAt({0, 0, 1}));
}

TEST_F(ShadowSceneTest, StencilSwitchOffDarkensNothingAndKeepsTheLightMoved) {
    AddGround();
    GameObject3D* caster = AddCube({0, 6, 0}, 2);
    gGraphicsCore->SetStencilShadows(false);
    DrawFrame(Scene());
    Rgb lit = ColourAt(kInShadow);
    Scene().SetLightMoved(true);
    DrawFrame(Scene());
    ExpectSame(lit, ColourAt(kInShadow));
    EXPECT_TRUE(Scene().LightMoved());
    EXPECT_TRUE(caster->IsShadowDirty()) << "no volume was built";

    gGraphicsCore->SetStencilShadows(true);
    DrawFrame(Scene());
    EXPECT_FALSE(Scene().LightMoved());
    EXPECT_FALSE(caster->IsShadowDirty());
}

TEST_F(ShadowSceneTest, OneSidedAndTwoSidedCountsGiveTheSameImage) {
    if (!gGraphicsCore->HasTwoSidedStencil()) GTEST_SKIP() << "no GL_EXT_stencil_two_side here";
    AddGround();
    AddCube({0, 6, 0}, 2);
    AddCube({5, 4, -3}, 1.5f);
    DrawFrame(Scene());
    std::vector<uint8_t> twoSided = ReadFrame();
    gGraphicsCore->twoSidedStencil = false;
    // Two-sided counting leaves its switch on; the one-sided pass must not
    // be thrown by it.
    DrawFrame(Scene());
    std::vector<uint8_t> oneSided = ReadFrame();
    EXPECT_TRUE(twoSided == oneSided);
    Rgb lit = ColourAt(kWellOutside), shadowed = ColourAt(kInShadow);
    EXPECT_LT(shadowed.r, lit.r) << "the images hold a shadow";
}

TEST_F(ShadowSceneTest, ShadowMapDarkensTheShadowedGroundOnly) {
    PlaceLight(5, 60, 3);
    AddGround();
    AddCube({0, 6, 0}, 2);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT | GL_STENCIL_BUFFER_BIT);
    glMatrixMode(GL_MODELVIEW);
    glLoadIdentity();
    gCamera->Look();
    Scene().RenderWithShadowMap();
    // The light stands a little to +x and +z, so the shadow falls a little
    // to -x and -z of the cube; its near edge shows in front of the cube.
    Rgb shadowed = ColourAt({-1, 0, 1.4f});
    Rgb lit = ColourAt(kWellOutside);
    EXPECT_LT(shadowed.r + shadowed.g + shadowed.b + 60, lit.r + lit.g + lit.b)
        << "shadowed " << shadowed.r << " lit " << lit.r;
    EXPECT_GT(lit.r + lit.g + lit.b, 150);
}
