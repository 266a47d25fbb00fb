/*
 * Builds small 3DS files in memory from fixture chunks, loads them with Model3ds and checks what a
 * load produces: textures looked up in a folder, per-sub-object buffers, one shadow volume per
 * sub-object, the GL state a draw leaves behind, and that a failed load turns every later call
 * into a no-op. Each test writes its own temp file through TexturedThenBareFile, so no test
 * depends on another's file. SetUp resets shared state and places the camera before each test.
 */
#include "scene/gl/Model3ds.h"

#include <gtest/gtest.h>

#include <string>

#include "MeshFixtures.h"
#include "SceneFixture.h"

using namespace scene_fixture;
using namespace threeds;

namespace {

// One flat triangle in the y = 0 plane, with corners at x, x and x + 1, whose single face uses the
// named material. Texture coordinates are added only on request, so a sub-object built without
// them gets no texture-coordinate buffer.
Bytes Triangle(const std::string& name, float x, const std::string& material, bool texCoords) {
    Bytes mesh = Join({Vertices({{x, 0, 0}, {x, 0, 1}, {x + 1, 0, 0}}), Faces({{0, 1, 2}}, FaceMaterial(material, 1))});
    if (texCoords) mesh = Join({mesh, TexCoords({{0, 0}, {0, 1}, {1, 0}})});
    return ObjectChunk(name, mesh);
}

// A textured triangle, then a bare one, then materials past the tenth with
// texture names.
std::string TexturedThenBareFile(int extraMaterials) {
    // The material order fixes the indices the tests read: "tex" is 0, "bare" is 1 and the extras
    // start at 2. With 12 extras there are 14 materials.
    Bytes editor = Join({MaterialChunk("tex", "floor.jpg", ByteColour(200, 200, 200)),
                         MaterialChunk("bare", "", ByteColour(90, 90, 90))});
    for (int i = 0; i < extraMaterials; ++i)
        editor = Join({editor, MaterialChunk("extra" + std::to_string(i), "floor.jpg", ByteColour(1, 2, 3))});
    // The textured triangle comes first, so the bare one is drawn after texturing has been
    // switched on.
    editor = Join({editor, Triangle("first", 0, "tex", true), Triangle("second", 3, "bare", false)});
    return WriteTempFile("two.3ds", File(editor));
}

class Model3dsTest : public ::testing::Test {
protected:
    void SetUp() override {
        ResetState();
        // Eye at (0, 10, 10), looking at the origin with y up.
        gCamera->PositionCamera(0, 10, 10, 0, 0, 0, 0, 1, 0);
        glMatrixMode(GL_MODELVIEW);
        glLoadIdentity();
        gCamera->Look();
    }
};

}  // namespace

TEST_F(Model3dsTest, LoadsTexturesAndBuffersAndOneVolumePerSubObject) {
    Model3ds model;
    ASSERT_TRUE(model.Load("Data/Models/demo/", TexturedThenBareFile(0).c_str(), false));
    ASSERT_EQ(model.GetData().subObjects.size(), 2u);
    EXPECT_NE(model.GetTexture(0), 0u) << "floor.jpg from the texture folder";
    EXPECT_EQ(model.GetTexture(1), 0u);
    // The texture id follows the material index even when no texture was loaded for that material.
    EXPECT_EQ(model.GetData().materials[1].textureId, 1);
    EXPECT_NE(model.GetData().subObjects[0].positionBuffer, 0u);
    EXPECT_NE(model.GetData().subObjects[0].texCoordBuffer, 0u);
    EXPECT_EQ(model.GetData().subObjects[1].texCoordBuffer, 0u);
    // Two triangles of three vertices each give 6.
    EXPECT_EQ(model.GetVertexCount(), 6);

    EXPECT_TRUE(model.GetShadows().empty());
    model.SetScale(1, 1, 1);
    model.BuildShadowVolume(PointShadowScene({0, 50, 0}));
    ASSERT_EQ(model.GetShadows().size(), 2u);
    EXPECT_EQ(model.GetShadows()[0].volumeVertexCount, 18u);
    EXPECT_EQ(model.GetShadows()[1].volumeVertexCount, 18u);
    // Building a second time replaces the volumes rather than adding to them, so the count stays
    // at two.
    model.BuildShadowVolume(PointShadowScene({0, 50, 0}));
    EXPECT_EQ(model.GetShadows().size(), 2u);
}

TEST_F(Model3dsTest, BareSubObjectAfterATexturedOneDrawsWithoutTexture) {
    Model3ds model;
    ASSERT_TRUE(model.Load("Data/Models/demo/", TexturedThenBareFile(0).c_str(), false));
    model.SetScale(1, 1, 1);
    model.Draw(true);
    EXPECT_FALSE(glIsEnabled(GL_TEXTURE_2D));
    GLint buffer = -1;
    glGetIntegerv(GL_ARRAY_BUFFER_BINDING_ARB, &buffer);
    EXPECT_EQ(buffer, 0) << "client arrays after the draw read from memory again";
}

TEST_F(Model3dsTest, MaterialsPastTheTenthGetNoTextureSlot) {
    Model3ds model;
    ASSERT_TRUE(model.Load("Data/Models/demo/", TexturedThenBareFile(12).c_str(), false));
    ASSERT_EQ(model.GetData().materials.size(), 14u);
    // Only slots 0 to 9 get a texture. Index 9 is extra7 and holds floor.jpg; index 10 is extra8
    // and gets none, although it names the same file.
    EXPECT_NE(model.GetTexture(9), 0u);
    EXPECT_EQ(model.GetTexture(10), 0u);
    EXPECT_EQ(model.GetTexture(13), 0u);
    EXPECT_EQ(model.GetData().materials[13].textureId, 13);
}

TEST_F(Model3dsTest, LongTextureFolderIsJoinedWhole) {
    // Far longer than any fixed path buffer; the join must neither overrun
    // nor cut it.
    std::string folder = "Data/Models/demo/" + std::string(300, '/');
    Model3ds model;
    ASSERT_TRUE(model.Load(folder.c_str(), TexturedThenBareFile(0).c_str(), false));
    EXPECT_NE(model.GetTexture(0), 0u);
}

TEST_F(Model3dsTest, FailedLoadDrawsBuildsAndBoxesNothing) {
    Model3ds model;
    // The load fails, so the position and scale set below must not move the zero bounds. Building
    // and drawing must leave no shadows, the same modelview stack depth and no GL error.
    EXPECT_FALSE(model.Load("Data/", "Data/Models/demo/missing.3DS", false));
    model.SetPosition(5, 6, 7);
    model.SetScale(2, 2, 2);
    EXPECT_FLOAT_EQ(model.GetBoundsMin().x, 0);
    EXPECT_FLOAT_EQ(model.GetBoundsMax().z, 0);
    model.BuildShadowVolume(PointShadowScene({0, 50, 0}));
    EXPECT_TRUE(model.GetShadows().empty());
    GLint depth = 0, after = 0;
    glGetIntegerv(GL_MODELVIEW_STACK_DEPTH, &depth);
    model.Draw(true);
    model.DrawBoundingBox();
    glGetIntegerv(GL_MODELVIEW_STACK_DEPTH, &after);
    EXPECT_EQ(depth, after);
    EXPECT_EQ(glGetError(), static_cast<GLenum>(GL_NO_ERROR));
}
