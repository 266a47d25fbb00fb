#pragma once
#include <cstdint>

// A named run of MD2 key frames, played from startFrame to endFrame - 1.
struct AnimationRange {
    char name[256] = {};
    // Index of the group's first key frame.
    int32_t startFrame = 0;
    // Index of the next group's first key frame, or of the last key frame.
    int32_t endFrame = 0;
};
