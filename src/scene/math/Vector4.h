#pragma once

// A homogeneous point, a matrix row or column, or a plane (a, b, c, d) held
// in x, y, z, w.
struct Vector4 {
    float x = 0.0f;
    float y = 0.0f;
    float z = 0.0f;
    float w = 0.0f;

    Vector4() = default;
    Vector4(float px, float py, float pz, float pw) : x(px), y(py), z(pz), w(pw) {}
};
