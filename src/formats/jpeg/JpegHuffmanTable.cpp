/*
 * Builds a canonical Huffman table and decodes symbols from it. Build fills two 512-entry tables
 * indexed by the top nine peeked bits, one for code length and symbol, one for a whole
 * coefficient, plus per-length largest codes and offsets. Lookup tries the fast table first and
 * falls back to the per-length compare.
 */
#include "formats/jpeg/JpegHuffmanTable.h"

#include "formats/jpeg/JpegBitReader.h"

bool JpegHuffmanTable::Build(const uint8_t counts[16], const uint8_t* symbols) {
    defined_ = false;
    int total = 0;
    for (int i = 0; i < 16; ++i) total += counts[i];
    if (total > 256) return false;
    for (int i = 0; i < total; ++i) symbols_[i] = symbols[i];
    for (auto& entry : fast_) entry = 0;
    for (auto& entry : fastCoefficient_) entry = JpegFastCoefficient{0, 0, 0};

    // Canonical codes: consecutive within a length, doubled between lengths.
    int32_t code = 0;
    int index = 0;
    for (int length = 1; length <= 16; ++length) {
        const int count = counts[length - 1];
        // Makes code + offset_ the symbol's index; e.g. first 3-bit code 4 at index 2 gives offset
        // -2.
        offset_[length] = index - code;
        for (int i = 0; i < count; ++i, ++code, ++index) {
            // A code reaching 2^length means the counts overfill this length's code space.
            if (code >= (1 << length)) return false;
            if (length <= kFastBits) {
                const int shift = kFastBits - length;
                const int run = symbols_[index] >> 4, size = symbols_[index] & 15;
                // Every 9-bit prefix starting with this code maps to it: a 3-bit code fills 64
                // entries.
                for (int fill = 0; fill < (1 << shift); ++fill) {
                    fast_[(code << shift) | fill] = uint16_t(length << 8 | symbols_[index]);
                    // Coefficient bits that do not fit leave that entry at length 0.
                    if (size > shift) continue;
                    // The coefficient bits are the top `size` bits of the
                    // fill; a symbol without them (sixteen zeros) sets a zero.
                    const int32_t value = JpegBitReader::Extend(fill >> (shift - size), size);
                    const bool endOfBlock = symbols_[index] == 0;
                    fastCoefficient_[(code << shift) | fill] = JpegFastCoefficient{
                        int16_t(value), endOfBlock ? JpegFastCoefficient::kEndOfBlock : uint8_t(run),
                        uint8_t(length + size)};
                }
            }
        }
        // -1 makes the slow compare skip lengths without codes.
        maxCode_[length] = count > 0 ? code - 1 : -1;
        code <<= 1;
    }
    defined_ = true;
    return true;
}

int JpegHuffmanTable::Lookup(uint32_t peek16, int* length) const {
    // No real entry is 0, since every length is at least 1, so 0 marks a longer code.
    const int fast = fast_[peek16 >> (16 - kFastBits)];
    if (fast) {
        *length = fast >> 8;
        return fast & 0xFF;
    }
    for (int n = kFastBits + 1; n <= 16; ++n) {
        const int32_t code = int32_t(peek16 >> (16 - n));
        if (code <= maxCode_[n]) {
            *length = n;
            return symbols_[code + offset_[n]];
        }
    }
    return -1;
}

int JpegHuffmanTable::Decode(JpegBitReader& bits) const {
    int length = 0;
    const int symbol = Lookup(bits.Peek16(), &length);
    // On -1 no bits are consumed.
    if (symbol >= 0) bits.Consume(length);
    return symbol;
}
