#pragma once
#include <cstddef>
#include <cstdint>
#include <vector>

// Makes the pixel vector of a decoded picture `size` zeroed bytes, whatever
// it held before. A
// buffer of many megabytes asks the kernel for huge pages first, so that it
// faults in 2 MB at a time rather than 4 KB: for a large picture the page
// faults otherwise take a fifth of the decode.
void ResizePixels(std::vector<uint8_t>& pixels, size_t size);
