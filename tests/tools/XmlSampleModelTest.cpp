// The sample XML model: a valid document of the engine's format, with a
// quad and triangles, a textured and a plain material, and a closed surface
// wound outward so it casts a clean shadow.
#include "demodata/XmlSampleModel.h"

#include <gtest/gtest.h>

#include <map>
#include <utility>

#include "formats/model/XmlModel.h"
#include "formats/xml/xmlParser.h"
#include "scene/math/VectorMath.h"

namespace {

XmlModel DecodeSample() {
    XmlModel model;
    // Through the text, as the engine will read the file.
    std::string text = XmlSampleModel::Document("Data/Models/xml/sample.bmp").ToText(true);
    XmlParseResult result;
    XmlElement root = ParseText(text.c_str(), "HeronModelFormat", &result);
    EXPECT_EQ(result.error, XmlError::None);
    DecodeResult<XmlModelError> decoded = model.Decode(root);
    EXPECT_TRUE(decoded.Ok()) << XmlModelMessage(decoded, "sample.xml");
    return model;
}

TEST(XmlSampleModelTest, DecodesWithQuadsTrianglesAndBothMaterialKinds) {
    XmlModel model = DecodeSample();
    ASSERT_EQ(model.subObjects.size(), 1u);
    ASSERT_EQ(model.materials.size(), 2u);
    EXPECT_EQ(model.materials[0].colorMap, "Data/Models/xml/sample.bmp");
    EXPECT_EQ(model.materials[1].colorMap, "");
    int quads = 0, triangles = 0;
    for (const XmlFace& face : model.subObjects[0].faces) {
        (face.index[3] == kXmlNoIndex ? triangles : quads)++;
        EXPECT_LT(face.materialIndex, 2u);
    }
    EXPECT_EQ(quads, 5);
    EXPECT_EQ(triangles, 4);
    // The ridge point goes without a texture coordinate.
    EXPECT_EQ(model.subObjects[0].vertices.back().u0, -1.0f);
}

TEST(XmlSampleModelTest, SurfaceIsClosedAndFacesOutward) {
    XmlModel model = DecodeSample();
    const XmlSubObject& house = model.subObjects[0];
    Vector3 centre((model.boundsMin.x + model.boundsMax.x) / 2, (model.boundsMin.y + model.boundsMax.y) / 2,
                   (model.boundsMin.z + model.boundsMax.z) / 2);
    std::map<std::pair<uint32_t, uint32_t>, int> walked;
    for (const XmlFace& face : house.faces) {
        int n = face.index[3] == kXmlNoIndex ? 3 : 4;
        for (int i = 0; i < n; ++i) ++walked[{face.index[i], face.index[(i + 1) % n]}];
        const XmlVertex& a = house.vertices[face.index[0]];
        Vector3 outward = SubtractVectors(Vector3(a.x, a.y, a.z), centre);
        EXPECT_GT(DotProduct(face.normal, outward), 0.0f);
    }
    // Every edge walked once each way round.
    for (const auto& [edge, count] : walked) {
        EXPECT_EQ(count, 1);
        EXPECT_EQ(walked.count({edge.second, edge.first}), 1u) << edge.first << "-" << edge.second;
    }
}

}  // namespace
