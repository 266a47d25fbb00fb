// Damaged 3DS files: each is refused with its own error or, where the rest
// of the file is sound, decoded within bounds; nothing is read or written
// outside the file (run under AddressSanitizer to see that).
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "ThreeDsWriter.h"
#include "TruncationSweep.h"
#include "formats/model/Import3ds.h"

namespace {

using namespace threeds;

Bytes Mesh() {
    return Join({Vertices({{0, 0, 0}, {1, 0, 0}, {0, 1, 0}}), Faces({{0, 1, 2}}, FaceMaterial("M", 1)),
                 TexCoords({{0, 0}, {1, 0}, {0, 1}})});
}

Bytes ValidFile() { return File(Join({MaterialChunk("M", "m.tga", ByteColour(1, 2, 3)), ObjectChunk("o", Mesh())})); }

DecodeResult<ThreeDsError> Decode(const Bytes& bytes, ModelData& model) {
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
    for (int i = 0; i < depth; ++i) inner = Chunk(Id::Editor, inner);
    return Chunk(Id::Primary, inner);
}

// Where the walk stops: a chunk that does not fit at its header, a list at
// its count, a colour at its values, a face index at its face list. In a
// File(), the editor's chunks start at 32; an object "o" there has its mesh
// chunks from 46.
TEST(Malformed3ds, EachDamageIsRefusedWithItsErrorAndOffset) {
    Bytes mesh = Mesh();
    struct Case {
        const char* what;
        Bytes file;
        ThreeDsError expected;
        size_t offset;
    } cases[] = {
        {"empty file", {}, ThreeDsError::NotPrimary, 0},
        {"header cut", {0x4D, 0x4D, 0x06}, ThreeDsError::NotPrimary, 0},
        {"primary longer than the file", ChunkClaiming(Id::Primary, 1000, ObjectChunk("o", mesh)),
         ThreeDsError::ChunkPastParent, 0},
        {"primary shorter than its header", ChunkClaiming(Id::Primary, 3, {}), ThreeDsError::ChunkPastParent, 0},
        {"child longer than its parent",
         Chunk(Id::Primary, Chunk(Id::Object, Join({Name("o"), ChunkClaiming(Id::TriangleMesh, 500, mesh)}))),
         ThreeDsError::ChunkPastParent, 14},
        {"child of length zero", Chunk(Id::Primary, ChunkClaiming(0x1234, 0, {0, 0, 0, 0})),
         ThreeDsError::ChunkPastParent, 6},
        {"bytes after the last child", Chunk(Id::Primary, Join({ObjectChunk("o", mesh), Bytes{1, 2, 3}})),
         ThreeDsError::ChunkPastParent, 124},
        {"vertex count past its chunk",
         File(ObjectChunk("o", Chunk(Id::VertexList, ByteWriter().U16(5).F32(1).F32(2).F32(3).Data()))),
         ThreeDsError::CountPastChunk, 52},
        {"face count past its chunk", File(ObjectChunk("o", Chunk(Id::FaceList, ByteWriter().U16(2).U16(0).Data()))),
         ThreeDsError::CountPastChunk, 52},
        {"texture count past its chunk", File(ObjectChunk("o", Chunk(Id::TexCoords, ByteWriter().U16(1).Data()))),
         ThreeDsError::CountPastChunk, 52},
        {"count cut", File(ObjectChunk("o", Chunk(Id::VertexList, {1}))), ThreeDsError::CountPastChunk, 52},
        {"byte colour too short", File(Chunk(Id::Material, Chunk(Id::DiffuseColour, Chunk(Id::ColourBytes, {1, 2})))),
         ThreeDsError::CountPastChunk, 50},
        {"float colour too short",
         File(Chunk(Id::Material, Chunk(Id::DiffuseColour, Chunk(Id::ColourFloat, {0, 0, 0, 0})))),
         ThreeDsError::CountPastChunk, 50},
        {"colour chunk without its sub-chunk", File(Chunk(Id::Material, Chunk(Id::DiffuseColour, {1, 2, 3}))),
         ThreeDsError::ChunkPastParent, 44},
        {"face index past the vertices",
         File(ObjectChunk("o", Join({Vertices({{0, 0, 0}, {1, 0, 0}}), Faces({{0, 1, 2}})}))),
         ThreeDsError::BadVertexIndex, 84},
        {"faces without vertices", File(ObjectChunk("o", Faces({{0, 0, 0}}))), ThreeDsError::BadVertexIndex, 52},
        // Each level of nesting adds a 6-byte header; the 33rd level's data is refused.
        {"nesting beyond the cap", Nested(40), ThreeDsError::TooDeep, 198},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        ModelData model;
        model.numSubObjects = 3;
        DecodeResult<ThreeDsError> result = Decode(c.file, model);
        EXPECT_EQ(result.error, c.expected);
        EXPECT_EQ(result.offset, c.offset);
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
         File(Join({Chunk(Id::Material, Chunk(Id::MaterialName, {'a', 'b'})), Chunk(Id::Object, {'x', 'y', 'z'})})), "xyz", "ab"},
        {"version chunk longer than its field",
         Chunk(Id::Primary, Join({Chunk(Id::Version, {3, 0, 0, 0, 9, 9, 9}), ObjectChunk("v", Mesh())})), "v", ""},
        {"version chunk shorter than its field", Chunk(Id::Primary, Join({Chunk(Id::Version, {3}), ObjectChunk("w", Mesh())})),
         "w", ""},
        {"nesting below the cap", Nested(25), "deep", ""},
        {"unknown colour sub-chunk", File(Join({Chunk(Id::Material, Join({Chunk(Id::MaterialName, Name("c")),
                                                                      Chunk(Id::DiffuseColour, Chunk(0x0099, {1}))})),
                                                ObjectChunk("k", Mesh())})),
         "k", "c"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        ModelData model;
        ASSERT_TRUE(Decode(c.file, model).Ok());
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
    ExpectEveryTruncationRefused(ValidFile(), [](const Bytes& cut) {
        ModelData model;
        return Decode(cut, model).Ok();
    });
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
        if (Decode(cut, model).Ok()) ExpectSound(model);
    }
    uint32_t seed = 7;
    for (int round = 0; round < 3000; ++round) {
        Bytes bytes = full;
        for (int k = 0; k < 3; ++k) {
            seed = seed * 1664525u + 1013904223u;
            bytes[(seed >> 8) % bytes.size()] = static_cast<uint8_t>(seed >> 24);
        }
        ModelData model;
        if (Decode(bytes, model).Ok()) ExpectSound(model);
    }
}

}  // namespace
