/*
 * Tests the 3DS decoder on files built in memory with the chunk writer helpers, then checks the
 * ModelData it fills: object counts, face indices, shared-vertex normals, bounds, centre, the Y/Z
 * swap, and materials matched to faces by name. Decode3ds reads a byte buffer and returns a result
 * whose Ok() reports success, while Import3ds reads a path and reports problems as text on
 * standard output. Each test uses a fresh ThreeDsLoader and ModelData. When third-party models are
 * installed, their normals and radius are compared exactly against the plain reference measures.
 */
#include "formats/model/Import3ds.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "ConsoleCapture.h"
#include "ExternalTools.h"
#include "PlainMeshMeasures.h"
#include "TempFile.h"
#include "ThreeDsWriter.h"

namespace {

using namespace threeds;

// Two triangles sharing vertices 0 and 2; their (p0 - p2) x (p2 - p1)
// normals are (0, 0, 2) and (0, 0, 4).
Bytes TwoFaces(const Bytes& faceSubChunks = {}) {
    // The face-list sub-chunks, such as material tags, are handed to Faces, so they sit inside the
    // face chunk rather than beside it.
    return Join({Vertices({{0, 0, 0}, {1, 0, 0}, {0, 2, 0}, {2, 2, 0}}),
                 Faces({{0, 2, 1}, {0, 2, 3}}, faceSubChunks)});
}

// A failed decode is flagged by EXPECT_TRUE, but the model is still returned, so the test keeps
// running on whatever was filled in; swapYZ 0 leaves the stored axes as they are.
ModelData Decode(const Bytes& file, uint8_t swapYZ = 0) {
    ThreeDsLoader loader;
    ModelData model;
    EXPECT_TRUE(Decode3ds(loader, file.data(), file.size(), swapYZ, model).Ok());
    return model;
}

// The 1e-5 tolerance absorbs float rounding in normalised normals and in means such as 19/7.
void ExpectVector(Vector3 expected, Vector3 actual) {
    EXPECT_NEAR(expected.x, actual.x, 1e-5f);
    EXPECT_NEAR(expected.y, actual.y, 1e-5f);
    EXPECT_NEAR(expected.z, actual.z, 1e-5f);
}

TEST(Import3ds, ObjectsWithFacesNormalsBoundsAndCounts) {
    // Box has 4 vertices and 2 faces and tri has 3 and 1, so indexCount is 3 faces × 3 = 9 and the
    // box's arrayVertexCount is 2 × 3 = 6.
    ModelData model = Decode(File(Join({ObjectChunk("box", TwoFaces()), ObjectChunk("tri", Join({
        Vertices({{5, 5, 5}, {6, 5, 5}, {5, 6, 5}}), Faces({{0, 1, 2}})}))})));
    ASSERT_EQ(model.numSubObjects, 2);
    ASSERT_EQ(model.subObjects.size(), 2u);
    EXPECT_EQ(model.numAnimations, 0);
    EXPECT_EQ(model.indexCount, 9);
    const SubObject& box = model.subObjects[0];
    EXPECT_STREQ(box.name, "box");
    EXPECT_EQ(box.numVertices, 4);
    EXPECT_EQ(box.numFaces, 2);
    EXPECT_EQ(box.arrayVertexCount, 6);
    EXPECT_EQ(box.faces[1].vertexIndex[2], 3);
    // The file has no texture coordinate chunk, yet the face's texture index still reads 0.
    EXPECT_EQ(box.faces[1].texCoordIndex[0], 0);
    // Shared vertex: the mean of (0, 0, 2) and (0, 0, 4), negated and made unit.
    ExpectVector({0, 0, -1}, box.normals[0]);
    ExpectVector({0, 0, -1}, box.normals[2]);
    // The box bounds cover only its own vertices, while the model bounds also take in tri, which
    // reaches (6, 6, 5).
    ExpectVector({0, 0, 0}, box.boundsMin);
    ExpectVector({2, 2, 0}, box.boundsMax);
    ExpectVector({0, 0, 0}, model.boundsMin);
    ExpectVector({6, 6, 5}, model.boundsMax);
    // The centre is the mean of all seven vertices: x sums to 0+1+0+2+5+6+5 = 19, y to 20 and z to
    // 15.
    ExpectVector({19.0f / 7, 20.0f / 7, 15.0f / 7}, model.center);
    // Only the sign is checked here; the exact radius is compared against PlainRadius in the
    // real-file test.
    EXPECT_GT(model.radius, 0.0f);
}

// On real files (Debian's assimp-testmodels): every object's normals and the
// model's radius are exactly what the plain rule gives.
TEST(Import3ds, RealFilesFollowThePlainMeasuresBitForBit) {
    const std::vector<std::filesystem::path> files = ThirdPartyFiles(".3ds");
    // An empty list means the models are absent, and the test is skipped rather than failed.
    if (files.empty()) GTEST_SKIP() << "assimp-testmodels is not installed";
    int loaded = 0;
    for (const auto& path : files) {
        SCOPED_TRACE(path.string());
        const std::vector<uint8_t> bytes = ReadBytes(path);
        ThreeDsLoader loader;
        ModelData model;
        // Files that fail to decode are passed over, but at least three must load for the test to
        // pass.
        if (!Decode3ds(loader, bytes.data(), bytes.size(), 1, model).Ok()) continue;
        ++loaded;
        for (const SubObject& object : model.subObjects)
            ASSERT_TRUE(SameVectors(object.normals, PlainVertexNormals(object.vertices, object.faces, true)));
        EXPECT_TRUE(SameFloat(model.radius, PlainRadius(model)));
    }
    EXPECT_GE(loaded, 3);
}

TEST(Import3ds, SwapYZTurnsStoredZIntoUp) {
    Bytes file = File(ObjectChunk("p", Vertices({{1, 2, 3}})));
    // With the swap, stored (x, y, z) becomes (x, z, -y), so (1, 2, 3) turns into (1, 3, -2);
    // without it the vertex is unchanged.
    ExpectVector({1, 3, -2}, Decode(file, 1).subObjects[0].vertices[0]);
    ExpectVector({1, 2, 3}, Decode(file, 0).subObjects[0].vertices[0]);
}

// Materials are indexed in file order, Paint 0 and Wood 1. A name with no match, including one
// that differs only in case, gives -1, and a texture needs both a textured material and
// coordinates.
TEST(Import3ds, FaceMaterialsMatchMaterialsByName) {
    struct Case {
        const char* what;
        std::string objectMaterial;
        bool withTexCoords;
        int materialIndex;
        bool hasTexture;
    } cases[] = {
        {"textured material", "Wood", true, 1, true},
        {"untextured material", "Paint", true, 0, false},
        {"name not in the file", "Stone", true, -1, false},
        {"case differs", "wood", true, -1, false},
        // Coordinates are looked up by vertex: without them the object is untextured.
        {"textured but no coordinates", "Wood", false, 1, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Bytes mesh = TwoFaces(FaceMaterial(c.objectMaterial, 2));
        // Four coordinates are added, one for each of the four vertices.
        if (c.withTexCoords) mesh = Join({mesh, TexCoords({{0, 0}, {1, 0}, {0, 1}, {1, 1}})});
        ModelData model = Decode(File(Join({MaterialChunk("Paint", "", ByteColour(10, 20, 30)),
                                            MaterialChunk("Wood", "wood.bmp", ByteColour(1, 2, 3)),
                                            ObjectChunk("thing", mesh)})));
        // Both materials load in every case; only the face match changes.
        ASSERT_EQ(model.numMaterials, 2);
        EXPECT_STREQ(model.materials[1].textureFile, "wood.bmp");
        EXPECT_EQ(model.subObjects[0].materialIndex, c.materialIndex);
        EXPECT_EQ(model.subObjects[0].hasTexture, c.hasTexture);
    }
}

// Stone names no material, so the object ends at -1 and untextured, even though the earlier Wood
// tag would have textured it.
TEST(Import3ds, LaterFaceMaterialDecidesTheTexture) {
    // Two face material chunks: the last one wins, texture flag included.
    Bytes mesh = Join({TwoFaces(Join({FaceMaterial("Wood", 1), FaceMaterial("Stone", 1)})),
                       TexCoords({{0, 0}, {1, 0}, {0, 1}, {1, 1}})});
    ModelData model = Decode(File(Join({MaterialChunk("Wood", "wood.bmp", ByteColour(1, 2, 3)), ObjectChunk("o", mesh)})));
    EXPECT_EQ(model.subObjects[0].materialIndex, -1);
    EXPECT_FALSE(model.subObjects[0].hasTexture);
}

TEST(Import3ds, WithoutMaterialsTheIndexStaysZero) {
    // When the file has no materials at all, the unmatched name leaves the index at 0 rather than
    // -1.
    ModelData model = Decode(File(ObjectChunk("o", TwoFaces(FaceMaterial("Wood", 2)))));
    EXPECT_EQ(model.subObjects[0].materialIndex, 0);
    EXPECT_FALSE(model.subObjects[0].hasTexture);
}

// The byte colour is taken as given, and the gamma byte copy that follows it does not replace it.
// The float colour is scaled to 0..255: 1.0 gives 255, 0.5 gives 127.5, read as 128, and 0 gives
// 0.
TEST(Import3ds, DiffuseColourInBytesOrFloatsKeepsTheMaterialWalkInPlace) {
    Bytes gammaCopy = Chunk(Id::ColourBytesGamma, {9, 9, 9});
    ModelData model = Decode(File(Join({
        MaterialChunk("Bytes", "a.tga", Join({ByteColour(200, 100, 50), gammaCopy})),
        MaterialChunk("Floats", "b.tga", FloatColour(1.0f, 0.5f, 0.0f)),
    })));
    ASSERT_EQ(model.numMaterials, 2);
    EXPECT_EQ(model.materials[0].color[0], 200);
    EXPECT_EQ(model.materials[0].color[1], 100);
    EXPECT_EQ(model.materials[0].color[2], 50);
    EXPECT_EQ(model.materials[1].color[0], 255);
    EXPECT_EQ(model.materials[1].color[1], 128);
    EXPECT_EQ(model.materials[1].color[2], 0);
    // The texture map after each colour chunk is still found.
    EXPECT_STREQ(model.materials[0].textureFile, "a.tga");
    EXPECT_STREQ(model.materials[1].textureFile, "b.tga");
}

TEST(Import3ds, LongNamesAreCutToTheirFieldsAndTheWalkGoesOn) {
    // A 400-character name is cut to 254 characters in each field, and the face count of 2 shows
    // that parsing carried on past it.
    std::string longName(400, 'n');
    ModelData model = Decode(File(Join({MaterialChunk(longName, longName, ByteColour(1, 1, 1)),
                                        ObjectChunk(longName, TwoFaces())})));
    EXPECT_EQ(std::string(model.materials[0].name), longName.substr(0, 254));
    EXPECT_EQ(std::string(model.materials[0].textureFile), longName.substr(0, 254));
    EXPECT_EQ(std::string(model.subObjects[0].name), longName.substr(0, 254));
    EXPECT_EQ(model.subObjects[0].numFaces, 2);
}

TEST(Import3ds, UnknownChunksAreSkippedAtEveryLevel) {
    // The unknown 0x1234 chunk is placed at the primary, material and object levels, and each copy
    // is skipped by its length.
    Bytes odd = Chunk(0x1234, {1, 2, 3, 4, 5});
    ModelData model = Decode(File(Join({odd, Chunk(Id::Material, Join({odd, Chunk(Id::MaterialName, Name("M"))})),
                                        ObjectChunk("o", Join({odd, TwoFaces()}))})));
    EXPECT_STREQ(model.materials[0].name, "M");
    EXPECT_EQ(model.subObjects[0].numFaces, 2);
}

TEST(Import3ds, FileWithoutObjects) {
    // With only a material in the file, the counts and the centre stay at zero.
    ModelData model = Decode(File(MaterialChunk("M", "", ByteColour(1, 2, 3))));
    EXPECT_EQ(model.numSubObjects, 0);
    EXPECT_EQ(model.indexCount, 0);
    ExpectVector({0, 0, 0}, model.center);
}

// A % in each message stands for the file path. The version value sits at byte 12 (6-byte primary
// header plus 6-byte version header), and the editor chunk follows at byte 16, after the 10-byte
// version chunk. An empty file is reported the same way as a wrong first chunk.
TEST(Import3ds, FileImportReportsOnStandardOutput) {
    struct Case {
        const char* what;
        Bytes file;
        bool writeFile;
        bool loads;
        std::string message;
    } cases[] = {
        {"version 3", File(ObjectChunk("o", TwoFaces())), true, true, ""},
        // The version's value stands at 12, after the primary and version
        // chunk headers.
        {"version 4 loads with a warning", File(ObjectChunk("o", TwoFaces()), 4), true, true,
         "This 3DS file is over version 3 so it may load incorrectly\n  in \"%\" at byte 12: version 4\n"},
        {"first chunk not primary", Chunk(0x4D4C, ObjectChunk("o", TwoFaces())), true, false,
         "Unable to load PRIMARY chuck from file: %!\n"
         "  in \"%\" at byte 0: the first chunk is not the primary chunk\n"},
        {"empty file", {}, true, false,
         "Unable to load PRIMARY chuck from file: %!\n"
         "  in \"%\" at byte 0: the first chunk is not the primary chunk\n"},
        {"damaged after a version warning", Chunk(Id::Primary, Join({Version(5), ChunkClaiming(Id::Editor, 1000, {})})),
         true, false,
         "This 3DS file is over version 3 so it may load incorrectly\n  in \"%\" at byte 12: version 5\n"
         "Unable to load damaged 3DS file (chunk longer than its parent): %!\n"
         "  in \"%\" at byte 16: a chunk runs past the chunk that holds it\n"},
        {"missing", {}, false, false, "Unable to find the file: %!\n  in \"%\" at byte 0: the file cannot be read\n"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // The "missing" case never writes this path, so the importer is given a file that does not
        // exist.
        std::string path = testing::TempDir() + "heron_missing.3ds";
        if (c.writeFile) path = WriteTempFile("heron_import.3ds", c.file);
        std::string expected = c.message;
        // Every % is replaced, since some messages name the path twice.
        for (size_t at; (at = expected.find('%')) != std::string::npos;) expected.replace(at, 1, path);

        ThreeDsLoader loader;
        ModelData model;
        // A stale count shows that the importer resets the model: 1 after a success and 0 after a
        // failure.
        model.numSubObjects = 5;  // left over from an earlier load
        ConsoleCapture console;
        bool loaded = Import3ds(loader, model, path, 1);
        EXPECT_EQ(loaded, c.loads);
        EXPECT_EQ(console.Out(), expected);
        // All reports, the warnings included, go to standard output only.
        EXPECT_EQ(console.Err(), "");
        EXPECT_EQ(model.numSubObjects, c.loads ? 1 : 0);
        EXPECT_EQ(model.subObjects.size(), c.loads ? 1u : 0u);
    }
}

}  // namespace
