#pragma once
#include "writers/Model3dsWriter.h"
#include "writers/RgbaImage.h"

// What the model viewer adds to a user's model: the ground it stands on
// (the GUI example's floor too) and a plain skin for a figure that comes
// without one.
class ViewerData {
public:
    // Cells of the ground grid along each side; per-vertex lighting needs
    // them to show where a point light stands.
    static constexpr int kGroundCells = 16;

    // A square of side 1 at y = 0 centred on the origin, facing up (+y), in
    // the engine's axes; its texture repeats once per two cells.
    static Model3dsScene Ground(const char* textureFile);
    // 256 x 256: 2 x 2 squares of two light greys, so the ground shows its
    // scale and the shadows on it.
    static RgbaImage GroundChecker();
    // 64 x 64 light grey: lit, it shows the shape alone.
    static RgbaImage PlainSkin();
};
