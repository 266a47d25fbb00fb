/*
 * Tests Md2Model against a clock the fixture injects, so animation and shadow results depend only
 * on the member now. Before each test the fixture resets shared state, places the camera and loads
 * its view, then binds the model's clock to now. Each test sets now before calling Draw or
 * BuildShadowVolume. The tests check frame stepping, the skinned pose drawn and the client arrays
 * left off, shadows that follow the pose, an empty figure after a failed load, and world bounds
 * around the placed frame.
 */
#include "scene/gl/Md2Model.h"

#include <gtest/gtest.h>

#include <set>
#include <vector>

#include "MeshFixtures.h"
#include "SceneFixture.h"

using namespace scene_fixture;

namespace {

// Figure and skin come from the assimp sample models, read from this system path.
const char* kFaerie = "/usr/share/assimp/models/MD2/faerie.md2";
const char* kFaerieSkin = "/usr/share/assimp/models/MD2/faerie2.bmp";

class Md2ModelTest : public ::testing::Test {
protected:
    void SetUp() override {
        ResetState();
        gCamera->PositionCamera(0, 10, 80, 0, 0, 0, 0, 1, 0);
        glMatrixMode(GL_MODELVIEW);
        glLoadIdentity();
        gCamera->Look();
        // The lambda reads now at every call, so changing now moves the model's time.
        model.SetClock([this] { return now; });
    }

    Md2Model model;
    // Starts at 1000, so the first call comes long after tick 0.
    float now = 1000.0f;
};

}  // namespace

TEST_F(Md2ModelTest, AssimpFigureLoadsAndFollowsTheInjectedClock) {
    ASSERT_TRUE(model.Load(kFaerie, kFaerieSkin));
    ASSERT_GT(model.GetData().subObjects.size(), 3u);
    ASSERT_GT(model.GetData().animations.size(), 0u);
    EXPECT_NE(model.GetSkinTexture(), 0u);
    EXPECT_GT(model.GetVertexCount(), 0);
    model.SetAnimation(0);
    // Frame counts in the steps below are measured from the frame SetAnimation picked.
    int32_t start = model.GetData().currentFrame;

    // 5 key frames per second: a switch every 200 ms. The first call comes
    // long after tick 0, so it switches at once with the blend held at 1.
    struct Step {
        float now;
        int32_t framesOn;
        float elapsed;
    } steps[] = {{1000, 1, 1000}, {1100, 1, 100}, {1150, 1, 150}, {1200, 2, 200}, {1250, 2, 50}};
    for (const Step& s : steps) {
        SCOPED_TRACE(::testing::Message() << "tick " << s.now);
        now = s.now;
        model.Draw(true);
        EXPECT_EQ(model.GetData().currentFrame, start + s.framesOn);
        EXPECT_FLOAT_EQ(model.GetAnimation().elapsed, s.elapsed);
    }
    EXPECT_EQ(glGetError(), static_cast<GLenum>(GL_NO_ERROR));
}

TEST_F(Md2ModelTest, DrawsTheSkinnedPoseOfItsClockAndLeavesNoArrayOn) {
    ASSERT_TRUE(model.Load(kFaerie, kFaerieSkin));
    model.SetAnimation(1);
    model.SetPosition(0, 0, 0);
    // Each draw clears to black, so any non-black pixel belongs to the figure.
    auto drawAt = [&](float tick) {
        now = tick;
        glClearColor(0, 0, 0, 0);
        glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
        model.Draw(true);
        return ReadFrame();
    };
    std::vector<uint8_t> first = drawAt(1000.0f);
    // Half-way to the next key frame of the run.
    std::vector<uint8_t> later = drawAt(1100.0f);

    std::set<uint32_t> skinColours;
    size_t figure = 0, moved = 0;
    // Three bytes per pixel are packed into one 24-bit value, and black counts as background.
    for (size_t p = 0; p + 2 < first.size(); p += 3) {
        uint32_t rgb = first[p] << 16 | first[p + 1] << 8 | first[p + 2];
        if (rgb != 0) {
            ++figure;
            skinColours.insert(rgb);
        }
        // moved counts pixels that are figure in one draw and background in the other.
        moved += (rgb != 0) != (later[p] != 0 || later[p + 1] != 0 || later[p + 2] != 0);
    }
    std::printf("figure pixels %zu, colours %zu, pixels in or out after the step %zu\n", figure, skinColours.size(), moved);
    EXPECT_GT(figure, 3000u);
    EXPECT_GT(skinColours.size(), 200u) << "the skin is mapped onto the figure";
    EXPECT_GT(moved, 200u) << "the drawn pose follows the clock";
    // Whatever draws next from client memory must not read the figure's arrays.
    EXPECT_FALSE(glIsEnabled(GL_VERTEX_ARRAY));
    EXPECT_FALSE(glIsEnabled(GL_NORMAL_ARRAY));
    EXPECT_FALSE(glIsEnabled(GL_TEXTURE_COORD_ARRAY));
    EXPECT_EQ(glGetError(), static_cast<GLenum>(GL_NO_ERROR));
}

TEST_F(Md2ModelTest, ShadowFollowsTheAnimation) {
    ASSERT_TRUE(model.Load(kFaerie, nullptr));
    model.SetAnimation(0);
    model.SetPosition(0, 0, 0);
    // The first build yields no volume vertices, as the message states.
    model.BuildShadowVolume(PointShadowScene({40, 100, 30}));
    EXPECT_EQ(model.GetShadow().volumeVertexCount, 0u) << "the first call only counts";

    std::vector<std::vector<float>> poses;
    for (int i = 0; i < 3; ++i) {
        // Each step advances 200 ms, one key-frame period, so each build sees a new pose.
        now += 200.0f;
        model.BuildShadowVolume(PointShadowScene({40, 100, 30}));
        const ShadowVolume& shadow = model.GetShadow();
        ASSERT_GT(shadow.volumeVertexCount, 0u);
        EXPECT_EQ(shadow.volumeVertexCount % 6, 0u);
        std::vector<float> corners;
        for (uint32_t k = 0; k < shadow.volumeVertexCount; ++k)
            corners.insert(corners.end(), {shadow.volumeVertices[k].x, shadow.volumeVertices[k].y});
        poses.push_back(corners);
    }
    EXPECT_NE(poses[0], poses[1]);
    EXPECT_NE(poses[1], poses[2]);
}

TEST_F(Md2ModelTest, MissingFileLeavesAnEmptyFigureThatDrawsNothing) {
    EXPECT_FALSE(model.Load("Data/Models/MD2/nobody/tris.md2", nullptr));
    // Still running: the window stays up after a missing model.
    model.SetPosition(1, 2, 3);
    model.SetAnimation(3);
    EXPECT_FLOAT_EQ(model.GetBoundsMax().y, 0);
    // Equal depths before and after show that the empty figure's draw, box and shadow calls leave
    // the modelview stack as it was.
    GLint depth = 0, after = 0;
    glGetIntegerv(GL_MODELVIEW_STACK_DEPTH, &depth);
    model.Draw(true);
    model.DrawBoundingBox();
    model.BuildShadowVolume(PointShadowScene({0, 100, 0}));
    model.BuildShadowVolume(PointShadowScene({0, 100, 0}));
    glGetIntegerv(GL_MODELVIEW_STACK_DEPTH, &after);
    EXPECT_EQ(depth, after);
    EXPECT_EQ(model.GetShadow().volumeVertexCount, 0u);
    EXPECT_EQ(model.GetVertexCount(), 0);
}

TEST_F(Md2ModelTest, WorldBoxHoldsTheTurnedFrame) {
    ASSERT_TRUE(model.Load("Data/Models/MD2/vader/tris.md2", nullptr));
    model.SetAnimation(0);
    model.SetScale(0.35f, 0.35f, 0.35f);
    model.SetRotation(45);
    model.SetPosition(-15, -21.8f, 20);
    // The vertices of the frame now shown, indexed by currentFrame and still in model space.
    const SubObject& frame = model.GetData().subObjects[static_cast<size_t>(model.GetData().currentFrame)];
    // Built with the same position, scale and 45-degree turn given to the model, so each placed
    // vertex must fall inside its bounds.
    TransformMatrix placed = PlacementMatrix({-15, -21.8f, 20}, {0.35f, 0.35f, 0.35f}, 45);
    for (Vector3 p : frame.vertices) {
        placed.TransformPoint(p);
        // Only x and z are checked, with a 1e-3 allowance for rounding.
        EXPECT_GE(p.x, model.GetBoundsMin().x - 1e-3f);
        EXPECT_LE(p.x, model.GetBoundsMax().x + 1e-3f);
        EXPECT_GE(p.z, model.GetBoundsMin().z - 1e-3f);
        EXPECT_LE(p.z, model.GetBoundsMax().z + 1e-3f);
    }
}
