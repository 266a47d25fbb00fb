#pragma once

// A point or direction in scene units.
struct Vector3 {
    float x = 0.0f;
    float y = 0.0f;
    float z = 0.0f;

    Vector3() = default;
    Vector3(float px, float py, float pz) : x(px), y(py), z(pz) {}
};

// Arrays of them are handed to GL as packed float triples.
static_assert(sizeof(Vector3) == 3 * sizeof(float), "a Vector3 is three packed floats");
