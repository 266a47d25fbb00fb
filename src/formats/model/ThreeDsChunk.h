#pragma once
#include <cstdint>

// The 6-byte header that starts every 3DS chunk. length counts the whole
// chunk, header included; data and sub-chunks fill the other length - 6 bytes.
struct ThreeDsChunk {
    uint16_t id = 0;
    uint32_t length = 0;
};
