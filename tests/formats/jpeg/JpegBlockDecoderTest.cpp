#include "formats/jpeg/JpegBlockDecoder.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <random>
#include <vector>

#include "JpegBitWriter.h"
#include "formats/jpeg/JpegBitReader.h"
#include "formats/jpeg/JpegHuffmanTable.h"

namespace {

const uint8_t kZigZag[64] = {0,  1,  8,  16, 9,  2,  3,  10, 17, 24, 32, 25, 18, 11, 4,  5,  12, 19, 26, 33, 40, 48,
                             41, 34, 27, 20, 13, 6,  7,  14, 21, 28, 35, 42, 49, 56, 57, 50, 43, 36, 29, 22, 15, 23,
                             30, 37, 44, 51, 58, 59, 52, 45, 38, 31, 39, 46, 53, 60, 61, 54, 47, 55, 62, 63};

struct Code {
    uint32_t bits;
    int length;
};

// A Huffman table and the canonical code of each of its symbols, for
// encoding test blocks.
struct Table {
    JpegHuffmanTable decoder;
    std::map<int, Code> codes;

    Table(const uint8_t counts[16], const std::vector<uint8_t>& symbols) {
        EXPECT_TRUE(decoder.Build(counts, symbols.data()));
        uint32_t code = 0;
        size_t index = 0;
        for (int length = 1; length <= 16; ++length, code <<= 1)
            for (int i = 0; i < counts[length - 1]; ++i) codes[symbols[index++]] = {code++, length};
    }
};

// The DC table of typical luminance: categories 0 to 11.
Table DcTable() {
    const uint8_t counts[16] = {0, 1, 5, 1, 1, 1, 1, 1, 1};
    std::vector<uint8_t> symbols;
    for (int i = 0; i < 12; ++i) symbols.push_back(uint8_t(i));
    return Table(counts, symbols);
}

// Every AC symbol (end of block, sixteen zeros, runs 0..15 with sizes
// 1..10) with the code lengths of typical luminance, short runs and sizes
// first: codes of 2 to 16 bits, some with their value within the look-up
// width, some past it.
Table AcTable() {
    const uint8_t counts[16] = {0, 2, 1, 3, 3, 2, 4, 3, 5, 5, 4, 4, 0, 0, 1, 125};
    std::vector<uint8_t> symbols = {0x00, 0xF0};
    for (int run = 0; run < 16; ++run)
        for (int size = 1; size <= 10; ++size) symbols.push_back(uint8_t(run << 4 | size));
    std::stable_sort(symbols.begin() + 2, symbols.end(),
                     [](uint8_t a, uint8_t b) { return (a >> 4) + (a & 15) < (b >> 4) + (b & 15); });
    std::swap(symbols[1], symbols[10]);  // sixteen zeros gets a longer code than end of block
    return Table(counts, symbols);
}

int Size(int32_t value) {
    int size = 0;
    for (int32_t magnitude = value < 0 ? -value : value; magnitude; magnitude >>= 1) ++size;
    return size;
}

void PutValue(JpegBitWriter& writer, int32_t value) {
    const int size = Size(value);
    writer.Put(uint32_t(value < 0 ? value + (1 << size) - 1 : value), size);
}

// Encodes one block of zig-zag coefficients (the DC term as a difference).
void Encode(const Table& dc, const Table& ac, const int32_t zigZag[64], JpegBitWriter& writer) {
    const Code& dcCode = dc.codes.at(Size(zigZag[0]));
    writer.Put(dcCode.bits, dcCode.length);
    PutValue(writer, zigZag[0]);
    int run = 0;
    for (int k = 1; k < 64; ++k) {
        if (zigZag[k] == 0) {
            ++run;
            continue;
        }
        for (; run >= 16; run -= 16) writer.Put(ac.codes.at(0xF0).bits, ac.codes.at(0xF0).length);
        const Code& code = ac.codes.at(run << 4 | Size(zigZag[k]));
        writer.Put(code.bits, code.length);
        PutValue(writer, zigZag[k]);
        run = 0;
    }
    if (run > 0) writer.Put(ac.codes.at(0x00).bits, ac.codes.at(0x00).length);
}

}  // namespace

// Random blocks, from sparse to full, with small and large values and long
// runs, encoded and decoded again: every coefficient comes back dequantised
// in natural order, whether it took the one-step look-up, the symbol look-up
// or the per-length search.
TEST(JpegBlockDecoder, DecodesWhatWasEncoded) {
    const Table dc = DcTable(), ac = AcTable();
    std::mt19937 random(11);
    uint16_t quant[64];
    for (auto& q : quant) q = uint16_t(1 + random() % 99);
    std::vector<std::vector<int32_t>> blocks;
    JpegBitWriter writer;
    int32_t dcSum = 0;
    for (int b = 0; b < 3000; ++b) {
        std::vector<int32_t> zigZag(64, 0);
        const int density = int(random() % 100);
        const int maxSize = b % 4 == 0 ? 10 : 3;
        for (int k = 0; k < 64; ++k) {
            if (k > 0 && int(random() % 100) >= density) continue;
            const int size = 1 + int(random() % unsigned(maxSize));
            const int32_t magnitude = (1 << (size - 1)) + int32_t(random() % (1u << (size - 1)));
            zigZag[size_t(k)] = random() % 2 ? magnitude : -magnitude;
        }
        // The DC term is a difference: steer the prediction around 0, with a
        // difference of 0 now and then.
        const int32_t target = b % 7 == 0 ? dcSum : int32_t(random() % 2001) - 1000;
        zigZag[0] = target - dcSum;
        dcSum = target;
        Encode(dc, ac, zigZag.data(), writer);
        blocks.push_back(zigZag);
    }
    const std::vector<uint8_t> bytes = writer.Finish();

    JpegBitReader bits(bytes.data(), bytes.size(), 0);
    int32_t predictor = 0, expectedPredictor = 0;
    for (size_t b = 0; b < blocks.size(); ++b) {
        int32_t coefficients[64] = {};
        int last = -1;
        ASSERT_EQ(DecodeJpegBlock(bits, dc.decoder, ac.decoder, quant, predictor, coefficients, last),
                  JpegError::None)
            << b;
        expectedPredictor += blocks[b][0];
        EXPECT_EQ(predictor, expectedPredictor) << b;
        int expectedLast = 0;
        for (int k = 1; k < 64; ++k)
            if (blocks[b][size_t(k)] != 0) expectedLast = k;
        EXPECT_EQ(last, expectedLast) << b;
        for (int k = 0; k < 64; ++k) {
            const int32_t value = k == 0 ? expectedPredictor : blocks[b][size_t(k)];
            ASSERT_EQ(coefficients[kZigZag[k]], value * quant[k]) << b << " " << k;
        }
    }
    EXPECT_FALSE(bits.Overrun());
}

// A run that would pass coefficient 63 is refused, from a code that the
// one-step look-up covers (run 1, size 1) and from one it does not (run 15,
// size 10).
TEST(JpegBlockDecoder, RefusesRunsPastTheLastCoefficient) {
    const Table dc = DcTable(), ac = AcTable();
    uint16_t quant[64];
    std::fill(quant, quant + 64, uint16_t(1));
    for (int symbol : {0x11, 0xFA}) {
        const bool oneLookUp = ac.codes.at(symbol).length + (symbol & 15) <= JpegHuffmanTable::kFastBits;
        ASSERT_EQ(oneLookUp, symbol == 0x11);
        JpegBitWriter writer;
        writer.Put(dc.codes.at(0).bits, dc.codes.at(0).length);
        // 62 coefficients of 1, then a run that needs two more zeros.
        for (int k = 1; k < 63; ++k) writer.Put(ac.codes.at(0x01).bits, ac.codes.at(0x01).length).Put(1, 1);
        writer.Put(ac.codes.at(symbol).bits, ac.codes.at(symbol).length).Put(1, symbol & 15);
        const std::vector<uint8_t> bytes = writer.Finish();
        JpegBitReader bits(bytes.data(), bytes.size(), 0);
        int32_t predictor = 0, coefficients[64] = {};
        int last = 0;
        EXPECT_EQ(DecodeJpegBlock(bits, dc.decoder, ac.decoder, quant, predictor, coefficients, last),
                  JpegError::BadData)
            << symbol;
    }
}
