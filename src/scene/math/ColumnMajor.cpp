#include "scene/math/ColumnMajor.h"

#include <cstring>

void MultiplyColumnMajor(const float* a, const float* b, float* out) {
    float product[16];
    for (int c = 0; c < 4; ++c) {
        for (int r = 0; r < 4; ++r) {
            float sum = 0.0f;
            for (int k = 0; k < 4; ++k) sum += a[4 * k + r] * b[4 * c + k];
            product[4 * c + r] = sum;
        }
    }
    std::memcpy(out, product, sizeof product);
}

Vector4 ColumnMajorRow(const float* m, int i) {
    if (i < 0 || i > 3) return {};
    return {m[i], m[4 + i], m[8 + i], m[12 + i]};
}

void LoadColumnMajorIdentity(float* m) {
    for (int i = 0; i < 16; ++i) m[i] = (i % 5 == 0) ? 1.0f : 0.0f;
}

void LoadAxisRotation(float* m, int axis, float cosine, float sine) {
    // The two other axes (a, b) in right-handed order: x -> (y, z), y -> (z, x),
    // z -> (x, y); the rotation takes a towards b.
    const int a = (axis + 1) % 3;
    const int b = (axis + 2) % 3;
    LoadColumnMajorIdentity(m);
    m[5 * a] = cosine;
    m[5 * b] = cosine;
    m[4 * a + b] = sine;
    m[4 * b + a] = -sine;
}
