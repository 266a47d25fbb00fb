/*
 * Tests the MD2 decoder on files produced by WriteMd2 from Md2Contents. Each frame becomes a
 * sub-object with its vertices moved into the engine's axes, while only frame 0 carries the faces
 * and skin-scaled texture coordinates. Those faces also give the normals of every frame, and the
 * bounds, centre and radius span all frames. Real files, when installed, are checked exactly
 * against the plain reference measures. The file-level ImportMd2 reports failures on standard
 * error.
 */
#include "formats/model/ImportMd2.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "ConsoleCapture.h"
#include "ExternalTools.h"
#include "Md2Writer.h"
#include "PlainMeshMeasures.h"
#include "TempFile.h"
#include "scene/math/VectorMath.h"

namespace {

// Two frames of a quad made of two triangles sharing vertices 0 and 2.
Md2Contents Quad() {
    Md2Contents md2;
    // Texture coordinates are in skin pixels, and each triangle lists three vertex indices
    // followed by three texture coordinate indices.
    md2.texCoords = {{0, 0}, {64, 64}, {256, 128}};
    md2.triangles = {{0, 1, 2, 0, 1, 2}, {0, 2, 3, 0, 2, 1}};
    Md2FrameContents a;
    a.name = "stand01";
    a.vertices = {{0, 0, 0}, {10, 0, 0}, {10, 0, 10}, {0, 0, 10}};
    Md2FrameContents b = a;
    b.name = "stand02";
    // Frame b doubles x and shifts the file's y by 1, which the engine stores as z = -1.
    b.scale[0] = 2.0f;
    b.translate[1] = 1.0f;
    md2.frames = {a, b};
    return md2;
}

void ExpectVector(Vector3 expected, Vector3 actual) {
    EXPECT_NEAR(expected.x, actual.x, 1e-5f);
    EXPECT_NEAR(expected.y, actual.y, 1e-5f);
    EXPECT_NEAR(expected.z, actual.z, 1e-5f);
}

ModelData Decode(const std::vector<uint8_t>& bytes, const char* skin = nullptr) {
    Md2Loader loader;
    ModelData model;
    EXPECT_TRUE(DecodeMd2(loader, bytes.data(), bytes.size(), skin, model).Ok());
    return model;
}

TEST(ImportMd2, FramesBecomeSubObjectsWithFrameZerosFaces) {
    // Only frame 0 holds faces and texture coordinates, so indexCount is 2 × 3 = 6, yet every
    // frame keeps its own four vertices and normals.
    ModelData model = Decode(WriteMd2(Quad()));
    ASSERT_EQ(model.numSubObjects, 2);
    ASSERT_EQ(model.subObjects.size(), 2u);
    EXPECT_EQ(model.indexCount, 6);
    for (const SubObject& frame : model.subObjects) {
        EXPECT_EQ(frame.numVertices, 4);
        EXPECT_EQ(frame.numFaces, 2);
        EXPECT_EQ(frame.numTexCoords, 3);
        EXPECT_EQ(frame.normals.size(), 4u);
    }
    const SubObject& first = model.subObjects[0];
    ASSERT_EQ(first.faces.size(), 2u);
    EXPECT_EQ(first.faces[1].vertexIndex[2], 3);
    // texCoordIndex[1] of the second triangle {0, 2, 3, 0, 2, 1} is its fifth entry, 2.
    EXPECT_EQ(first.faces[1].texCoordIndex[1], 2);
    EXPECT_TRUE(model.subObjects[1].faces.empty());
    EXPECT_TRUE(model.subObjects[1].texCoords.empty());
    // The animation of the two stand frames.
    ASSERT_EQ(model.numAnimations, 1);
    // The frames stand01 and stand02 form a single animation named "stand" that ends at frame 1.
    EXPECT_STREQ(model.animations[0].name, "stand");
    EXPECT_EQ(model.animations[0].endFrame, 1);
}

TEST(ImportMd2, FileZAxisBecomesUpAndFileYTheNegatedZ) {
    Md2Contents md2 = Quad();
    md2.frames[0].vertices = {{0, 0, 255}, {0, 10, 0}, {3, 0, 0}, {0, 0, 0}};
    md2.frames[1].vertices = {{1, 2, 3}, {0, 0, 0}, {0, 0, 0}, {0, 0, 0}};
    md2.frames[1].scale[0] = 0.5f;
    md2.frames[1].scale[1] = 2.0f;
    md2.frames[1].scale[2] = 4.0f;
    md2.frames[1].translate[0] = 10.0f;
    md2.frames[1].translate[1] = 20.0f;
    md2.frames[1].translate[2] = 30.0f;
    // A file point (x, y, z) becomes (x, z, -y) in the engine, after each frame's scale and
    // translate are applied.
    ModelData model = Decode(WriteMd2(md2));
    ExpectVector({0, 255, 0}, model.subObjects[0].vertices[0]);
    // File (0, 10, 0) lands at engine z = -10.
    ExpectVector({0, 0, -10}, model.subObjects[0].vertices[1]);
    ExpectVector({3, 0, 0}, model.subObjects[0].vertices[2]);
    // x = 1*0.5+10, y = 3*4+30, z = -(2*2+20)
    ExpectVector({10.5f, 42.0f, -24.0f}, model.subObjects[1].vertices[0]);
}

TEST(ImportMd2, TextureCoordinatesAreScaledBySkinSizeAndFlipped) {
    ModelData model = Decode(WriteMd2(Quad()));
    const std::vector<Vector2>& tc = model.subObjects[0].texCoords;
    // The numbers show the skin is 256 by 128: (64, 64) maps to 64/256 = 0.25 and 1 - 64/128 =
    // 0.5, so v is flipped.
    ASSERT_EQ(tc.size(), 3u);
    EXPECT_FLOAT_EQ(tc[0].x, 0.0f);
    EXPECT_FLOAT_EQ(tc[0].y, 1.0f);
    EXPECT_FLOAT_EQ(tc[1].x, 0.25f);
    EXPECT_FLOAT_EQ(tc[1].y, 0.5f);
    EXPECT_FLOAT_EQ(tc[2].x, 1.0f);
    EXPECT_FLOAT_EQ(tc[2].y, 0.0f);
}

TEST(ImportMd2, SharedVertexNormalsUseFrameZerosFacesInEveryFrame) {
    ModelData model = Decode(WriteMd2(Quad()));
    // The quad lies in the file's y = 0 plane, the engine's z = 0 plane.
    // (p0 - p2) x (p2 - p1) of both faces points along the engine's -z, and
    // the MD2 normals keep that sign.
    for (const SubObject& frame : model.subObjects)
        for (const Vector3& n : frame.normals) ExpectVector({0, 0, -1}, n);
}

TEST(ImportMd2, BoundsCentreAndRadius) {
    ModelData model = Decode(WriteMd2(Quad()));
    ExpectVector({0, 0, 0}, model.subObjects[0].boundsMin);
    ExpectVector({10, 10, 0}, model.subObjects[0].boundsMax);
    // Frame b in engine terms runs from (0, 0, -1) to (10 × 2, 10, -1).
    ExpectVector({0, 0, -1}, model.subObjects[1].boundsMin);
    ExpectVector({20, 10, -1}, model.subObjects[1].boundsMax);
    // Mean of the eight vertices of both frames.
    ExpectVector({7.5f, 5.0f, -0.5f}, model.center);
    // The radius reaches the farthest vertex, frame b's corner (20, 10, -1).
    EXPECT_NEAR(model.radius, PointDistance(model.center, {20, 10, -1}), 1e-5f);
}

// On real files (Debian's assimp-testmodels): every key frame's normals and
// the model's radius are exactly what the plain rule gives, vector operation
// by vector operation, with frame 0's faces.
TEST(ImportMd2, RealFilesFollowThePlainMeasuresBitForBit) {
    const std::vector<std::filesystem::path> files = ThirdPartyFiles(".md2");
    if (files.empty()) GTEST_SKIP() << "assimp-testmodels is not installed";
    for (const auto& path : files) {
        SCOPED_TRACE(path.string());
        ModelData model = Decode(ReadBytes(path));
        // Each real file must have at least two frames.
        ASSERT_GT(model.numSubObjects, 1);
        // Frame 0's faces serve as the faces of every frame.
        const std::vector<Face>& faces = model.subObjects[0].faces;
        for (const SubObject& frame : model.subObjects)
            ASSERT_TRUE(SameVectors(frame.normals, PlainVertexNormals(frame.vertices, faces, false)));
        EXPECT_TRUE(SameFloat(model.radius, PlainRadius(model)));
    }
}

TEST(ImportMd2, SkinPathBecomesTheOnlyMaterial) {
    ModelData without = Decode(WriteMd2(Quad()));
    EXPECT_EQ(without.numMaterials, 0);
    EXPECT_TRUE(without.materials.empty());

    // The skin path given to the decoder becomes the one material, with an empty name, texture id
    // 0 and tiling (1, 0).
    ModelData with = Decode(WriteMd2(Quad()), "Data/Models/MD2/skin.pcx");
    ASSERT_EQ(with.numMaterials, 1);
    ASSERT_EQ(with.materials.size(), 1u);
    EXPECT_STREQ(with.materials[0].textureFile, "Data/Models/MD2/skin.pcx");
    EXPECT_STREQ(with.materials[0].name, "");
    EXPECT_EQ(with.materials[0].textureId, 0);
    EXPECT_EQ(with.materials[0].tiling[0], 1.0f);
    EXPECT_EQ(with.materials[0].tiling[1], 0.0f);
}

TEST(ImportMd2, MagicIsNotChecked) {
    Md2Contents md2 = Quad();
    md2.magic = 0x12345678;
    // A wrong magic number still decodes both frames.
    EXPECT_EQ(Decode(WriteMd2(md2)).numSubObjects, 2);
}

TEST(ImportMd2, PaddedFramesAndNoTextureCoordinates) {
    Md2Contents md2 = Quad();
    // Each frame gets 24 extra bytes. Frame 1's bounds still match, so frames are found at the
    // stated frame size.
    md2.framePadding = 24;
    md2.texCoords.clear();  // the triangles' texture indices are then unused
    ModelData model = Decode(WriteMd2(md2));
    ExpectVector({20, 10, -1}, model.subObjects[1].boundsMax);
    EXPECT_TRUE(model.subObjects[0].texCoords.empty());
}

// The file-level import prints the system's lines on the standard error stream.
TEST(ImportMd2, FileImportReportsOnStandardError) {
    // Byte 4 is the version field, and byte 56 is the header field that places the frames, named
    // because the frames run past the end of the file.
    struct Case {
        const char* what;
        int version;
        int32_t frames;
        bool writeFile;
        bool loads;
        std::string message;
    } cases[] = {
        {"valid", 8, 2, true, true, ""},
        {"version 6", 6, 2, true, false,
         "Invalid file format (Version not 8): %!\n  in \"%\" at byte 4: the version is not 8\n"},
        {"frames past the end", 8, 9, true, false,
         "Invalid file format (data past the end of the file): %!\n"
         "  in \"%\" at byte 56: a section runs past the end of the file\n"},
        {"missing", 8, 2, false, false, "Unable to find the file: %!\n  in \"%\" at byte 0: the file cannot be read\n"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Md2Contents md2 = Quad();
        md2.version = c.version;
        std::string path = testing::TempDir() + "heron_md2_missing.md2";
        std::vector<uint8_t> bytes = WriteMd2(md2);
        // The frame count is written straight into the header, so the count of 9 claims frames the
        // file does not hold; 2 matches Quad.
        PatchS32(bytes, kMd2NumFrames, c.frames);
        if (c.writeFile) path = WriteTempFile("heron_import.md2", bytes);
        std::string expected = c.message;
        for (size_t at; (at = expected.find('%')) != std::string::npos;) expected.replace(at, 1, path);

        Md2Loader loader;
        ModelData model;
        // A stale count shows that the importer resets the model: 2 after a success and 0 after a
        // failure.
        model.numSubObjects = 7;  // left over from an earlier load
        ConsoleCapture console;
        bool loaded = ImportMd2(loader, model, path, nullptr);
        EXPECT_EQ(loaded, c.loads);
        EXPECT_EQ(console.Err(), expected);
        // Failures go to standard error only, and a success prints nothing.
        EXPECT_EQ(console.Out(), "");
        EXPECT_EQ(model.numSubObjects, c.loads ? 2 : 0);
        EXPECT_EQ(model.subObjects.size(), c.loads ? 2u : 0u);
    }
}

}  // namespace
