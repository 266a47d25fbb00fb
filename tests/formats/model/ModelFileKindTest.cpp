/*
 * Tests how a model file's kind is recognised. ModelKindByContent uses leading bytes: the MD2
 * magic, a 3DS primary chunk id with its length, or an XML tag after white space and an optional
 * byte order mark. ModelKindByName uses the path's last extension in any letter case.
 * DetectModelFileKind reads a file, lets recognised content decide, and otherwise falls back to
 * the name. Bytes and Utf16 build the byte inputs for the cases.
 */
#include "formats/model/ModelFileKind.h"

#include <gtest/gtest.h>

#include <fstream>
#include <string>
#include <vector>

#include "TempFile.h"

namespace {
// A literal's bytes, zeros inside it included.
template <size_t N>
std::vector<uint8_t> Bytes(const char (&text)[N]) {
    // N - 1 drops only the literal's closing zero, so Bytes("IDP2\x08\0\0\0") gives 8 bytes and
    // Bytes("IDP2") gives 4.
    return std::vector<uint8_t>(text, text + N - 1);
}

// Builds UTF-16 text from ASCII: a byte order mark, then each character with a zero high byte in
// that byte order.
std::vector<uint8_t> Utf16(const std::string& text, bool bigEndian) {
    // The mark is FE FF for big-endian and FF FE for little-endian.
    std::vector<uint8_t> bytes = bigEndian ? std::vector<uint8_t>{0xFE, 0xFF} : std::vector<uint8_t>{0xFF, 0xFE};
    for (char c : text) {
        // For little-endian the character comes first, so "<" becomes 3C 00; big-endian gives 00
        // 3C.
        bytes.push_back(bigEndian ? 0 : uint8_t(c));
        bytes.push_back(bigEndian ? uint8_t(c) : 0);
    }
    return bytes;
}
}  // namespace

// A 3DS file must start with the primary chunk: the three-byte {4D 4D 10} and an editor chunk id
// first are both refused. Text before the first '<' makes the bytes Unknown.
TEST(ModelFileKind, ContentByMagicChunkIdOrLeadingTag) {
    const struct {
        const char* name;
        std::vector<uint8_t> bytes;
        ModelFileKind kind;
    } cases[] = {
        {"md2 magic", Bytes("IDP2\x08\0\0\0"), ModelFileKind::Md2},
        {"md2 magic alone", Bytes("IDP2"), ModelFileKind::Md2},
        {"quake 1 mdl magic", Bytes("IDPO\x06\0\0\0"), ModelFileKind::Unknown},
        {"cut md2 magic", Bytes("IDP"), ModelFileKind::Unknown},
        {"3ds primary chunk", {0x4D, 0x4D, 0x10, 0, 0, 0, 0x02, 0}, ModelFileKind::ThreeDs},
        {"3ds id without a length", {0x4D, 0x4D, 0x10}, ModelFileKind::Unknown},
        {"3ds editor chunk first", {0x3D, 0x3D, 0x10, 0, 0, 0}, ModelFileKind::Unknown},
        {"xml declaration", Bytes("<?xml version=\"1.0\"?><HeronModelFormat/>"), ModelFileKind::Xml},
        {"xml after white space", Bytes(" \r\n\t<HeronModelFormat>"), ModelFileKind::Xml},
        {"xml after a utf-8 mark", Bytes("\xEF\xBB\xBF  <HeronModelFormat>"), ModelFileKind::Xml},
        {"xml in utf-16le", Utf16(" <model>", false), ModelFileKind::Xml},
        {"xml in utf-16be", Utf16("\n<model>", true), ModelFileKind::Xml},
        {"utf-16 mark, then text", Utf16("model", false), ModelFileKind::Unknown},
        {"text", Bytes("hello <model>"), ModelFileKind::Unknown},
        {"white space only", Bytes(" \n "), ModelFileKind::Unknown},
        {"empty", {}, ModelFileKind::Unknown},
    };
    // The streamed name tells which case failed.
    for (const auto& c : cases) EXPECT_EQ(ModelKindByContent(c.bytes.data(), c.bytes.size()), c.kind) << c.name;
}

// Only the final extension of the file name counts, so "model.md2.bak" and the directory extension
// in "dir.3ds/model" give Unknown.
TEST(ModelFileKind, NameByExtensionInAnyCase) {
    const struct {
        const char* path;
        ModelFileKind kind;
    } cases[] = {
        {"Data/tris.md2", ModelFileKind::Md2},      {"TRIS.MD2", ModelFileKind::Md2},
        {"room.3DS", ModelFileKind::ThreeDs},       {"a/b.c/room.3ds", ModelFileKind::ThreeDs},
        {"house.Xml", ModelFileKind::Xml},          {"md2/model", ModelFileKind::Unknown},
        {"model.md2.bak", ModelFileKind::Unknown},  {"dir.3ds/model", ModelFileKind::Unknown},
        {"", ModelFileKind::Unknown},
    };
    for (const auto& c : cases) EXPECT_EQ(ModelKindByName(c.path), c.kind) << c.path;
}

// MD2 bytes win over a .3ds name. Unrecognised bytes and a missing file both fall back to the
// name, so "missing.3DS" still gives ThreeDs.
TEST(ModelFileKind, ContentOverridesALyingNameAndTheNameDecidesTheRest) {
    const std::vector<uint8_t> md2 = Bytes("IDP2\x08\0\0\0 and more");
    EXPECT_EQ(DetectModelFileKind(WriteTempFile("figure.3ds", md2)), ModelFileKind::Md2);
    EXPECT_EQ(DetectModelFileKind(WriteTempFile("figure.bin", md2)), ModelFileKind::Md2);
    // Unrecognised bytes: the reader the name picks refuses them itself.
    EXPECT_EQ(DetectModelFileKind(WriteTempFile("broken.md2", Bytes("garbage"))), ModelFileKind::Md2);
    EXPECT_EQ(DetectModelFileKind(WriteTempFile("broken.txt", Bytes("garbage"))), ModelFileKind::Unknown);
    EXPECT_EQ(DetectModelFileKind(testing::TempDir() + "missing.3DS"), ModelFileKind::ThreeDs);
    EXPECT_EQ(DetectModelFileKind(testing::TempDir() + "missing"), ModelFileKind::Unknown);
}

// The sample has no extension, so only its contents can make it ThreeDs. The test skips when the
// sample is absent.
TEST(ModelFileKind, AssimpsExtensionlessSampleIsA3dsFile) {
    const std::string sample = "/usr/share/assimp/models/3DS/testFormatDetection";
    if (!std::ifstream(sample)) GTEST_SKIP() << "assimp-testmodels is not installed";
    EXPECT_EQ(DetectModelFileKind(sample), ModelFileKind::ThreeDs);
}
