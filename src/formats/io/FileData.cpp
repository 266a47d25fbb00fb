/*
 * Reads and writes whole files with C stdio in binary mode.
 */
#include "formats/io/FileData.h"

#include <cstdio>

bool ReadFileData(const std::string& path, std::vector<uint8_t>& bytes) {
    bytes.clear();
    FILE* file = std::fopen(path.c_str(), "rb");
    if (!file) return false;
    uint8_t chunk[65536];
    size_t got;
    // Reads 64 KiB chunks until fread returns 0, so the size need not be known; ferror then tells
    // a read fault from the end.
    while ((got = std::fread(chunk, 1, sizeof chunk, file)) > 0)
        bytes.insert(bytes.end(), chunk, chunk + got);
    bool ok = !std::ferror(file);
    std::fclose(file);
    return ok;
}

bool WriteFileData(const std::string& path, const std::vector<uint8_t>& bytes) {
    FILE* file = std::fopen(path.c_str(), "wb");
    if (!file) return false;
    const bool written = std::fwrite(bytes.data(), 1, bytes.size(), file) == bytes.size();
    // fclose can report a failed flush, so both it and the write count decide the result.
    return std::fclose(file) == 0 && written;
}
