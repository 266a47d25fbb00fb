#include "formats/jpeg/JpegBitReader.h"

JpegBitReader::Window JpegBitReader::FilledBytewise(Window w) {
    while (w.count <= 56) {
        if (!stopped_ && pos_ < size_) {
            uint8_t byte = data_[pos_];
            if (byte != 0xFF) {
                ++pos_;
                w.bits |= uint64_t(byte) << (56 - w.count);
                w.count += 8;
                continue;
            }
            size_t next = pos_ + 1;
            while (next < size_ && data_[next] == 0xFF) ++next;
            if (next < size_ && data_[next] == 0x00) {
                pos_ = next + 1;
                w.bits |= uint64_t(0xFF) << (56 - w.count);
                w.count += 8;
                continue;
            }
            // A marker: stay on its last 0xFF so Restart and EndOfData find it.
            pos_ = next - 1;
        }
        stopped_ = true;
        w.count += 8;
        fake_ += 8;
    }
    return w;
}

bool JpegBitReader::Restart() {
    const int real = window_.count - fake_;
    // Whole bytes still unread mean the interval ended before its data did.
    if (real < 0 || real >= 8) return false;
    // The marker may follow fill bytes of 0xFF.
    size_t at = pos_;
    if (at >= size_ || data_[at] != 0xFF) return false;
    while (at + 1 < size_ && data_[at + 1] == 0xFF) ++at;
    if (at + 1 >= size_ || data_[at + 1] < 0xD0 || data_[at + 1] > 0xD7) return false;
    pos_ = at + 2;
    window_ = Window();
    fake_ = 0;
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
