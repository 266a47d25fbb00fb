/*
 * Tests XmlModel on the HeronModelFormat document kSample. Decode turns a parsed root into
 * materials, sub-objects, vertices, faces with normals, and bounds, without printing or loading
 * textures. Load reads a file, reports progress to the console, decodes, and passes each colour
 * map to a loader callback. Each refusal case changes one piece of kSample through Replace and
 * checks the error code, the offset of the element blamed, and the message from XmlModelMessage.
 * Further tests cover letter case, counts larger than the elements present, degenerate faces,
 * truncation and unreadable files.
 */
#include "formats/model/XmlModel.h"

#include <cmath>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "ConsoleCapture.h"
#include "TruncationSweep.h"
#include "XmlTestFiles.h"
#include "formats/xml/xmlParser.h"

namespace {

// A model with a textured and a plain material and one object holding a
// triangle and a quad. Every attribute value is unique so a test can cut one
// out by its text.
const char* const kSample = R"(<?xml version="1.0" encoding="utf-8"?>
<HeronModelFormat>
  <model name="box" numsubobjects="1" nummaterials="2">
    <material name="red" opacity="0.5">
      <ambient r="0.11" g="0.12" b="0.13" a="0.14"/>
      <diffuse r="0.21" g="0.22" b="0.23" a="0.24"/>
      <specular r="0.31" g="0.32" b="0.33" a="0.34"/>
      <texture colormap="Data/red.tga"/>
    </material>
    <material name="plain" opacity="1">
      <ambient r="1" g="1" b="1" a="1"/>
      <diffuse r="1" g="1" b="1" a="1"/>
      <specular r="1" g="1" b="1" a="1"/>
    </material>
    <object name="quad" numvertices="4" numfaces="2">
      <position x="1" y="2" z="3"/>
      <orientation angle="90" x="0" y="1" z="0"/>
      <vertex x="0" y="0" z="0" u0="0.5" v0="0.25" u1="1" v1="2" u2="3" v2="4" u3="5" v3="6" r="0.9" g="0.8" b="0.7" a="0.6"/>
      <vertex x="1" y="0" z="0" u0="1" v0="0"/>
      <vertex x="0" y="1" z="0"/>
      <vertex x="1" y="1" z="-2" u0="1" v0="1"/>
      <face a="0" b="1" c="2" materialindex="1"/>
      <face a="0" b="1" c="3" d="2"/>
    </object>
  </model>
</HeronModelFormat>
)";

// Replaces only the first occurrence. When `from` is absent the test fails, but the text comes
// back unchanged so the caller can go on.
std::string Replace(std::string text, const std::string& from, const std::string& to) {
    size_t at = text.find(from);
    EXPECT_NE(at, std::string::npos) << from;
    if (at != std::string::npos) text.replace(at, from.size(), to);
    return text;
}

// Parses and decodes `xml`.
DecodeResult<XmlModelError> DecodeText(const std::string& xml, XmlModel& model) {
    XmlParseResult result;
    XmlElement root = ParseText(xml.c_str(), "HeronModelFormat", &result);
    // A parse error is reported here, but Decode still runs on whatever root the parser returned.
    EXPECT_EQ(result.error, XmlError::None) << ErrorText(result.error);
    return model.Decode(root);
}

// Where an element's name stands in `xml`: its first `<name`.
size_t ElementOffset(const std::string& xml, const std::string& name) { return xml.find("<" + name) + 1; }

// EXPECT_FLOAT_EQ accepts a difference of a few units in the last place, so decimal attributes
// such as 0.12 compare equal.
void ExpectVector(Vector3 v, float x, float y, float z) {
    EXPECT_FLOAT_EQ(v.x, x);
    EXPECT_FLOAT_EQ(v.y, y);
    EXPECT_FLOAT_EQ(v.z, z);
}

// The decode is pure: it prints nothing and loads no texture.
TEST_F(XmlTest, ModelDecodesTheSample) {
    XmlModel model;
    ConsoleCapture console;
    ASSERT_TRUE(DecodeText(kSample, model).Ok());
    EXPECT_EQ(console.Out() + console.Err(), "");
    EXPECT_EQ(model.name, "box");
    EXPECT_EQ(model.numMaterials, 2u);
    ASSERT_EQ(model.materials.size(), 2u);
    const XmlMaterial& red = model.materials[0];
    EXPECT_EQ(red.name, "red");
    EXPECT_FLOAT_EQ(red.opacity, 0.5f);
    EXPECT_FLOAT_EQ(red.ambient.g, 0.12f);
    EXPECT_FLOAT_EQ(red.diffuse.b, 0.23f);
    EXPECT_FLOAT_EQ(red.specular.a, 0.34f);
    EXPECT_EQ(red.colorMap, "Data/red.tga");
    // Decode loads no texture, so even the material with a colour map keeps kXmlNoTexture.
    EXPECT_EQ(red.textureHandle, kXmlNoTexture);
    EXPECT_EQ(model.materials[1].colorMap, "");
    EXPECT_EQ(model.materials[1].textureHandle, kXmlNoTexture);

    ASSERT_EQ(model.numSubObjects, 1u);
    const XmlSubObject& quad = model.subObjects[0];
    EXPECT_EQ(quad.name, "quad");
    ExpectVector(quad.position, 1, 2, 3);
    EXPECT_FLOAT_EQ(quad.angle, 90.0f);
    ExpectVector(quad.axis, 0, 1, 0);
    ASSERT_EQ(quad.numVertices, 4u);
    const XmlVertex& first = quad.vertices[0];
    // Vertex 0 in attribute order x, y, z, then u and v for texture sets 0 to 3.
    const float expected[] = {0, 0, 0, 0.5f, 0.25f, 1, 2, 3, 4, 5, 6};
    const float read[] = {first.x, first.y, first.z, first.u0, first.v0, first.u1,
                          first.v1, first.u2, first.v2, first.u3, first.v3};
    for (int i = 0; i < 11; ++i) EXPECT_FLOAT_EQ(read[i], expected[i]) << i;
    EXPECT_FLOAT_EQ(first.r, 0.9f);
    EXPECT_FLOAT_EQ(first.a, 0.6f);
    // Vertex 2 has no u0 attribute, and the decoded value for it is -1.
    EXPECT_FLOAT_EQ(quad.vertices[2].u0, -1.0f);

    ASSERT_EQ(quad.numFaces, 2u);
    const XmlFace& triangle = quad.faces[0];
    // The triangle has no d attribute, so its fourth index is kXmlNoIndex.
    EXPECT_EQ(triangle.index[3], kXmlNoIndex);
    EXPECT_EQ(triangle.materialIndex, 1u);
    // For corners (0,0,0), (1,0,0) and (0,1,0), (1,0,0) × (0,1,0) gives (0,0,1).
    ExpectVector(triangle.normal, 0, 0, 1);
    const XmlFace& square = quad.faces[1];
    // The quad's d attribute supplies its fourth index, 2.
    EXPECT_EQ(square.index[3], 2u);
    // The quad has no materialindex, so it gets kXmlNoMaterial.
    EXPECT_EQ(square.materialIndex, kXmlNoMaterial);
    // The normal uses corners a, b and c, which are vertices 0, 1 and 3: (1,0,0) × (1,1,-2) =
    // (0,2,1), divided by its length √5. The fourth corner plays no part.
    ExpectVector(square.normal, 0, 2 / std::sqrt(5.0f), 1 / std::sqrt(5.0f));

    // Bounds span all four vertices: z runs from -2 at vertex 3 to 0.
    ExpectVector(quad.boundsMin, 0, 0, -2);
    ExpectVector(quad.boundsMax, 1, 1, 0);
    // With one object, the model's bounds equal that object's bounds.
    ExpectVector(model.boundsMin, 0, 0, -2);
    ExpectVector(model.boundsMax, 1, 1, 0);
}

TEST_F(XmlTest, ModelNamesMatchInAnyLetterCase) {
    // Mixed-case attribute and element names are still found: a count, a colour channel, and a
    // face's corners.
    std::string shouted = Replace(Replace(Replace(kSample, "numsubobjects", "NumSubObjects"), "<diffuse r=", "<DIFFUSE R="),
                                  "<face a=\"0\" b=\"1\" c=\"2\"", "<Face A=\"0\" B=\"1\" C=\"2\"");
    XmlModel model;
    ASSERT_TRUE(DecodeText(shouted, model).Ok());
    EXPECT_EQ(model.numSubObjects, 1u);
    EXPECT_FLOAT_EQ(model.materials[0].diffuse.r, 0.21f);
    EXPECT_EQ(model.subObjects[0].faces[0].index[2], 2u);
}

// One refusal: the text replaced and its replacement, the start expected of the message, the error
// code, and the element blamed.
struct RefusalCase {
    const char* from;
    const char* to;
    const char* message;
    XmlModelError error;
    // The element the refusal points at: its first occurrence.
    const char* element;
};

// Because Replace hits the first occurrence, " r=\"0.11\"" removes the ambient r, while "
// name=\"red\"" strikes the first material and not the model. Most entries delete one attribute by
// replacing it with "".
const RefusalCase kRefusalCases[] = {
    {" name=\"box\"", "", "\nModel Name not found in the xml! Not a valid Heron Engine Model file!", XmlModelError::NoModelName, "model"},
    {" numsubobjects=\"1\"", "", "\nnumsubobjects tag not found in the xml! Not a valid Heron Engine Model file!", XmlModelError::NoSubObjectCount, "model"},
    {" nummaterials=\"2\"", "", "\nnummaterials tag not found in the xml! Not a valid Heron Engine Model file!", XmlModelError::NoMaterialCount, "model"},
    {" name=\"red\"", "", "\nname tag not found in material tag! Not a valid Heron Engine Model file!", XmlModelError::NoMaterialName, "material"},
    {" opacity=\"0.5\"", "", "\nopacity attribute not found in material tag! Not a valid Heron Engine Model file!", XmlModelError::NoOpacity, "material"},
    {" r=\"0.11\"", "", "\nr attribute not found in the ambient tag! Not a valid Heron Engine Model file!", XmlModelError::NoAmbientR, "ambient"},
    {" g=\"0.12\"", "", "\ng attribute not found in the ambient tag! Not a valid Heron Engine Model file!", XmlModelError::NoAmbientG, "ambient"},
    {" b=\"0.13\"", "", "\nb attribute not found in the ambient tag! Not a valid Heron Engine Model file!", XmlModelError::NoAmbientB, "ambient"},
    {" a=\"0.14\"", "", "\na attribute not found in the ambient tag! Not a valid Heron Engine Model file!", XmlModelError::NoAmbientA, "ambient"},
    {" r=\"0.21\"", "", "\nr attribute not found in the diffuse tag! Not a valid Heron Engine Model file!", XmlModelError::NoDiffuseR, "diffuse"},
    {" g=\"0.22\"", "", "\ng attribute not found in the diffuse tag! Not a valid Heron Engine Model file!", XmlModelError::NoDiffuseG, "diffuse"},
    {" b=\"0.23\"", "", "\ngb attribute not found in the diffuse tag! Not a valid Heron Engine Model file!", XmlModelError::NoDiffuseB, "diffuse"},
    {" a=\"0.24\"", "", "\na attribute not found in the diffuse tag! Not a valid Heron Engine Model file!", XmlModelError::NoDiffuseA, "diffuse"},
    {" r=\"0.31\"", "", "\nr attribute not found in the specular tag! Not a valid Heron Engine Model file!", XmlModelError::NoSpecularR, "specular"},
    {" g=\"0.32\"", "", "\ng attribute not found in the specular tag! Not a valid Heron Engine Model file!", XmlModelError::NoSpecularG, "specular"},
    {" b=\"0.33\"", "", "\nb attribute not found in the specular tag! Not a valid Heron Engine Model file!", XmlModelError::NoSpecularB, "specular"},
    {" a=\"0.34\"", "", "\na attribute not found in the specular tag! Not a valid Heron Engine Model file!", XmlModelError::NoSpecularA, "specular"},
    {" colormap=\"Data/red.tga\"", "", "\ncolormap attribute not found in the texture tag! Not a valid Heron Engine Model file!", XmlModelError::NoColorMap, "texture"},
    // A count beyond the materials present asks for one that is not there,
    // missing from the model element.
    {"nummaterials=\"2\"", "nummaterials=\"3\"", "\nname tag not found in material tag! Not a valid Heron Engine Model file!",
     XmlModelError::NoMaterialName, "model"},
    // Indices must name a vertex or a material that exists.
    {"c=\"2\" materialindex", "c=\"4\" materialindex", "\nface index out of range in the xml! Not a valid Heron Engine Model file!",
     XmlModelError::BadFaceIndex, "face"},
    {"materialindex=\"1\"", "materialindex=\"2\"", "\nmaterialindex out of range in the xml! Not a valid Heron Engine Model file!",
     XmlModelError::BadMaterialIndex, "face"},
};

// gtest prints a case through this PrintTo, by its replaced text.
void PrintTo(const RefusalCase& c, std::ostream* os) { *os << Printable(c.from); }

// Joins the XmlTest fixture with the table parameter.
class XmlModelRefusals : public XmlTest, public testing::WithParamInterface<RefusalCase> {};

// Each refusal has its code, stops at the element that lacks what it needs,
// and its message is the engine's own line, then the file, offset and reason.
TEST_P(XmlModelRefusals, GiveTheirErrorOffsetAndMessage) {
    const RefusalCase& c = GetParam();
    // One case's change applied to kSample.
    const std::string xml = Replace(kSample, c.from, c.to);
    XmlModel model;
    const DecodeResult<XmlModelError> result = DecodeText(xml, model);
    EXPECT_EQ(result.error, c.error);
    // The offset points at the element's name, one byte past its '<'.
    EXPECT_EQ(result.offset, ElementOffset(xml, c.element));
    // The expected prefix: the engine's message, then the file and offset. Whatever reason text
    // follows stays unchecked.
    const std::string where = std::string(c.message) + "\n  in \"m.xml\" at byte " + std::to_string(result.offset) + ": ";
    // rfind(where, 0) == 0 holds only when the message starts with `where`.
    EXPECT_EQ(XmlModelMessage(result, "m.xml").rfind(where, 0), 0u) << XmlModelMessage(result, "m.xml");
}

// Runs the test once for each entry in kRefusalCases.
INSTANTIATE_TEST_SUITE_P(Table, XmlModelRefusals, testing::ValuesIn(kRefusalCases));

// Counts are clamped to the elements actually present: 1000000000 vertices gives 4, -1 faces gives
// 2, and 99 sub-objects gives 1.
TEST_F(XmlTest, ModelCountsNeverExceedTheElementsPresent) {
    std::string xml = Replace(Replace(Replace(kSample, "numvertices=\"4\"", "numvertices=\"1000000000\""),
                                      "numfaces=\"2\"", "numfaces=\"-1\""),
                              "numsubobjects=\"1\"", "numsubobjects=\"99\"");
    XmlModel model;
    ASSERT_TRUE(DecodeText(xml, model).Ok());
    EXPECT_EQ(model.numSubObjects, 1u);
    EXPECT_EQ(model.subObjects[0].numVertices, 4u);
    EXPECT_EQ(model.subObjects[0].vertices.size(), 4u);
    EXPECT_EQ(model.subObjects[0].numFaces, 2u);
}

TEST_F(XmlTest, ModelTriangleMayMarkItsFourthCornerMinusOne) {
    XmlModel model;
    // d="-1" is read as "no fourth corner" and not as an index.
    ASSERT_TRUE(DecodeText(Replace(kSample, "c=\"2\" materialindex", "c=\"2\" d=\"-1\" materialindex"), model).Ok());
    EXPECT_EQ(model.subObjects[0].faces[0].index[3], kXmlNoIndex);
}

// All three corners are vertex 1, so the cross product is zero and the normal stays (0,0,0).
TEST_F(XmlTest, ModelDegenerateFaceKeepsAZeroNormal) {
    XmlModel model;
    ASSERT_TRUE(DecodeText(Replace(kSample, "a=\"0\" b=\"1\" c=\"2\"", "a=\"1\" b=\"1\" c=\"1\""), model).Ok());
    ExpectVector(model.subObjects[0].faces[0].normal, 0, 0, 0);
}

// With no objects, the bounds keep their starting values of ±999999, so min exceeds max.
TEST_F(XmlTest, ModelWithoutObjectsHasInvertedBounds) {
    XmlModel model;
    ASSERT_TRUE(DecodeText(Replace(kSample, "numsubobjects=\"1\"", "numsubobjects=\"0\""), model).Ok());
    EXPECT_TRUE(model.subObjects.empty());
    ExpectVector(model.boundsMin, 999999, 999999, 999999);
    ExpectVector(model.boundsMax, -999999, -999999, -999999);
}

// The load reports what it read in document order (a material without a
// colour map, the objects' face counts) and loads each colour map.
TEST_F(XmlTest, ModelLoadsFromAFileWithItsColourMaps) {
    std::string path = WriteTempFile("model.xml", kSample);
    XmlModel model;
    std::vector<std::string> loaded;
    ConsoleCapture console;
    // The callback returns handle 7 for each colour map it is given.
    ASSERT_TRUE(model.Load(path, [&](const std::string& name) {
        loaded.push_back(name);
        return 7u;
    }));
    // The warning comes from the material "plain", which has no colour map. The face count is the
    // object's.
    EXPECT_EQ(console.Out(), "\nWARNING: No colormap information found.\nNum of faces: 2");
    EXPECT_EQ(model.fileName, path);
    EXPECT_EQ(model.name, "box");
    // Only the material with a colour map reaches the loader.
    EXPECT_EQ(loaded, std::vector<std::string>{"Data/red.tga"});
    EXPECT_EQ(model.materials[0].textureHandle, 7u);
    // A material without a colour map keeps kXmlNoTexture after Load.
    EXPECT_EQ(model.materials[1].textureHandle, kXmlNoTexture);
}

// A refused model loads no texture; what was read before the refusal is
// still reported, then the refusal with the file, offset and reason.
TEST_F(XmlTest, ModelFileRefusedForItsContentsIsNamed) {
    // Material index 2 with only two materials is refused at the first face.
    const std::string xml = Replace(kSample, "materialindex=\"1\"", "materialindex=\"2\"");
    std::string path = WriteTempFile("refused.xml", xml);
    XmlModel model;
    bool textureLoaded = false;
    ConsoleCapture console;
    EXPECT_FALSE(model.Load(path, [&](const std::string&) {
        textureLoaded = true;
        return 7u;
    }));
    // The refusal comes before any texture is loaded.
    EXPECT_FALSE(textureLoaded);
    EXPECT_EQ(console.Out(), "\nWARNING: No colormap information found.\nNum of faces: 2"
                             "\nmaterialindex out of range in the xml! Not a valid Heron Engine Model file!\n"
                             "  in \"" + path + "\" at byte " + std::to_string(ElementOffset(xml, "face")) +
                             ": a face names a material that is not there\n");
    // After a refusal, Load leaves no materials or sub-objects.
    EXPECT_TRUE(model.materials.empty());
    EXPECT_TRUE(model.subObjects.empty());
}

// A cut document either fails to parse or is refused; the load takes none.
TEST_F(XmlTest, ModelEveryTruncationIsRefused) {
    const std::string text = kSample;
    // The line end after the last end tag may go.
    ExpectEveryTruncationRefused(std::vector<uint8_t>(text.begin(), text.end()), [](const std::vector<uint8_t>& cut) {
        XmlParseResult parse;
        XmlElement root = ParseText(std::string(cut.begin(), cut.end()).c_str(), "HeronModelFormat", &parse);
        XmlModel model;
        return parse.error == XmlError::None && model.Decode(root).Ok();
    }, 1);
}

// Each case fails Load, writes the parser's error and the path to stderr, records the file name,
// and clears what the model held before.
TEST_F(XmlTest, ModelFileThatCannotBeReadIsRefusedAndTheProgramGoesOn) {
    struct Case {
        const char* name;
        const char* contents;  // null: no file at all
        const char* reported;
    } cases[] = {
        {"missing file", nullptr, "Error: File not found"},
        {"broken document", "<HeronModelFormat><model name=\"x\"/></Other>", "Error: Unmatched end tag"},
        {"end tag left out", "<HeronModelFormat><model name=\"x\"></HeronModelFormat>", "Warning: Unmatched end tag"},
        {"other root", "<SomethingElse/>", "First Tag should be 'HeronModelFormat'"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // TempPath names a file that is never written, so the missing-file case has no file.
        std::string path = c.contents ? WriteTempFile("unreadable.xml", c.contents) : TempPath("absent.xml");
        XmlModel model;
        // Set first so the test can show that Load clears the name.
        model.name = "left over";
        ConsoleCapture console;
        bool ok = model.Load(path);
        const std::string& errors = console.Err();
        EXPECT_FALSE(ok);
        // Every failure carries the general parsing error line naming the file.
        EXPECT_NE(errors.find("XML Parsing error\nXML Parsing error inside file '" + path + "'"), std::string::npos)
            << errors;
        // The parser's specific report for this case, such as a file not found or an unmatched end
        // tag.
        EXPECT_NE(errors.find(c.reported), std::string::npos) << errors;
        EXPECT_EQ(model.fileName, path);
        EXPECT_TRUE(model.name.empty());
        EXPECT_TRUE(model.subObjects.empty());
    }
}

}  // namespace
