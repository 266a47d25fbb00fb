#pragma once
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

// Builds a little-endian binary file in memory: the mirror of ByteReader for
// the writers of the data tools. Chunked formats reserve a length field and
// patch it once the chunk is complete.
class ByteWriter {
public:
    void U8(uint8_t v) { bytes_.push_back(v); }
    void U16(uint16_t v);
    void U32(uint32_t v);
    void S16(int16_t v) { U16(static_cast<uint16_t>(v)); }
    void S32(int32_t v) { U32(static_cast<uint32_t>(v)); }
    void F32(float v);
    void Bytes(const uint8_t* data, size_t size) { bytes_.insert(bytes_.end(), data, data + size); }
    void Bytes(const std::vector<uint8_t>& data) { Bytes(data.data(), data.size()); }
    // Writes s into exactly width bytes, zero padded; s must leave room for a terminator.
    void FixedText(const std::string& s, size_t width);
    // Writes s and its zero terminator.
    void Text(const std::string& s);
    void Zeros(size_t count) { bytes_.insert(bytes_.end(), count, 0); }
    void PatchU32(size_t offset, uint32_t v);

    size_t Size() const { return bytes_.size(); }
    const std::vector<uint8_t>& Data() const { return bytes_; }
    std::vector<uint8_t> Take() { return std::move(bytes_); }

private:
    std::vector<uint8_t> bytes_;
};

// Writes bytes to path, replacing the file; false when it cannot be written.
bool WriteFileData(const std::string& path, const std::vector<uint8_t>& bytes);
