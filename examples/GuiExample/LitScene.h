#pragma once
#include <cstdint>

// The GUI example's backdrop: a floor and a few cubes lit by GL_LIGHT0 and
// drawn in immediate mode, with planar shadows of the cubes cast on the
// floor from the light through the stencil buffer.
class LitScene {
public:
    // Draws with the camera already applied; the light position is in world
    // space. Leaves the GL state as it found it.
    void Draw(const float lightPosition[4]);
    // Turns the cubes by this many degrees.
    void Turn(float degrees) { angle += degrees; }
    void SetShadows(bool on) { shadows = on; }
    bool HasShadows() const { return shadows; }
    // Gives the cubes the next colour of a small palette.
    void NextColour() { colourIndex = (colourIndex + 1) % kColourCount; }

private:
    static constexpr uint32_t kColourCount = 4;

    void DrawFloor() const;
    void DrawCubes() const;
    void DrawShadows(const float lightPosition[4]) const;

    float angle = 20.0f;
    bool shadows = true;
    uint32_t colourIndex = 0;
};
