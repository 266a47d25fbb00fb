#include "formats/jpeg/JpegHuffmanTable.h"

#include <gtest/gtest.h>

#include <random>
#include <vector>

#include "JpegBitWriter.h"
#include "formats/jpeg/JpegBitReader.h"

namespace {

struct Code {
    uint32_t bits;
    int length;
    int symbol;
};

// Canonical codes assigned the plain way, to check the table against.
std::vector<Code> CanonicalCodes(const uint8_t counts[16]) {
    std::vector<Code> codes;
    uint32_t code = 0;
    int symbol = 0;
    for (int length = 1; length <= 16; ++length, code <<= 1)
        for (int i = 0; i < counts[length - 1]; ++i) codes.push_back({code++, length, symbol++});
    return codes;
}

std::vector<uint8_t> Pack(const std::vector<Code>& codes) {
    JpegBitWriter writer;
    for (const auto& c : codes) writer.Put(c.bits, c.length);
    return writer.Finish();
}

}  // namespace

TEST(JpegHuffmanTable, DecodesEveryCodeLengthLikeTheCanonicalAssignment) {
    // 2 codes of each length 2..9, 1 of 10..15 and one 16-bit code: short
    // codes go through the look-up, long ones through the per-length search.
    uint8_t counts[16] = {0, 2, 2, 2, 2, 2, 2, 2, 2, 1, 1, 1, 1, 1, 1, 1};
    uint8_t symbols[256];
    for (int i = 0; i < 256; ++i) symbols[i] = uint8_t(i);
    JpegHuffmanTable table;
    ASSERT_TRUE(table.Build(counts, symbols));
    auto codes = CanonicalCodes(counts);
    std::mt19937 random(3);
    std::vector<Code> message;
    for (int i = 0; i < 2000; ++i) message.push_back(codes[random() % codes.size()]);
    auto bytes = Pack(message);
    JpegBitReader bits(bytes.data(), bytes.size(), 0);
    for (const auto& c : message) ASSERT_EQ(table.Decode(bits), c.symbol);
    EXPECT_FALSE(bits.Overrun());
}

TEST(JpegHuffmanTable, RefusesOverfullTables) {
    uint8_t symbols[256] = {};
    const uint8_t tooManyShort[16] = {3};
    const uint8_t tooManyTotal[16] = {0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 200, 57};
    const uint8_t full[16] = {0, 4};
    JpegHuffmanTable table;
    EXPECT_FALSE(table.Build(tooManyShort, symbols));
    EXPECT_FALSE(table.Defined());
    EXPECT_FALSE(table.Build(tooManyTotal, symbols));
    EXPECT_TRUE(table.Build(full, symbols));
}

TEST(JpegBitReader, StuffingFillBytesMarkersAndRestarts) {
    // 0xFF 0x00 is data; fill bytes precede RST3; after it, the FF rules
    // apply again; the end-of-image marker stops the data.
    const std::vector<uint8_t> bytes = {0xA5, 0xFF, 0x00, 0x80, 0xFF, 0xFF, 0xD3, 0xFF, 0x00, 0xFF, 0xD9};
    JpegBitReader bits(bytes.data(), bytes.size(), 0);
    EXPECT_EQ(bits.Receive(8), 0xA5);
    EXPECT_EQ(bits.Receive(8), 0xFF);
    EXPECT_EQ(bits.Receive(1), 1);
    EXPECT_TRUE(bits.Restart());
    EXPECT_EQ(bits.Receive(8), 0xFF);
    EXPECT_FALSE(bits.Overrun());
    EXPECT_EQ(bits.Receive(8), 0);  // past the data: zeros...
    EXPECT_TRUE(bits.Overrun());    // ...and the reader knows
    EXPECT_EQ(bits.EndOfData(), bytes.size() - 2);
}

TEST(JpegBitReader, RestartNeedsTheMarkerRightAfterTheInterval) {
    const std::vector<uint8_t> extraByte = {0x12, 0x34, 0xFF, 0xD0, 0x56};
    JpegBitReader bits(extraByte.data(), extraByte.size(), 0);
    bits.Receive(4);
    EXPECT_FALSE(bits.Restart());  // a whole byte (0x34) was left unread
    const std::vector<uint8_t> other = {0x12, 0xFF, 0xD9};
    JpegBitReader eoi(other.data(), other.size(), 0);
    eoi.Receive(4);
    EXPECT_FALSE(eoi.Restart());
}
