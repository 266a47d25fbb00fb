#pragma once

// A scroll offset of the 2D overlay.
class Camera2D {
public:
    Camera2D() = default;
    Camera2D(float px, float py) : x(px), y(py) {}

    void MoveX(float d) { x += d; }
    void MoveBackX(float d) { x -= d; }
    void MoveY(float d) { y += d; }
    void MoveBackY(float d) { y -= d; }
    void Move(float dx, float dy) { x += dx; y += dy; }
    void Set(float px, float py) { x = px; y = py; }
    // Points at (x, y), laid out one after the other.
    const float* GetPosition() const { return &x; }

private:
    float x = 0.0f;
    float y = 0.0f;
};
