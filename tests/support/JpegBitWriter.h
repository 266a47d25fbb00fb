#pragma once
#include <cstdint>
#include <vector>

// Writes the entropy-coded data of a JPEG scan for tests: bits most
// significant first, a 0x00 stuffed after every 0xFF, and 1 bits to end the
// last byte as encoders do.
class JpegBitWriter {
public:
    // The low `length` bits of `bits` (length 0 to 24).
    JpegBitWriter& Put(uint32_t bits, int length) {
        buffer_ = (buffer_ << length) | (bits & ((1u << length) - 1));
        count_ += length;
        while (count_ >= 8) Emit(uint8_t(buffer_ >> (count_ - 8)));
        return *this;
    }

    std::vector<uint8_t> Finish() {
        if (count_ > 0) Put((1u << (8 - count_)) - 1, 8 - count_);
        return bytes_;
    }

private:
    void Emit(uint8_t byte) {
        bytes_.push_back(byte);
        if (byte == 0xFF) bytes_.push_back(0);
        count_ -= 8;
    }

    std::vector<uint8_t> bytes_;
    uint64_t buffer_ = 0;
    int count_ = 0;
};
