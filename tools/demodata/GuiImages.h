#pragma once
#include <cstdint>

#include "writers/RgbaImage.h"

// Pictures of the GUI example: a window background, a lamp picture, the
// frames of a turning gem (a hover sprite) and of a switch button in its two
// states. Frame numbers run from 1 to the count, as the engine reads them.
class GuiImages {
public:
    static constexpr uint32_t kGemFrames = 8;
    static constexpr uint32_t kSwitchFrames = 4;
    static constexpr uint32_t kCubeColours = 4;

    // 256 x 256, meant to be stretched over a window: a dark translucent
    // panel with a lighter title band along the top 20 rows of 256.
    static RgbaImage Panel();
    // 32 x 32: the drag pointer, a four-way arrow kept near the top-left
    // corner, which the engine puts on the mouse position.
    static RgbaImage DragCursor();
    // 64 x 64: a glowing light bulb.
    static RgbaImage Lamp();
    // 64 x 64: the gem turned by frame / count of the turn between two of its
    // eight facets, so the frames loop smoothly.
    static RgbaImage GemFrame(uint32_t frame, uint32_t count);
    // 128 x 32: a pill switch, off (grey, knob left) or on (green, knob
    // right); later frames add a growing ring of light around the knob.
    static RgbaImage SwitchFrame(bool on, uint32_t frame, uint32_t count);
    // 64 x 64: a face of the scene's cubes in colour 1 to kCubeColours
    // (orange, blue, green, yellow), with a light bevel round its edge.
    static RgbaImage CubeFace(uint32_t colour);
};
