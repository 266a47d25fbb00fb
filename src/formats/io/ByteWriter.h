#pragma once
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

// Builds a binary file in memory field by field, little-endian unless a name
// says otherwise: the mirror of ByteReader, for the data tools' writers and
// the tests' fixtures. Calls chain, so a fixture shows the layout of the file
// it stands for; chunked formats reserve a length field and patch it once the
// chunk is complete.
class ByteWriter {
public:
    ByteWriter& U8(uint8_t v) {
        bytes_.push_back(v);
        return *this;
    }
    ByteWriter& U16(uint16_t v);
    ByteWriter& U32(uint32_t v);
    ByteWriter& S16(int16_t v) { return U16(static_cast<uint16_t>(v)); }
    ByteWriter& S32(int32_t v) { return U32(static_cast<uint32_t>(v)); }
    ByteWriter& U16be(uint16_t v);
    ByteWriter& U32be(uint32_t v);
    ByteWriter& F32(float v);
    ByteWriter& Bytes(const uint8_t* data, size_t size);
    ByteWriter& Bytes(const std::vector<uint8_t>& data) { return Bytes(data.data(), data.size()); }
    // s in exactly width bytes, zero padded; what does not fit is cut, so s
    // of width characters or more has no terminator.
    ByteWriter& FixedText(const std::string& s, size_t width);
    // s and its zero terminator.
    ByteWriter& Text(const std::string& s);
    ByteWriter& Zeros(size_t count);
    // Overwrites a little-endian 32-bit value at an offset already written.
    ByteWriter& PatchU32(size_t offset, uint32_t v);

    size_t Size() const { return bytes_.size(); }
    const std::vector<uint8_t>& Data() const { return bytes_; }
    std::vector<uint8_t> Take() { return std::move(bytes_); }

private:
    std::vector<uint8_t> bytes_;
};
