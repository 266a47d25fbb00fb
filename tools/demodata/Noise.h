#pragma once
#include <cstdint>

// Deterministic value noise for the generated textures: the same numbers on
// every run and machine (integer hashing, no library random generator).
class Noise {
public:
    static uint32_t Hash(int32_t x, int32_t y, uint32_t seed);
    // 0..1 from the hash.
    static float Random(int32_t x, int32_t y, uint32_t seed);
    // Smoothly interpolated lattice noise, 0..1, lattice spacing 1.
    static float Value(float x, float y, uint32_t seed);
    // Three octaves of value noise, 0..1.
    static float Fractal(float x, float y, uint32_t seed);
};
