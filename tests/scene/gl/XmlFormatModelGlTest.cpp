#include "scene/gl/XmlFormatModel.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "ConsoleCapture.h"
#include "SceneFixture.h"
#include "scene/math/VectorMath.h"

using namespace scene_fixture;

namespace {

const char* const kSample = "Data/Models/xml/sample.xml";

std::string WriteText(const std::string& name, const std::string& text) {
    return WriteTempFile(name, std::vector<uint8_t>(text.begin(), text.end()));
}

// A flat plate 4 long (x) and 1 wide (z) facing up: a textured quad (the
// sample's boards) and a plain triangle sharing its edge, the triangle last.
std::string PlateFile() {
    return WriteText("plate.xml", R"(<HeronModelFormat>
  <model name="plate" numsubobjects="1" nummaterials="2">
    <material name="boards" opacity="1">
      <ambient r="1" g="1" b="1" a="1"/><diffuse r="1" g="1" b="1" a="1"/><specular r="0" g="0" b="0" a="1"/>
      <texture colormap="Data/Models/xml/sample.bmp"/>
    </material>
    <material name="plain" opacity="1">
      <ambient r="1" g="1" b="1" a="1"/><diffuse r="1" g="1" b="1" a="1"/><specular r="0" g="0" b="0" a="1"/>
    </material>
    <object name="plate" numvertices="5" numfaces="2">
      <position x="0" y="0" z="0"/><orientation angle="0" x="0" y="1" z="0"/>
      <vertex x="-2" y="0" z="-0.5" u0="0" v0="0" r="1" g="1" b="1" a="1"/>
      <vertex x="-2" y="0" z="0.5" u0="0" v0="1" r="1" g="1" b="1" a="1"/>
      <vertex x="1" y="0" z="0.5" u0="1" v0="1" r="1" g="1" b="1" a="1"/>
      <vertex x="1" y="0" z="-0.5" u0="1" v0="0" r="1" g="1" b="1" a="1"/>
      <vertex x="2" y="0" z="0" r="1" g="1" b="1" a="1"/>
      <face a="0" b="1" c="2" d="3" materialindex="0"/>
      <face a="3" b="2" c="4" materialindex="1"/>
    </object>
  </model>
</HeronModelFormat>
)");
}

GameObject3D* XmlObject(const std::string& path, Vector3 position, Vector3 scale, float angle) {
    GameObject3D* object = new GameObject3D;
    {
        ConsoleCapture quiet;
        object->LoadXml(path.c_str());
    }
    object->SetCastsShadow(true);
    object->SetPosition(position.x, position.y, position.z);
    object->SetScale(scale.x, scale.y, scale.z);
    object->SetRotation(angle);
    return object;
}

void ExpectHalf(Rgb lit, Rgb shadowed, const char* where) {
    SCOPED_TRACE(where);
    ASSERT_GT(lit.r + lit.g + lit.b, 150) << "the ground is lit";
    EXPECT_NEAR(shadowed.r, lit.r / 2, 2);
    EXPECT_NEAR(shadowed.g, lit.g / 2, 2);
    EXPECT_NEAR(shadowed.b, lit.b / 2, 2);
}

void ExpectSame(Rgb a, Rgb b, const char* where) {
    SCOPED_TRACE(where);
    EXPECT_EQ(a.r, b.r);
    EXPECT_EQ(a.g, b.g);
    EXPECT_EQ(a.b, b.b);
}

// Where a model point lands on the ground (y = 0) when carried along the
// shadow's one extrusion direction.
Vector3 AlongShadow(const ShadowVolume& shadow, Vector3 p) {
    Vector3 d = shadow.extrusionDir;
    float s = -p.y / d.y;
    return Vector3(p.x + s * d.x, 0, p.z + s * d.z);
}

class XmlFormatModelTest : public ::testing::Test {
protected:
    void SetUp() override {
        ResetState();
        gCamera->PositionCamera(0, 40, 30, 0, 0, 0, 0, 1, 0);
        ground = GroundFile();
    }
    void TearDown() override { ResetState(); }

    // The frame with the stencil switch off, then on.
    void DrawLitThenShadowed() {
        gGraphicsCore->SetStencilShadows(false);
        DrawFrame(scene);
        for (size_t i = 0; i < points.size(); ++i) lit[i] = ColourAt(points[i]);
        gGraphicsCore->SetStencilShadows(true);
        DrawFrame(scene);
        for (size_t i = 0; i < points.size(); ++i) shadowed[i] = ColourAt(points[i]);
    }
    void Watch(std::vector<Vector3> at) {
        points = std::move(at);
        lit.assign(points.size(), Rgb{});
        shadowed.assign(points.size(), Rgb{});
    }

    std::string ground;
    GameObjectManager scene;
    std::vector<Vector3> points;
    std::vector<Rgb> lit, shadowed;
};

}  // namespace

TEST_F(XmlFormatModelTest, SampleHouseCastsItsShadowOnTheGround) {
    // A light high up to the right: the house, lifted 3 over the ground and
    // doubled, throws its shadow to the left of itself.
    PlaceLight(40, 60, 0);
    scene.Add(Mesh(ground, {0, 0, 0}, {1, 1, 1}, false));
    int32_t groundVertices = scene.GetVertexTotal();
    GameObject3D* house = XmlObject(kSample, {0, 3, 0}, {2, 2, 2}, 0);
    scene.Add(house);
    ASSERT_EQ(house->GetKind(), GameObject3D::XmlKind);
    const XmlModel* model = house->GetXmlModel()->GetModel();
    ASSERT_NE(model, nullptr);
    EXPECT_EQ(model->materials[0].colorMap, "Data/Models/xml/sample.bmp");
    EXPECT_NE(model->materials[0].textureHandle, kXmlNoTexture);
    EXPECT_NE(model->materials[0].textureHandle, 0u) << "the boards loaded";
    // The house's box, doubled and lifted: floor at 3, ridge at 3 + 2 x 2.5.
    EXPECT_FLOAT_EQ(house->GetBoundsMin().x, -2);
    EXPECT_FLOAT_EQ(house->GetBoundsMin().y, 3);
    EXPECT_FLOAT_EQ(house->GetBoundsMax().y, 8);
    EXPECT_FLOAT_EQ(house->GetBoundsMax().z, 2);
    EXPECT_EQ(house->GetVertexCount(), 0);
    EXPECT_EQ(scene.GetVertexTotal(), groundVertices) << "XML objects add nothing to the vertex total";

    // Build once to learn the direction, then watch the point under the
    // middle of the house and one far from it.
    house->UpdateShadowVolume();
    const ShadowVolume& shadow = house->GetXmlModel()->GetShadow();
    ASSERT_GT(shadow.volumeVertexCount, 0u);
    Vector3 inShadow = AlongShadow(shadow, {0, 6, 0});
    EXPECT_LT(inShadow.x, -3) << "left of the house, where the camera sees the ground";
    house->SetShadowDirty(true);
    Watch({inShadow, {10, 0, 10}, {8, 0, 0}});
    DrawLitThenShadowed();
    EXPECT_TRUE(house->IsVisible());
    EXPECT_FALSE(house->IsShadowDirty());
    ExpectHalf(lit[0], shadowed[0], "under the house's shadow");
    ExpectSame(lit[1], shadowed[1], "far away");
    ExpectSame(lit[2], shadowed[2], "on the lit side");
}

TEST_F(XmlFormatModelTest, ScaledAndTurnedPlateCastsTheShadowOfItsDrawnShape) {
    // Stretched twice along its length and turned a quarter round, the plate
    // runs along z from -4 to 4; unplaced walls would lie along x. Seen from
    // the side, the camera sees the ground under the whole plate.
    PlaceLight(0, 20, 0);
    gCamera->PositionCamera(30, 40, 0, 0, 0, 0, 0, 1, 0);
    GameObject3D* plate = XmlObject(PlateFile(), {0, 4, 0}, {2, 1, 1}, 90);
    scene.Add(plate);

    // Drawn alone: where the plate is, and where its unturned self would be.
    DrawFrame(scene);
    const Rgb background{26, 26, 26};  // the frame's clear colour, 0.1
    Rgb onPlate = ColourAt({0, 4, 3}), besidePlate = ColourAt({1.5f, 4, 0});
    EXPECT_GT(onPlate.r + onPlate.g + onPlate.b, 3 * 26 + 60);
    ExpectSame(background, besidePlate, "where the unturned plate would be");

    scene.Add(Mesh(ground, {0, 0, 0}, {1, 1, 1}, false));
    Watch({{0, 0, 2.5f}, {0, 0, -1.5f}, {1.5f, 0, 0}, {-1.5f, 0, 0}, {0, 0, -7}});
    DrawLitThenShadowed();
    ExpectHalf(lit[0], shadowed[0], "under one end");
    ExpectHalf(lit[1], shadowed[1], "under the other end");
    ExpectSame(lit[2], shadowed[2], "where the unturned plate's shadow would be");
    ExpectSame(lit[3], shadowed[3], "there on the other side");
    ExpectSame(lit[4], shadowed[4], "past the tip");
}

TEST_F(XmlFormatModelTest, SubObjectsOutsideTheViewAreNotSent) {
    // A triangle at the origin and a quad far off to the side of the view.
    std::string path = WriteText("two.xml", R"(<HeronModelFormat>
  <model name="two" numsubobjects="2" nummaterials="0">
    <object name="near" numvertices="3" numfaces="1">
      <vertex x="0" y="0" z="0"/><vertex x="0" y="0" z="1"/><vertex x="1" y="0" z="0"/>
      <face a="0" b="1" c="2"/>
    </object>
    <object name="far" numvertices="4" numfaces="1">
      <vertex x="500" y="0" z="0"/><vertex x="500" y="0" z="1"/><vertex x="501" y="0" z="1"/><vertex x="501" y="0" z="0"/>
      <face a="0" b="1" c="2" d="3"/>
    </object>
  </model>
</HeronModelFormat>
)");
    XmlFormatModel model;
    {
        ConsoleCapture quiet;
        ASSERT_TRUE(model.Load(path.c_str()));
    }
    auto trianglesSent = [&] {
        glMatrixMode(GL_MODELVIEW);
        glLoadIdentity();
        gCamera->Look();
        GLuint query = 0;
        glGenQueries(1, &query);
        glBeginQuery(GL_PRIMITIVES_GENERATED, query);
        model.Draw(true);
        glEndQuery(GL_PRIMITIVES_GENERATED);
        GLuint count = 0;
        glGetQueryObjectuiv(query, GL_QUERY_RESULT, &count);
        glDeleteQueries(1, &query);
        return count;
    };
    EXPECT_EQ(trianglesSent(), 1u) << "the far quad is skipped";
    // Moved over, the quad comes into view and the triangle leaves it.
    model.SetPosition(-500, 0, 0);
    EXPECT_EQ(trianglesSent(), 2u) << "the quad as two triangles";
    EXPECT_EQ(glGetError(), static_cast<GLenum>(GL_NO_ERROR));
}

TEST_F(XmlFormatModelTest, FacesUseTheirOwnMaterialTexture) {
    XmlFormatModel plate;
    {
        ConsoleCapture quiet;
        ASSERT_TRUE(plate.Load(PlateFile().c_str()));
    }
    const XmlModel& model = *plate.GetModel();
    uint32_t boards = model.materials[0].textureHandle;
    ASSERT_NE(boards, kXmlNoTexture);
    EXPECT_EQ(model.materials[1].textureHandle, kXmlNoTexture);

    // Textured: the plain triangle drawn last leaves texturing off.
    glEnable(GL_TEXTURE_2D);
    plate.Draw(true);
    EXPECT_FALSE(glIsEnabled(GL_TEXTURE_2D));
    GLint bound = 0;
    glGetIntegerv(GL_TEXTURE_BINDING_2D, &bound);
    EXPECT_EQ(static_cast<uint32_t>(bound), boards) << "the quad bound its boards; nothing bound a missing map";

    // Bare: the caller's texture and switch stay as they were.
    GLuint own = 0;
    glGenTextures(1, &own);
    glBindTexture(GL_TEXTURE_2D, own);
    glEnable(GL_TEXTURE_2D);
    plate.Draw(false);
    EXPECT_TRUE(glIsEnabled(GL_TEXTURE_2D));
    glGetIntegerv(GL_TEXTURE_BINDING_2D, &bound);
    EXPECT_EQ(static_cast<GLuint>(bound), own);
    glDeleteTextures(1, &own);
    glDisable(GL_TEXTURE_2D);
    EXPECT_EQ(glGetError(), static_cast<GLenum>(GL_NO_ERROR));
}

TEST_F(XmlFormatModelTest, TexturedWallsShowTheBoards) {
    // Seen from the front, lit from the front: textured, the wall takes the
    // boards' brown; bare, it stays the grey of the lighting alone.
    PlaceLight(0, 10, 40);
    gCamera->PositionCamera(0, 2, 12, 0, 2, 0, 0, 1, 0);
    XmlFormatModel house;
    {
        ConsoleCapture quiet;
        ASSERT_TRUE(house.Load(kSample));
    }
    house.SetScale(2, 2, 2);
    auto wallColour = [&](bool textured) {
        glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
        glMatrixMode(GL_MODELVIEW);
        glLoadIdentity();
        gCamera->Look();
        glEnable(GL_LIGHTING);
        glEnable(GL_LIGHT0);
        glDepthFunc(GL_LEQUAL);
        glDisable(GL_TEXTURE_2D);
        house.Draw(textured);
        return ColourAt({0.3f, 1.2f, 2});
    };
    Rgb boards = wallColour(true), bare = wallColour(false);
    EXPECT_GT(boards.r - boards.b, 40) << boards.r << " " << boards.g << " " << boards.b;
    EXPECT_NEAR(bare.r, bare.b, 3);
    glDisable(GL_TEXTURE_2D);
}

TEST_F(XmlFormatModelTest, FailedLoadDrawsNothingAndTheProgramGoesOn) {
    PlaceLight(0, 20, 0);
    scene.Add(Mesh(ground, {0, 0, 0}, {1, 1, 1}, false));
    Watch({{0, 0, 0}, {1, 0, 1}});
    DrawLitThenShadowed();
    std::vector<Rgb> before = shadowed;

    struct Case {
        const char* name;
        std::string path;
    } cases[] = {
        {"missing file", "Data/Models/xml/missing.xml"},
        {"broken document", WriteText("broken.xml", "<HeronModelFormat><model name=\"x\"/></Other>")},
        {"missing attribute", WriteText("nameless.xml", "<HeronModelFormat><model/></HeronModelFormat>")},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        GameObject3D* object = XmlObject(c.path, {0, 4, 0}, {2, 2, 2}, 30);
        scene.Add(object);
        EXPECT_EQ(object->GetKind(), GameObject3D::XmlKind);
        EXPECT_EQ(object->GetXmlModel()->GetModel(), nullptr);
        for (const Vector3* corner : {&object->GetBoundsMin(), &object->GetBoundsMax()}) {
            EXPECT_EQ(corner->x, 0.0f);
            EXPECT_EQ(corner->y, 0.0f);
            EXPECT_EQ(corner->z, 0.0f);
        }

        GLint depth = 0, after = 0;
        glGetIntegerv(GL_MODELVIEW_STACK_DEPTH, &depth);
        DrawLitThenShadowed();
        object->DrawBoundingBox();
        object->DrawShadowVolume();
        glGetIntegerv(GL_MODELVIEW_STACK_DEPTH, &after);
        EXPECT_EQ(depth, after);
        EXPECT_EQ(object->GetXmlModel()->GetShadow().volumeVertexCount, 0u);
        for (size_t i = 0; i < points.size(); ++i) ExpectSame(before[i], shadowed[i], "the ground as it was");
        EXPECT_EQ(glGetError(), static_cast<GLenum>(GL_NO_ERROR));
    }
}
