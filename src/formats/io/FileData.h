#pragma once
#include <cstdint>
#include <string>
#include <vector>

// Reads a whole file into memory; false when it cannot be opened or read.
bool ReadFileData(const std::string& path, std::vector<uint8_t>& bytes);
