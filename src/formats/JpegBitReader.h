#pragma once
#include <cstddef>
#include <cstdint>

// Reads the entropy-coded data of a scan most significant bit first. A 0xFF
// byte followed by 0x00 is a data byte 0xFF; further 0xFF fill bytes are
// skipped; any other marker stops the data, after which only zero bits come,
// counted so that a decoder can tell that it read past the data.
class JpegBitReader {
public:
    JpegBitReader(const uint8_t* data, size_t size, size_t start) : data_(data), size_(size), pos_(start) {}

    // The next 16 bits, without consuming them.
    uint32_t Peek16() {
        if (count_ < 16) Refill();
        return uint32_t(buffer_ >> 48);
    }
    void Consume(int n) {
        buffer_ <<= n;
        count_ -= n;
    }
    // n bits (0 to 16) as an unsigned number.
    int Receive(int n) {
        if (n == 0) return 0;
        if (count_ < n) Refill();
        int value = int(buffer_ >> (64 - n));
        Consume(n);
        return value;
    }
    // n bits (0 to 15) read as a coefficient: values with the top bit clear
    // are the negative half.
    int32_t ReceiveSigned(int n) { return Extend(Receive(n), n); }
    static int32_t Extend(int32_t v, int n) {
        // Without a branch: the mask is all ones when bit n - 1 of v is clear
        // (for n = 0, v is 0 and so is the correction).
        const int32_t clear = ((v << 1) >> n) - 1;
        return v + (clear & (1 - (1 << n)));
    }

    // Makes sure at least 32 bits are buffered, real or not.
    void Ensure32() {
        if (count_ < 32) Refill();
    }
    // True once bits past the end of the data have been consumed.
    bool Overrun() const { return count_ < fake_; }

    // At a restart point: drops the rest of the current byte, which must be
    // the last one before an RST0..RST7 marker, and passes over the marker.
    // False when the marker is not there.
    bool Restart();

    // Where the marker walk resumes: the first marker after the data that is
    // not a restart marker.
    size_t EndOfData() const;

private:
    void Refill();

    const uint8_t* data_;
    size_t size_;
    size_t pos_;
    uint64_t buffer_ = 0;  // bits aligned to the top
    int count_ = 0;        // bits in buffer_
    int fake_ = 0;         // of them, zero bits fed after the data stopped
    bool stopped_ = false; // a marker or the end of the file was reached
};
