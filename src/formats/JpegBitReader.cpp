#include "formats/JpegBitReader.h"

JpegBitReader JpegBitReader::RefilledBytewise(JpegBitReader r) {
    while (r.count_ <= 56) {
        if (!r.stopped_ && r.pos_ < r.size_) {
            uint8_t byte = r.data_[r.pos_];
            if (byte != 0xFF) {
                ++r.pos_;
                r.buffer_ |= uint64_t(byte) << (56 - r.count_);
                r.count_ += 8;
                continue;
            }
            size_t next = r.pos_ + 1;
            while (next < r.size_ && r.data_[next] == 0xFF) ++next;
            if (next < r.size_ && r.data_[next] == 0x00) {
                r.pos_ = next + 1;
                r.buffer_ |= uint64_t(0xFF) << (56 - r.count_);
                r.count_ += 8;
                continue;
            }
            // A marker: stay on its last 0xFF so Restart and EndOfData find it.
            r.pos_ = next - 1;
        }
        r.stopped_ = true;
        r.count_ += 8;
        r.fake_ += 8;
    }
    return r;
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
