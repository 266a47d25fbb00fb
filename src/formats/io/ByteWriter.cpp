/*
 * Appends fields to a growing byte vector. Wider values are built from U8 and U16 calls, so their
 * byte order follows from the order of those calls.
 */
#include "formats/io/ByteWriter.h"

#include <cstring>

// Low byte first: 0x1234 writes 34 12.
ByteWriter& ByteWriter::U16(uint16_t v) { return U8(static_cast<uint8_t>(v & 0xFF)).U8(static_cast<uint8_t>(v >> 8)); }

ByteWriter& ByteWriter::U32(uint32_t v) {
    return U16(static_cast<uint16_t>(v & 0xFFFF)).U16(static_cast<uint16_t>(v >> 16));
}

ByteWriter& ByteWriter::U16be(uint16_t v) { return U8(static_cast<uint8_t>(v >> 8)).U8(static_cast<uint8_t>(v & 0xFF)); }

ByteWriter& ByteWriter::U32be(uint32_t v) {
    // High half first: 0x11223344 writes 11 22 33 44.
    return U16be(static_cast<uint16_t>(v >> 16)).U16be(static_cast<uint16_t>(v & 0xFFFF));
}

ByteWriter& ByteWriter::F32(float v) {
    uint32_t bits;
    std::memcpy(&bits, &v, sizeof bits);
    return U32(bits);
}

ByteWriter& ByteWriter::Bytes(const uint8_t* data, size_t size) {
    bytes_.insert(bytes_.end(), data, data + size);
    return *this;
}

ByteWriter& ByteWriter::FixedText(const std::string& s, size_t width) {
    for (size_t i = 0; i < width; ++i) U8(i < s.size() ? static_cast<uint8_t>(s[i]) : 0);
    return *this;
}

ByteWriter& ByteWriter::Text(const std::string& s) {
    return Bytes(reinterpret_cast<const uint8_t*>(s.data()), s.size()).U8(0);
}

ByteWriter& ByteWriter::Zeros(size_t count) {
    bytes_.insert(bytes_.end(), count, 0);
    return *this;
}

ByteWriter& ByteWriter::PatchU32(size_t offset, uint32_t v) {
    // Bytes past the end of what is written are skipped, so a patch at Size() - 2 changes only two
    // bytes.
    for (size_t i = 0; i < 4 && offset + i < bytes_.size(); ++i)
        bytes_[offset + i] = static_cast<uint8_t>(v >> (8 * i));
    return *this;
}
