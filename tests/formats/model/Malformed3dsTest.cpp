// Damaged 3DS files: each is refused with its own status or, where the rest
// of the file is sound, decoded within bounds; nothing is read or written
// outside the file (run under AddressSanitizer to see that).
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "ThreeDsWriter.h"
#include "formats/model/Import3ds.h"

namespace {

using namespace threeds;

Bytes Mesh() {
    return Join({Vertices({{0, 0, 0}, {1, 0, 0}, {0, 1, 0}}), Faces({{0, 1, 2}}, FaceMaterial("M", 1)),
                 TexCoords({{0, 0}, {1, 0}, {0, 1}})});
}

Bytes ValidFile() { return File(Join({MaterialChunk("M", "m.tga", ByteColour(1, 2, 3)), ObjectChunk("o", Mesh())})); }

ThreeDsStatus Decode(const Bytes& bytes, ModelData& model) {
    ThreeDsLoader loader;
    return Decode3ds(loader, bytes.data(), bytes.size(), 1, model);
}

// What a loaded model promises its users.
void ExpectSound(const ModelData& model) {
    ASSERT_EQ(model.subObjects.size(), static_cast<size_t>(model.numSubObjects));
    ASSERT_EQ(model.materials.size(), static_cast<size_t>(model.numMaterials));
    for (const SubObject& o : model.subObjects) {
        ASSERT_EQ(o.vertices.size(), static_cast<size_t>(o.numVertices));
        ASSERT_EQ(o.faces.size(), static_cast<size_t>(o.numFaces));
        ASSERT_EQ(o.normals.size(), o.vertices.size());
        for (const Face& f : o.faces)
            for (int i : f.vertexIndex) ASSERT_LT(i, o.numVertices);
        if (o.hasTexture) {
            ASSERT_GE(o.texCoords.size(), o.vertices.size());
        }
    }
}

Bytes Nested(int depth) {
    Bytes inner = ObjectChunk("deep", Mesh());
    for (int i = 0; i < depth; ++i) inner = Chunk(0x3D3D, inner);
    return Chunk(0x4D4D, inner);
}

TEST(Malformed3ds, EachDamageIsRefusedWithItsStatus) {
    Bytes mesh = Mesh();
    struct Case {
        const char* what;
        Bytes file;
        ThreeDsStatus expected;
    } cases[] = {
        {"empty file", {}, ThreeDsStatus::NotPrimary},
        {"header cut", {0x4D, 0x4D, 0x06}, ThreeDsStatus::NotPrimary},
        {"primary longer than the file", ChunkClaiming(0x4D4D, 1000, ObjectChunk("o", mesh)),
         ThreeDsStatus::ChunkPastParent},
        {"primary shorter than its header", ChunkClaiming(0x4D4D, 3, {}), ThreeDsStatus::ChunkPastParent},
        {"child longer than its parent",
         Chunk(0x4D4D, Chunk(0x4000, Join({Name("o"), ChunkClaiming(0x4100, 500, mesh)}))),
         ThreeDsStatus::ChunkPastParent},
        {"child of length zero", Chunk(0x4D4D, ChunkClaiming(0x1234, 0, {0, 0, 0, 0})),
         ThreeDsStatus::ChunkPastParent},
        {"bytes after the last child", Chunk(0x4D4D, Join({ObjectChunk("o", mesh), Bytes{1, 2, 3}})),
         ThreeDsStatus::ChunkPastParent},
        {"vertex count past its chunk",
         File(ObjectChunk("o", Chunk(0x4110, ByteBuilder().U16(5).F32(1).F32(2).F32(3).Get()))),
         ThreeDsStatus::CountPastChunk},
        {"face count past its chunk", File(ObjectChunk("o", Chunk(0x4120, ByteBuilder().U16(2).U16(0).Get()))),
         ThreeDsStatus::CountPastChunk},
        {"texture count past its chunk", File(ObjectChunk("o", Chunk(0x4140, ByteBuilder().U16(1).Get()))),
         ThreeDsStatus::CountPastChunk},
        {"count cut", File(ObjectChunk("o", Chunk(0x4110, {1}))), ThreeDsStatus::CountPastChunk},
        {"byte colour too short", File(Chunk(0xAFFF, Chunk(0xA020, Chunk(0x0011, {1, 2})))),
         ThreeDsStatus::CountPastChunk},
        {"float colour too short", File(Chunk(0xAFFF, Chunk(0xA020, Chunk(0x0010, {0, 0, 0, 0})))),
         ThreeDsStatus::CountPastChunk},
        {"colour chunk without its sub-chunk", File(Chunk(0xAFFF, Chunk(0xA020, {1, 2, 3}))),
         ThreeDsStatus::ChunkPastParent},
        {"face index past the vertices",
         File(ObjectChunk("o", Join({Vertices({{0, 0, 0}, {1, 0, 0}}), Faces({{0, 1, 2}})}))),
         ThreeDsStatus::BadVertexIndex},
        {"faces without vertices", File(ObjectChunk("o", Faces({{0, 0, 0}}))), ThreeDsStatus::BadVertexIndex},
        {"nesting beyond the cap", Nested(40), ThreeDsStatus::TooDeep},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        ModelData model;
        model.numSubObjects = 3;
        EXPECT_EQ(Decode(c.file, model), c.expected);
        EXPECT_EQ(model.numSubObjects, 0);
        EXPECT_TRUE(model.subObjects.empty());
    }
}

TEST(Malformed3ds, BoundedCasesDecodeWhatIsValid) {
    struct Case {
        const char* what;
        Bytes file;
        std::string objectName;
        std::string materialName;
    } cases[] = {
        {"names without terminators",
         File(Join({Chunk(0xAFFF, Chunk(0xA000, {'a', 'b'})), Chunk(0x4000, {'x', 'y', 'z'})})), "xyz", "ab"},
        {"version chunk longer than its field",
         Chunk(0x4D4D, Join({Chunk(0x0002, {3, 0, 0, 0, 9, 9, 9}), ObjectChunk("v", Mesh())})), "v", ""},
        {"version chunk shorter than its field", Chunk(0x4D4D, Join({Chunk(0x0002, {3}), ObjectChunk("w", Mesh())})),
         "w", ""},
        {"nesting below the cap", Nested(25), "deep", ""},
        {"unknown colour sub-chunk", File(Join({Chunk(0xAFFF, Join({Chunk(0xA000, Name("c")),
                                                                      Chunk(0xA020, Chunk(0x0099, {1}))})),
                                                ObjectChunk("k", Mesh())})),
         "k", "c"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        ModelData model;
        ASSERT_EQ(Decode(c.file, model), ThreeDsStatus::Ok);
        ASSERT_EQ(model.subObjects.size(), 1u);
        EXPECT_EQ(std::string(model.subObjects[0].name), c.objectName);
        if (!c.materialName.empty()) {
            EXPECT_EQ(std::string(model.materials.at(0).name), c.materialName);
        }
        ExpectSound(model);
    }
}

// A cut file still claims its whole length in the primary chunk: refused.
TEST(Malformed3ds, EveryTruncationIsRefused) {
    Bytes full = ValidFile();
    ModelData model;
    ASSERT_EQ(Decode(full, model), ThreeDsStatus::Ok);
    for (size_t size = 0; size < full.size(); ++size) {
        Bytes cut(full.begin(), full.begin() + static_cast<std::ptrdiff_t>(size));
        EXPECT_NE(Decode(cut, model), ThreeDsStatus::Ok) << "cut at " << size;
    }
}

// Cut files whose primary chunk is made to fit, and files with bytes
// overwritten at random: the inner chunks no longer agree, and whatever
// loads must still be sound.
TEST(Malformed3ds, CutAndCorruptedFilesLoadOnlySoundModels) {
    Bytes full = ValidFile();
    for (size_t size = 6; size < full.size(); ++size) {
        Bytes cut(full.begin(), full.begin() + static_cast<std::ptrdiff_t>(size));
        for (int i = 0; i < 4; ++i) cut[2 + i] = static_cast<uint8_t>(size >> (8 * i));
        ModelData model;
        if (Decode(cut, model) == ThreeDsStatus::Ok) ExpectSound(model);
    }
    uint32_t seed = 7;
    for (int round = 0; round < 3000; ++round) {
        Bytes bytes = full;
        for (int k = 0; k < 3; ++k) {
            seed = seed * 1664525u + 1013904223u;
            bytes[(seed >> 8) % bytes.size()] = static_cast<uint8_t>(seed >> 24);
        }
        ModelData model;
        if (Decode(bytes, model) == ThreeDsStatus::Ok) ExpectSound(model);
    }
}

}  // namespace
