#pragma once
#include <gtest/gtest.h>

#include <random>

#include "scene/math/Vector3.h"
#include "scene/math/Vector4.h"

// Element-wise comparisons of the math tests, reporting the index that differs.
inline void ExpectArrayNear(const float* actual, const float* expected, int count, float tolerance) {
    for (int i = 0; i < count; ++i) EXPECT_NEAR(actual[i], expected[i], tolerance) << "index " << i;
}

inline void ExpectVectorNear(Vector3 actual, Vector3 expected, float tolerance) {
    EXPECT_NEAR(actual.x, expected.x, tolerance);
    EXPECT_NEAR(actual.y, expected.y, tolerance);
    EXPECT_NEAR(actual.z, expected.z, tolerance);
}

inline void ExpectVectorNear(Vector4 actual, Vector4 expected, float tolerance) {
    EXPECT_NEAR(actual.x, expected.x, tolerance);
    EXPECT_NEAR(actual.y, expected.y, tolerance);
    EXPECT_NEAR(actual.z, expected.z, tolerance);
    EXPECT_NEAR(actual.w, expected.w, tolerance);
}

// Sixteen values in [-1, 1] plus `diagonal` on the diagonal: strictly
// diagonally dominant for diagonal > 3, hence invertible and well conditioned.
inline void RandomMatrixValues(std::mt19937& rng, float diagonal, float* out) {
    std::uniform_real_distribution<float> value(-1.0f, 1.0f);
    for (int i = 0; i < 16; ++i) out[i] = value(rng);
    for (int i = 0; i < 4; ++i) out[5 * i] += diagonal;
}
