/*
 * Tests GameObject3D and GameObjectManager on objects built by the scene_fixture helpers. The
 * tests cover a fresh object's flags and how it ignores requests while it has no model. They check
 * when a 3ds-backed shadow volume is rebuilt and when an MD2-backed object stays dirty. They also
 * cover what each loader returns, the one-time console report of open edges on a caster, and the
 * manager's running vertex total.
 */
#include "scene/gl/GameObject3D.h"

#include <gtest/gtest.h>

#include <string>

#include "ConsoleCapture.h"
#include "SceneFixture.h"
#include "scene/gl/Md2Model.h"
#include "scene/gl/Model3ds.h"

using namespace scene_fixture;

// A default object has no model, so the later SetPosition(1, 2, 3) still leaves x at 0, and
// drawing or updating adds no vertices.
TEST(GameObject3D, NewObjectIsActiveDirtyUnseenAndCastsNoShadow) {
    GameObject3D object;
    EXPECT_TRUE(object.IsActive());
    EXPECT_FALSE(object.CastsShadow());
    EXPECT_FALSE(object.IsVisible());
    EXPECT_TRUE(object.IsShadowDirty());
    EXPECT_EQ(object.GetKind(), GameObject3D::XmlKind);
    // Without a model every request is ignored.
    object.SetPosition(1, 2, 3);
    object.Draw(true);
    object.UpdateShadowVolume();
    EXPECT_EQ(object.GetVertexCount(), 0);
    EXPECT_FLOAT_EQ(object.GetPosition().x, 0);
}

TEST(GameObject3D, ThreeDsObjectRebuildsOnlyAfterAChange) {
    // Mesh makes a shadow-casting cube at y = 3. The test owns the pointer and deletes it at the
    // end.
    GameObject3D* object = Mesh(CubeFile(), {0, 3, 0}, {1, 1, 1}, true);
    object->UpdateShadowVolume();
    EXPECT_FALSE(object->IsShadowDirty());
    // volume refers into the model's shadow list, so it sees each rebuild, while first keeps a
    // copy of the original vertex.
    const ShadowVolume& volume = object->GetModel3ds()->GetShadows().at(0);
    Vector3 first = volume.volumeVertices.at(0);
    // An update with nothing changed leaves the flag clear.
    object->UpdateShadowVolume();
    EXPECT_FALSE(object->IsShadowDirty());

    struct Change {
        const char* name;
        void (*apply)(GameObject3D&);
    } changes[] = {
        {"position", [](GameObject3D& o) { o.SetPosition(0, 5, 0); }},
        {"scale", [](GameObject3D& o) { o.SetScale(2, 2, 2); }},
        {"rotation", [](GameObject3D& o) { o.SetRotation(30); }},
    };
    // Each change must set the dirty flag and the next update must clear it. SCOPED_TRACE names
    // the change that failed.
    for (const Change& c : changes) {
        SCOPED_TRACE(c.name);
        c.apply(*object);
        EXPECT_TRUE(object->IsShadowDirty());
        object->UpdateShadowVolume();
        EXPECT_FALSE(object->IsShadowDirty());
    }
    // The cube now stands at y = 5, scaled by 2 and turned 30, so the first vertex's y differs
    // from the build at y = 3.
    EXPECT_NE(volume.volumeVertices.at(0).y, first.y) << "rebuilt where the cube now stands";
    delete object;
}

TEST(GameObject3D, Md2ObjectStaysDirty) {
    GameObject3D object;
    object.LoadMd2("Data/Models/MD2/r2d2/tris.md2", "Data/Models/MD2/r2d2/r2d2.pcx");
    EXPECT_EQ(object.GetKind(), GameObject3D::Md2Kind);
    object.SetCastsShadow(true);
    // Unlike the 3ds cube, three updates in a row never clear the flag, yet a volume with vertices
    // is built.
    for (int i = 0; i < 3; ++i) {
        object.UpdateShadowVolume();
        EXPECT_TRUE(object.IsShadowDirty());
    }
    EXPECT_GT(object.GetMd2Model()->GetShadow().volumeVertexCount, 0u);
}

TEST(GameObject3D, LoadsAnswerWhetherTheReaderTookTheFile) {
    GameObject3D object;
    // One object takes each reader in turn, and each accepted file returns true.
    EXPECT_TRUE(object.LoadMd2("Data/Models/MD2/r2d2/tris.md2", nullptr));
    EXPECT_TRUE(object.Load3ds("Data/Models/demo/", CubeFile().c_str(), false));
    EXPECT_TRUE(object.LoadXml("Data/Models/xml/sample.xml"));
    // A file of another kind is refused by each reader, and a missing one.
    EXPECT_FALSE(object.LoadMd2(CubeFile().c_str(), nullptr));
    EXPECT_EQ(object.GetMd2Model()->GetVertexCount(), 0);
    EXPECT_FALSE(object.Load3ds("Data/Models/demo/", "Data/Models/MD2/r2d2/tris.md2", false));
    EXPECT_FALSE(object.LoadXml(CubeFile().c_str()));
    EXPECT_FALSE(object.LoadMd2("Data/Models/MD2/missing.md2", nullptr));
}

TEST(GameObject3D, CasterWithOpenEdgesIsNamedOnce) {
    // The assimp figure has holes; the demo's own figure is closed.
    const std::string faerie = "/usr/share/assimp/models/MD2/faerie.md2";
    GameObject3D open;
    ConsoleCapture console;
    open.LoadMd2(faerie.c_str(), nullptr);
    open.SetCastsShadow(true);
    // Turning casting on a second time must not print again. The expected output holds exactly one
    // line, with the count of 48 open edges.
    open.SetCastsShadow(true);
    EXPECT_EQ(console.Out(), "Open edges in " + faerie + ": 48 (its shadow volume is closed over them)\n");
    EXPECT_FALSE(open.GetMd2Model()->GetShadowCaster().IsClosed());

    // A receiver is not named, nor a closed caster.
    GameObject3D ground, vader;
    console.Clear();
    // The ground never casts, and vader is made a caster before its file loads. Neither prints,
    // although the ground has open edges.
    ground.Load3ds("", GroundFile().c_str(), false);
    vader.SetCastsShadow(true);
    vader.LoadMd2("Data/Models/MD2/vader/tris.md2", nullptr);
    EXPECT_EQ(console.Out().find("Open edges"), std::string::npos) << console.Out();
    EXPECT_GT(ground.GetModel3ds()->GetOpenEdges(), 0u);
}

TEST(GameObjectManager, VertexTotalCountsObjectsAsAdded) {
    GameObjectManager manager;
    manager.Add(new GameObject3D);
    // The object added just before has no model, so the total stays 0.
    EXPECT_EQ(manager.GetVertexTotal(), 0) << "an object without a model adds nothing";
    GameObject3D* cube = Mesh(CubeFile(), {0, 0, 0}, {1, 1, 1}, false);
    manager.Add(cube);
    EXPECT_EQ(manager.GetVertexTotal(), 36);
    GameObject3D* figure = new GameObject3D;
    figure->LoadMd2("Data/Models/MD2/vader/tris.md2", nullptr);
    // The figure's count is read before Add, so the total can be checked as 36 from the cube plus
    // this number.
    int32_t figureVertices = figure->GetVertexCount();
    EXPECT_GT(figureVertices, 0);
    manager.Add(figure);
    EXPECT_EQ(manager.GetVertexTotal(), 36 + figureVertices);
}
