/*
 * Implements the bounded reads of ByteReader over a borrowed buffer. Every multi-byte read goes
 * through Read, so a short buffer zero-fills the result, moves to the end and sets the sticky
 * failed flag.
 */
#include "formats/io/ByteReader.h"

#include <cstring>

uint8_t ByteReader::U8() {
    if (pos_ >= size_) {
        failed_ = true;
        return 0;
    }
    return data_[pos_++];
}

uint16_t ByteReader::U16le() {
    uint8_t b[2];
    if (!Read(b, 2)) return 0;
    // Example: bytes 34 12 give 0x1234.
    return static_cast<uint16_t>(b[0] | (b[1] << 8));
}

uint32_t ByteReader::U32le() {
    uint8_t b[4];
    if (!Read(b, 4)) return 0;
    return static_cast<uint32_t>(b[0]) | (static_cast<uint32_t>(b[1]) << 8) |
           (static_cast<uint32_t>(b[2]) << 16) | (static_cast<uint32_t>(b[3]) << 24);
}

uint16_t ByteReader::U16be() {
    uint8_t b[2];
    if (!Read(b, 2)) return 0;
    return static_cast<uint16_t>((b[0] << 8) | b[1]);
}

uint32_t ByteReader::U32be() {
    uint8_t b[4];
    if (!Read(b, 4)) return 0;
    return (static_cast<uint32_t>(b[0]) << 24) | (static_cast<uint32_t>(b[1]) << 16) |
           (static_cast<uint32_t>(b[2]) << 8) | static_cast<uint32_t>(b[3]);
}

float ByteReader::F32le() {
    uint32_t bits = U32le();
    float value;
    // memcpy reinterprets the bits without breaking aliasing rules.
    std::memcpy(&value, &bits, sizeof value);
    return value;
}

bool ByteReader::Read(void* out, size_t n) {
    if (!Has(n)) {
        std::memset(out, 0, n);
        // Moving to the end makes every later read fail too, not just this one.
        pos_ = size_;
        failed_ = true;
        return false;
    }
    if (n > 0) std::memcpy(out, data_ + pos_, n);
    pos_ += n;
    return true;
}

void ByteReader::Skip(size_t n) {
    if (!Has(n)) {
        pos_ = size_;
        failed_ = true;
        return;
    }
    pos_ += n;
}

bool ByteReader::Seek(size_t offset) {
    if (offset > size_) {
        failed_ = true;
        return false;
    }
    pos_ = offset;
    return true;
}

ByteReader ByteReader::Sub(size_t n) {
    if (!Has(n)) {
        // The sub-reader still covers what remains, so partial data can be looked at, but it
        // starts failed.
        ByteReader rest(data_ + pos_, size_ - pos_);
        rest.failed_ = true;
        pos_ = size_;
        failed_ = true;
        return rest;
    }
    ByteReader sub(data_ + pos_, n);
    pos_ += n;
    return sub;
}
