#include "formats/JpegBitReader.h"

namespace {

// Eight bytes as one big-endian number (compilers make this one load and a
// byte swap).
inline uint64_t LoadBigEndian(const uint8_t* b) {
    return uint64_t(b[0]) << 56 | uint64_t(b[1]) << 48 | uint64_t(b[2]) << 40 | uint64_t(b[3]) << 32 |
           uint64_t(b[4]) << 24 | uint64_t(b[5]) << 16 | uint64_t(b[6]) << 8 | uint64_t(b[7]);
}

// True when a byte of the word is 0xFF: a byte of ~word is zero.
inline bool HasFFByte(uint64_t word) {
    const uint64_t inverse = ~word;
    return ((inverse - 0x0101010101010101u) & ~inverse & 0x8080808080808080u) != 0;
}

}  // namespace

void JpegBitReader::Refill() {
    // Nearly always the next eight bytes hold no 0xFF, so they are all data:
    // take as many whole bytes as fit at once. Stuffing, fill bytes and
    // markers go byte by byte below.
    if (!stopped_ && pos_ + 8 <= size_) {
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
    while (count_ <= 56) {
        if (!stopped_ && pos_ < size_) {
            uint8_t byte = data_[pos_];
            if (byte != 0xFF) {
                ++pos_;
                buffer_ |= uint64_t(byte) << (56 - count_);
                count_ += 8;
                continue;
            }
            size_t next = pos_ + 1;
            while (next < size_ && data_[next] == 0xFF) ++next;
            if (next < size_ && data_[next] == 0x00) {
                pos_ = next + 1;
                buffer_ |= uint64_t(0xFF) << (56 - count_);
                count_ += 8;
                continue;
            }
            // A marker: stay on its last 0xFF so Restart and EndOfData find it.
            pos_ = next - 1;
        }
        stopped_ = true;
        count_ += 8;
        fake_ += 8;
    }
}

bool JpegBitReader::Restart() {
    const int real = count_ - fake_;
    // Whole bytes still unread mean the interval ended before its data did.
    if (real < 0 || real >= 8) return false;
    // The marker may follow fill bytes of 0xFF.
    size_t at = pos_;
    if (at >= size_ || data_[at] != 0xFF) return false;
    while (at + 1 < size_ && data_[at + 1] == 0xFF) ++at;
    if (at + 1 >= size_ || data_[at + 1] < 0xD0 || data_[at + 1] > 0xD7) return false;
    pos_ = at + 2;
    buffer_ = 0;
    count_ = fake_ = 0;
    stopped_ = false;
    return true;
}

size_t JpegBitReader::EndOfData() const {
    for (size_t i = pos_; i + 1 < size_; ++i) {
        if (data_[i] != 0xFF) continue;
        uint8_t next = data_[i + 1];
        if (next != 0x00 && next != 0xFF && (next < 0xD0 || next > 0xD7)) return i;
    }
    return size_;
}
