// Damaged MD2 files: each is refused with its own error, and nothing is read
// or written outside the file (run under AddressSanitizer to see that).
#include <gtest/gtest.h>

#include <functional>
#include <vector>

#include "Md2Writer.h"
#include "TruncationSweep.h"
#include "formats/model/ImportMd2.h"

namespace {

// Three vertices, two texture coordinates and one triangle, so valid vertex indices are 0..2 and
// texture indices 0..1; both frames are the same.
Md2Contents Valid() {
    Md2Contents md2;
    md2.texCoords = {{0, 0}, {16, 16}};
    md2.triangles = {{0, 1, 2, 0, 1, 1}};
    Md2FrameContents frame;
    frame.name = "idle1";
    frame.vertices = {{0, 0, 0}, {9, 0, 0}, {0, 9, 0}};
    md2.frames = {frame, frame};
    return md2;
}

DecodeResult<Md2Error> Decode(const std::vector<uint8_t>& bytes, ModelData& model) {
    Md2Loader loader;
    // A skin is passed, so a successful decode would add a material, and a failed one must add
    // none.
    return DecodeMd2(loader, bytes.data(), bytes.size(), "skin.pcx", model);
}

struct Case {
    const char* what;
    // Each damage edits a freshly written valid file in place.
    std::function<void(std::vector<uint8_t>&)> damage;
    Md2Error expected;
    size_t offset;
};

// A refused header field is named by its offset, a section past the end by
// the field that places it, a bad index by its triangle (at 76, after the
// 68-byte header and two texture coordinates).
TEST(MalformedMd2, EachDamageIsRefusedWithItsErrorAndOffset) {
    // The triangles start at 68 + 2 × 4 = 76. A bad index is reported at the start of its
    // triangle, not at the damaged byte.
    const size_t triangles = kMd2HeaderSize + 2 * kMd2TexCoordSize;
    // Each triangle holds six 16-bit little-endian indices. Byte +2 sets the second vertex index
    // to 3, byte +5 makes the third read 0xFF02, which is negative as a signed value, and byte +10
    // sets the third texture index to 2.
    const Case cases[] = {
        {"shorter than the header", [](auto& b) { b.resize(40); }, Md2Error::TruncatedHeader, 0},
        {"version 6", [](auto& b) { PatchS32(b, kMd2Version, 6); }, Md2Error::BadVersion, kMd2Version},
        {"negative frame count", [](auto& b) { PatchS32(b, kMd2NumFrames, -1); }, Md2Error::NegativeCount,
         kMd2NumFrames},
        {"negative vertex count", [](auto& b) { PatchS32(b, kMd2NumVertices, -5); }, Md2Error::NegativeCount,
         kMd2NumVertices},
        {"frame over the work buffer", [](auto& b) { PatchS32(b, kMd2FrameSize, 8324); }, Md2Error::FrameTooLarge,
         kMd2FrameSize},
        {"vertices over the frame", [](auto& b) { PatchS32(b, kMd2NumVertices, 4); }, Md2Error::FrameTooSmall,
         kMd2FrameSize},
        {"vertex count over the work buffer", [](auto& b) { PatchS32(b, kMd2NumVertices, 2071); },
         Md2Error::FrameTooSmall, kMd2FrameSize},
        {"zero skin width", [](auto& b) { PatchS32(b, kMd2SkinWidth, 0); }, Md2Error::BadSkinSize, kMd2SkinWidth},
        {"frames past the end", [](auto& b) { PatchS32(b, kMd2NumFrames, 3); }, Md2Error::DataPastEnd,
         kMd2OffsetFrames},
        {"frame count overflowing the size", [](auto& b) { PatchS32(b, kMd2NumFrames, 0x7FFFFFFF); },
         Md2Error::DataPastEnd, kMd2OffsetFrames},
        {"triangles past the end", [](auto& b) { PatchS32(b, kMd2NumTriangles, 1000); }, Md2Error::DataPastEnd,
         kMd2OffsetTriangles},
        {"texture coordinates offset negative", [](auto& b) { PatchS32(b, kMd2OffsetTexCoords, -4); },
         Md2Error::DataPastEnd, kMd2OffsetTexCoords},
        {"frame offset past the end", [](auto& b) { PatchS32(b, kMd2OffsetFrames, 1 << 20); }, Md2Error::DataPastEnd,
         kMd2OffsetFrames},
        {"vertex index too large", [=](auto& b) { b[triangles + 2] = 3; }, Md2Error::BadVertexIndex, triangles},
        {"vertex index negative", [=](auto& b) { b[triangles + 5] = 0xFF; }, Md2Error::BadVertexIndex, triangles},
        {"texture index too large", [=](auto& b) { b[triangles + 10] = 2; }, Md2Error::BadTexCoordIndex, triangles},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        std::vector<uint8_t> bytes = WriteMd2(Valid());
        // Every case starts from fresh bytes, so one case's damage never carries into the next.
        c.damage(bytes);
        ModelData model;
        DecodeResult<Md2Error> result = Decode(bytes, model);
        EXPECT_EQ(result.error, c.expected);
        EXPECT_EQ(result.offset, c.offset);
        EXPECT_TRUE(model.subObjects.empty());
        // A refused file leaves no sub-objects and no material, even though a skin was given.
        EXPECT_TRUE(model.materials.empty());
    }
}

// Every byte of the generated file is used, so every cut is refused.
TEST(MalformedMd2, EveryTruncationIsRefused) {
    // The callback tells the sweep whether a cut decoded; any cut that is refused must also leave
    // no sub-objects.
    ExpectEveryTruncationRefused(WriteMd2(Valid()), [](const std::vector<uint8_t>& cut) {
        ModelData model;
        const bool accepted = Decode(cut, model).Ok();
        EXPECT_TRUE(accepted || model.subObjects.empty());
        return accepted;
    });
}

// Bytes overwritten at random never crash the decoder; what loads is sound.
TEST(MalformedMd2, RandomCorruptionLoadsOnlySoundModels) {
    std::vector<uint8_t> full = WriteMd2(Valid());
    // A fixed seed makes the linear congruential sequence, and so every round, repeat from run to
    // run.
    uint32_t seed = 99;
    for (int round = 0; round < 3000; ++round) {
        std::vector<uint8_t> bytes = full;
        for (int k = 0; k < 4; ++k) {
            seed = seed * 1664525u + 1013904223u;
            // Four bytes change each round: the position comes from the middle bits of the state
            // and the value from its top byte.
            bytes[(seed >> 8) % bytes.size()] = static_cast<uint8_t>(seed >> 24);
        }
        ModelData model;
        if (!Decode(bytes, model).Ok()) continue;
        for (const SubObject& frame : model.subObjects) {
            ASSERT_EQ(frame.vertices.size(), static_cast<size_t>(frame.numVertices));
            ASSERT_EQ(frame.normals.size(), frame.vertices.size());
        }
        // Only frame 0 holds faces, so its indices are checked against frame 0's vertex count.
        if (model.subObjects.empty()) continue;
        for (const Face& f : model.subObjects[0].faces)
            for (int i : f.vertexIndex) ASSERT_LT(i, model.subObjects[0].numVertices);
    }
}

}  // namespace
