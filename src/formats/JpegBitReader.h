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
    // Fills the buffer to at least 57 bits. Inline, with the rare bytewise
    // part working on a copy, so a decoder that keeps the reader in a local
    // variable keeps its state in registers.
    __attribute__((always_inline)) void Refill() {
        if (!stopped_ && pos_ + 8 <= size_) {
            // Nearly always the next eight bytes hold no 0xFF, so they are
            // all data: take as many whole bytes as fit at once.
            const uint64_t word = LoadBigEndian(data_ + pos_);
            if (!HasFFByte(word)) {
                const int bytes = (64 - count_) >> 3;
                const uint64_t taken = bytes == 8 ? word : word & ~(~uint64_t(0) >> (8 * bytes));
                buffer_ |= taken >> count_;
                count_ += 8 * bytes;
                pos_ += size_t(bytes);
                return;
            }
        }
        *this = RefilledBytewise(*this);
    }
    // Stuffing, fill bytes, markers and the end of the data, byte by byte.
    static JpegBitReader RefilledBytewise(JpegBitReader reader);

    // Eight bytes as one big-endian number (compilers make this one load and
    // a byte swap).
    static uint64_t LoadBigEndian(const uint8_t* b) {
        return uint64_t(b[0]) << 56 | uint64_t(b[1]) << 48 | uint64_t(b[2]) << 40 | uint64_t(b[3]) << 32 |
               uint64_t(b[4]) << 24 | uint64_t(b[5]) << 16 | uint64_t(b[6]) << 8 | uint64_t(b[7]);
    }
    // True when a byte of the word is 0xFF: a byte of ~word is zero.
    static bool HasFFByte(uint64_t word) {
        const uint64_t inverse = ~word;
        return ((inverse - 0x0101010101010101u) & ~inverse & 0x8080808080808080u) != 0;
    }

    const uint8_t* data_;
    size_t size_;
    size_t pos_;
    uint64_t buffer_ = 0;  // bits aligned to the top
    // Bits in buffer_, and of them the zero bits fed after the data stopped.
    // Not `int`: a decoder's stores of int coefficients then cannot be
    // stores to them, and the compiler keeps them in registers.
    int64_t count_ = 0;
    int64_t fake_ = 0;
    bool stopped_ = false; // a marker or the end of the file was reached
};
