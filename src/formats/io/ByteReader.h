#pragma once
#include <cstddef>
#include <cstdint>

// Bounded little/big-endian reader over a byte buffer. Reading past the end
// yields zeros and sets a sticky failure flag, so a decoder can read a whole
// record and check Failed() once instead of testing every field.
class ByteReader {
public:
    ByteReader() = default;
    ByteReader(const uint8_t* data, size_t size) : data_(data), size_(size) {}

    size_t Size() const { return size_; }
    size_t Position() const { return pos_; }
    size_t Remaining() const { return size_ - pos_; }
    bool Failed() const { return failed_; }
    bool AtEnd() const { return pos_ >= size_; }
    const uint8_t* Data() const { return data_; }
    // Marks the reader failed from outside, for checks on values just read.
    void Fail() { failed_ = true; }

    uint8_t U8();
    uint16_t U16le();
    uint32_t U32le();
    int16_t S16le() { return static_cast<int16_t>(U16le()); }
    int32_t S32le() { return static_cast<int32_t>(U32le()); }
    uint16_t U16be();
    uint32_t U32be();
    float F32le();

    // Copies n bytes; on a short buffer copies nothing, zero-fills and fails.
    bool Read(void* out, size_t n);
    // Advances n bytes; past the end it stops at the end and fails.
    void Skip(size_t n);
    // Moves to an absolute offset; an offset past the end fails.
    bool Seek(size_t offset);
    // True when n more bytes are available (does not fail the reader).
    bool Has(size_t n) const { return n <= size_ - pos_; }
    // A reader over the next n bytes; this reader moves past them. When fewer
    // than n remain, both the sub-reader and this one are failed.
    ByteReader Sub(size_t n);

private:
    const uint8_t* data_ = nullptr;
    size_t size_ = 0;
    size_t pos_ = 0;
    bool failed_ = false;
};
