#pragma once
#include <cstddef>
#include <cstdint>
#include <vector>

// Empties the pixel vector of a decoded picture and makes room for `size`
// bytes, so that it can grow row by row, each row zeroed just before it is
// written, without moving. A buffer of many megabytes asks the kernel for
// huge pages first, so that it faults in 2 MB at a time rather than 4 KB:
// for a large picture the page faults otherwise take a fifth of the decode.
void ReservePixels(std::vector<uint8_t>& pixels, size_t size);
