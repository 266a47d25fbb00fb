#pragma once
#include <cstdint>
#include <cstring>
#include <string>
#include <vector>

// Builds binary fixtures field by field, little-endian unless a name says
// otherwise, so a test shows the layout of the file it feeds a decoder.
class ByteBuilder {
public:
    ByteBuilder& U8(uint8_t v) { bytes_.push_back(v); return *this; }
    ByteBuilder& U16(uint16_t v) { return U8(v & 0xFF).U8(v >> 8); }
    ByteBuilder& U32(uint32_t v) { return U16(v & 0xFFFF).U16(v >> 16); }
    ByteBuilder& S16(int16_t v) { return U16(static_cast<uint16_t>(v)); }
    ByteBuilder& S32(int32_t v) { return U32(static_cast<uint32_t>(v)); }
    ByteBuilder& U16be(uint16_t v) { return U8(v >> 8).U8(v & 0xFF); }
    ByteBuilder& U32be(uint32_t v) { return U16be(v >> 16).U16be(v & 0xFFFF); }
    ByteBuilder& F32(float v) {
        uint32_t bits;
        std::memcpy(&bits, &v, 4);
        return U32(bits);
    }
    ByteBuilder& Bytes(const std::vector<uint8_t>& v) {
        bytes_.insert(bytes_.end(), v.begin(), v.end());
        return *this;
    }
    // Writes s into exactly width bytes, zero padded (or cut).
    ByteBuilder& Text(const std::string& s, size_t width) {
        for (size_t i = 0; i < width; ++i) U8(i < s.size() ? static_cast<uint8_t>(s[i]) : 0);
        return *this;
    }
    ByteBuilder& Zeros(size_t n) { bytes_.insert(bytes_.end(), n, 0); return *this; }
    // Overwrites a little-endian 32-bit value at an offset already written.
    ByteBuilder& PatchU32(size_t offset, uint32_t v) {
        for (int i = 0; i < 4; ++i) bytes_[offset + i] = static_cast<uint8_t>(v >> (8 * i));
        return *this;
    }
    size_t Size() const { return bytes_.size(); }
    const std::vector<uint8_t>& Get() const { return bytes_; }

private:
    std::vector<uint8_t> bytes_;
};
