/*
 * The wider writers build on U8, so values go out low byte first. For example, U32(0x12345678)
 * writes 78 56 34 12.
 */
#include "writers/ByteWriter.h"

#include <cstdio>
#include <cstring>

void ByteWriter::U16(uint16_t v) {
    U8(static_cast<uint8_t>(v & 0xFF));
    U8(static_cast<uint8_t>(v >> 8));
}

void ByteWriter::U32(uint32_t v) {
    U16(static_cast<uint16_t>(v & 0xFFFF));
    U16(static_cast<uint16_t>(v >> 16));
}

void ByteWriter::F32(float v) {
    uint32_t bits;
    // memcpy takes the float's bit pattern as it is, without an aliasing cast.
    std::memcpy(&bits, &v, sizeof bits);
    U32(bits);
}

void ByteWriter::FixedText(const std::string& s, size_t width) {
    // At most width - 1 characters are copied and the last byte is always 0. Width 4 with "abcdef"
    // gives 'a', 'b', 'c', 0.
    for (size_t i = 0; i < width; ++i) U8(i + 1 < width && i < s.size() ? static_cast<uint8_t>(s[i]) : 0);
}

void ByteWriter::Text(const std::string& s) {
    Bytes(reinterpret_cast<const uint8_t*>(s.data()), s.size());
    U8(0);
}

void ByteWriter::PatchU32(size_t offset, uint32_t v) {
    // Bytes that would land past the current end are skipped.
    for (size_t i = 0; i < 4 && offset + i < bytes_.size(); ++i) bytes_[offset + i] = static_cast<uint8_t>(v >> (8 * i));
}

bool WriteFileData(const std::string& path, const std::vector<uint8_t>& bytes) {
    FILE* file = std::fopen(path.c_str(), "wb");
    if (!file) return false;
    const bool written = std::fwrite(bytes.data(), 1, bytes.size(), file) == bytes.size();
    // fclose is checked as well, because buffered data is flushed on close and that flush can
    // fail.
    return std::fclose(file) == 0 && written;
}
