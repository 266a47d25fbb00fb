#pragma once
#include <cstddef>
#include <cstdint>

// Reads the entropy-coded data of a scan most significant bit first. A 0xFF
// byte followed by 0x00 is a data byte 0xFF; further 0xFF fill bytes are
// skipped; any other marker stops the data, after which only zero bits come,
// counted so that a decoder can tell that it read past the data.
class JpegBitReader {
public:
    // The buffered bits, aligned to the top of `bits`, and how many there
    // are. A decoder takes the window into a local variable for a block and
    // gives it back after: out of memory, the buffer and its count stay in
    // registers through the stores of the block's coefficients.
    struct Window {
        uint64_t bits = 0;
        int count = 0;

        // The next 16 bits, without consuming them.
        uint32_t Peek16() const { return uint32_t(bits >> 48); }
        void Consume(int n) {
            bits <<= n;
            count -= n;
        }
        // n buffered bits (0 to 16) as an unsigned number.
        int Take(int n) {
            if (n == 0) return 0;
            const int value = int(bits >> (64 - n));
            Consume(n);
            return value;
        }
    };

    JpegBitReader(const uint8_t* data, size_t size, size_t start) : data_(data), size_(size), pos_(start) {}

    Window TakeWindow() const { return window_; }
    void PutWindow(Window window) { window_ = window; }
    // Fills the window to at least 57 bits. Inline, with the rare bytewise
    // part working on a copy, so that the window never leaves registers.
    __attribute__((always_inline)) void Fill(Window& w) {
        if (!stopped_ && pos_ + 8 <= size_) {
            // Nearly always the next eight bytes hold no 0xFF, so they are
            // all data: take as many whole bytes as fit at once.
            const uint64_t word = LoadBigEndian(data_ + pos_);
            if (!HasFFByte(word)) {
                const int bytes = (64 - w.count) >> 3;
                const uint64_t taken = bytes == 8 ? word : word & ~(~uint64_t(0) >> (8 * bytes));
                w.bits |= taken >> w.count;
                w.count += 8 * bytes;
                pos_ += size_t(bytes);
                return;
            }
        }
        w = FilledBytewise(w);
    }

    // The same operations on the reader's own window.
    uint32_t Peek16() {
        if (window_.count < 16) Fill(window_);
        return window_.Peek16();
    }
    void Consume(int n) { window_.Consume(n); }
    // n bits (0 to 16) as an unsigned number.
    int Receive(int n) {
        if (window_.count < n) Fill(window_);
        return window_.Take(n);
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

    // True once bits past the end of the data have been consumed.
    bool Overrun() const { return window_.count < fake_; }

    // At a restart point: drops the rest of the current byte, which must be
    // the last one before an RST0..RST7 marker, and passes over the marker.
    // False when the marker is not there.
    bool Restart();

    // Where the marker walk resumes: the first marker after the data that is
    // not a restart marker.
    size_t EndOfData() const;
    // About where the next bit lies: the byte after the last one read, less
    // the whole bytes still buffered (stuffed zero bytes not counted).
    size_t Position() const {
        const size_t buffered = size_t(window_.count - fake_ > 0 ? window_.count - fake_ : 0) / 8;
        return pos_ > buffered ? pos_ - buffered : 0;
    }

private:
    // Stuffing, fill bytes, markers and the end of the data, byte by byte.
    Window FilledBytewise(Window w);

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
    Window window_;
    int fake_ = 0;          // of the window's bits, zeros fed after the data stopped
    bool stopped_ = false;  // a marker or the end of the file was reached
};
