#pragma once
#include <cstdint>
#include <string>
#include <vector>

// Reads a whole file into memory; false when it cannot be opened or read.
bool ReadFileData(const std::string& path, std::vector<uint8_t>& bytes);

// Writes bytes to path, replacing the file; false when it cannot be written.
bool WriteFileData(const std::string& path, const std::vector<uint8_t>& bytes);
