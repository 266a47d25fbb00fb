#pragma once
#include <cstdint>
#include <vector>

class GameObject3D;

// The GUI example's backdrop, made of the engine's game objects: a floor
// that receives shadows and a few turning cubes that cast the engine's
// stencil shadow volumes onto it and onto each other, from light number 1.
// Each cube exists once per colour; only the current colour's are active.
class LitScene {
public:
    // Loads the floor and the cubes and hands them to the game object
    // manager; the engine must be started.
    void Build();
    // Turns the cubes by this many degrees.
    void Turn(float degrees);
    // Switches the engine's stencil shadows.
    void SetShadows(bool on);
    bool HasShadows() const;
    // Gives the cubes the next colour of a small palette.
    void NextColour();

private:
    void PlaceCubes();
    void ShowColour(uint32_t colour);

    float angle = 20.0f;
    uint32_t colourIndex = 0;
    // cubes[colour][i], owned by the game object manager.
    std::vector<std::vector<GameObject3D*>> cubes;
};
