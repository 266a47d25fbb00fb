// Damaged MD2 files: each is refused with its own status, and nothing is read
// or written outside the file (run under AddressSanitizer to see that).
#include <gtest/gtest.h>

#include <functional>
#include <vector>

#include "Md2Writer.h"
#include "formats/model/ImportMd2.h"

namespace {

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

Md2Status Decode(const std::vector<uint8_t>& bytes, ModelData& model) {
    Md2Loader loader;
    return DecodeMd2(loader, bytes.data(), bytes.size(), "skin.pcx", model);
}

struct Case {
    const char* what;
    std::function<void(std::vector<uint8_t>&)> damage;
    Md2Status expected;
};

TEST(MalformedMd2, EachDamageIsRefusedWithItsStatus) {
    const size_t triangles = 68 + 2 * 4;
    const Case cases[] = {
        {"shorter than the header", [](auto& b) { b.resize(40); }, Md2Status::TruncatedHeader},
        {"version 6", [](auto& b) { PatchS32(b, kMd2Version, 6); }, Md2Status::BadVersion},
        {"negative frame count", [](auto& b) { PatchS32(b, kMd2NumFrames, -1); }, Md2Status::NegativeCount},
        {"negative vertex count", [](auto& b) { PatchS32(b, kMd2NumVertices, -5); }, Md2Status::NegativeCount},
        {"frame over the work buffer", [](auto& b) { PatchS32(b, kMd2FrameSize, 8324); }, Md2Status::FrameTooLarge},
        {"vertices over the frame", [](auto& b) { PatchS32(b, kMd2NumVertices, 4); }, Md2Status::FrameTooSmall},
        {"vertex count over the work buffer", [](auto& b) { PatchS32(b, kMd2NumVertices, 2071); },
         Md2Status::FrameTooSmall},
        {"zero skin width", [](auto& b) { PatchS32(b, kMd2SkinWidth, 0); }, Md2Status::BadSkinSize},
        {"frames past the end", [](auto& b) { PatchS32(b, kMd2NumFrames, 3); }, Md2Status::DataPastEnd},
        {"frame count overflowing the size", [](auto& b) { PatchS32(b, kMd2NumFrames, 0x7FFFFFFF); },
         Md2Status::DataPastEnd},
        {"triangles past the end", [](auto& b) { PatchS32(b, kMd2NumTriangles, 1000); }, Md2Status::DataPastEnd},
        {"texture coordinates offset negative", [](auto& b) { PatchS32(b, kMd2OffsetTexCoords, -4); },
         Md2Status::DataPastEnd},
        {"frame offset past the end", [](auto& b) { PatchS32(b, kMd2OffsetFrames, 1 << 20); },
         Md2Status::DataPastEnd},
        {"vertex index too large", [=](auto& b) { b[triangles + 2] = 3; }, Md2Status::BadVertexIndex},
        {"vertex index negative", [=](auto& b) { b[triangles + 5] = 0xFF; }, Md2Status::BadVertexIndex},
        {"texture index too large", [=](auto& b) { b[triangles + 10] = 2; }, Md2Status::BadTexCoordIndex},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        std::vector<uint8_t> bytes = WriteMd2(Valid());
        c.damage(bytes);
        ModelData model;
        EXPECT_EQ(Decode(bytes, model), c.expected);
        EXPECT_TRUE(model.subObjects.empty());
        EXPECT_TRUE(model.materials.empty());
    }
}

// Every byte of the generated file is used, so every cut is refused.
TEST(MalformedMd2, EveryTruncationIsRefused) {
    std::vector<uint8_t> full = WriteMd2(Valid());
    ModelData model;
    ASSERT_EQ(Decode(full, model), Md2Status::Ok);
    for (size_t size = 0; size < full.size(); ++size) {
        std::vector<uint8_t> cut(full.begin(), full.begin() + static_cast<std::ptrdiff_t>(size));
        EXPECT_NE(Decode(cut, model), Md2Status::Ok) << "cut at " << size;
        EXPECT_TRUE(model.subObjects.empty());
    }
}

// Bytes overwritten at random never crash the decoder; what loads is sound.
TEST(MalformedMd2, RandomCorruptionLoadsOnlySoundModels) {
    std::vector<uint8_t> full = WriteMd2(Valid());
    uint32_t seed = 99;
    for (int round = 0; round < 3000; ++round) {
        std::vector<uint8_t> bytes = full;
        for (int k = 0; k < 4; ++k) {
            seed = seed * 1664525u + 1013904223u;
            bytes[(seed >> 8) % bytes.size()] = static_cast<uint8_t>(seed >> 24);
        }
        ModelData model;
        if (Decode(bytes, model) != Md2Status::Ok) continue;
        for (const SubObject& frame : model.subObjects) {
            ASSERT_EQ(frame.vertices.size(), static_cast<size_t>(frame.numVertices));
            ASSERT_EQ(frame.normals.size(), frame.vertices.size());
        }
        if (model.subObjects.empty()) continue;
        for (const Face& f : model.subObjects[0].faces)
            for (int i : f.vertexIndex) ASSERT_LT(i, model.subObjects[0].numVertices);
    }
}

}  // namespace
