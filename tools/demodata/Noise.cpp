/*
 * Builds value noise from an integer hash. Random scales 24 hash bits to 0..1 per lattice point,
 * Value blends the four neighbouring points, and Fractal sums octaves.
 */
#include "demodata/Noise.h"

#include <cmath>

uint32_t Noise::Hash(int32_t x, int32_t y, uint32_t seed) {
    uint32_t h = seed * 0x9E3779B9u ^ static_cast<uint32_t>(x) * 0x85EBCA6Bu ^ static_cast<uint32_t>(y) * 0xC2B2AE35u;
    h ^= h >> 16;
    h *= 0x7FEB352Du;
    h ^= h >> 15;
    h *= 0x846CA68Bu;
    h ^= h >> 16;
    return h;
}

float Noise::Random(int32_t x, int32_t y, uint32_t seed) {
    return static_cast<float>(Hash(x, y, seed) & 0xFFFFFF) / static_cast<float>(0xFFFFFF);
}

float Noise::Value(float x, float y, uint32_t seed) {
    const float fx = std::floor(x), fy = std::floor(y);
    const int32_t ix = static_cast<int32_t>(fx), iy = static_cast<int32_t>(fy);
    float tx = x - fx, ty = y - fy;
    // The smoothstep 3t^2 - 2t^3 has zero slope at lattice points, so neighbouring cells join
    // without creases.
    tx = tx * tx * (3.0f - 2.0f * tx);
    ty = ty * ty * (3.0f - 2.0f * ty);
    const float a = Random(ix, iy, seed), b = Random(ix + 1, iy, seed);
    const float c = Random(ix, iy + 1, seed), d = Random(ix + 1, iy + 1, seed);
    return (a + (b - a) * tx) + ((c + (d - c) * tx) - (a + (b - a) * tx)) * ty;
}

float Noise::Fractal(float x, float y, uint32_t seed) {
    // Each octave doubles the frequency and uses its own seed; the weights 4, 2 and 1 sum to 7,
    // which keeps the result in 0..1.
    return (4.0f * Value(x, y, seed) + 2.0f * Value(2.0f * x, 2.0f * y, seed + 1) +
            Value(4.0f * x, 4.0f * y, seed + 2)) / 7.0f;
}
