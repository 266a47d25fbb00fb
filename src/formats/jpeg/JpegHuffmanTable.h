#pragma once
#include <cstdint>

class JpegBitReader;

// An AC code of a few bits together with the coefficient bits after it.
struct JpegFastCoefficient {
    // `run` of the end-of-block code: larger than any run, so that a run
    // check past the last coefficient catches it too.
    static constexpr uint8_t kEndOfBlock = 64;

    int16_t value;   // the coefficient
    uint8_t run;     // zeros before it, or kEndOfBlock
    uint8_t length;  // bits of code and value; 0 when the pair does not fit
};

// One Huffman table of a DHT segment with canonical codes. Codes of up to
// kFastBits bits decode with one table look-up; longer ones by comparing with
// the largest code of each length, which gives the same symbol as walking
// the code bit by bit.
class JpegHuffmanTable {
public:
    static constexpr int kFastBits = 9;

    // Builds the codes from the 16 per-length counts and the symbols in file
    // order; false when the counts pass 256 symbols or overflow the code
    // space of their lengths.
    bool Build(const uint8_t counts[16], const uint8_t* symbols);
    bool Defined() const { return defined_; }

    // The next symbol, or -1 when the bits match no code.
    int Decode(JpegBitReader& bits) const;
    // The symbol of the code at the front of 16 peeked bits, and the code's
    // length in *length; -1 when the bits match no code.
    int Lookup(uint32_t peek16, int* length) const;

    // Length of the code at the front of 16 peeked bits (0 when longer than
    // kFastBits) and its symbol.
    int FastLength(uint32_t peek16) const { return fast_[peek16 >> (16 - kFastBits)] >> 8; }
    int FastSymbol(uint32_t peek16) const { return fast_[peek16 >> (16 - kFastBits)] & 0xFF; }

    // The run, value and total length of a code and its coefficient bits
    // when together they fit in kFastBits, so that a typical coefficient
    // takes one look-up; the end-of-block code when it fits. Length 0
    // otherwise. For a DC table the value is the difference its code and
    // bits give.
    JpegFastCoefficient FastCoefficient(uint32_t peek16) const {
        return fastCoefficient_[peek16 >> (16 - kFastBits)];
    }

private:
    bool defined_ = false;
    uint16_t fast_[1 << kFastBits] = {};  // length << 8 | symbol; 0 when longer
    JpegFastCoefficient fastCoefficient_[1 << kFastBits] = {};
    int32_t maxCode_[17] = {};            // per length: largest code, -1 when none
    int32_t offset_[17] = {};             // per length: symbol index minus first code
    uint8_t symbols_[256] = {};
};
