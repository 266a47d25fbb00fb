#pragma once

// A 2D position or a texture coordinate (x is u, y is v).
class Vector2 {
public:
    float x = 0.0f;
    float y = 0.0f;

    Vector2() = default;
    Vector2(float px, float py) : x(px), y(py) {}

    void Set(float px, float py) { x = px; y = py; }
    void AddX(float d) { x += d; }
    void SubtractX(float d) { x -= d; }
    void AddY(float d) { y += d; }
    void SubtractY(float d) { y -= d; }
    void Add(float dx, float dy) { x += dx; y += dy; }
    void Get(float& px, float& py) const { px = x; py = y; }
};

// Arrays of them are handed to GL as packed float pairs.
static_assert(sizeof(Vector2) == 2 * sizeof(float), "a Vector2 is two packed floats");
