#pragma once
#include "writers/Model3dsWriter.h"

// The demo's static 3DS meshes, in the engine's axes (Y up): the demo loads
// them without the Y/Z swap. Every face is counter-clockwise seen from
// outside, which is what the engine's 3DS normals and shadow test expect.
class SceneMeshes {
public:
    // World sizes these meshes are made for: the demo scales the
    // surroundings by (5, 9, 5) and puts the floor at world y -30.
    static constexpr float kFloorWorldY = -30.0f;
    static constexpr float kSurroundingsScaleY = 9.0f;

    // A textured cube of side 1 centred on its origin. Each face has its own
    // four corners, so it shades flat and maps the whole texture.
    static Model3dsScene Cube(const char* textureFile);
    // The room: a tiled floor with a step along the back wall and a flight of
    // three steps, and two walls at the far sides (-x and -z), all catching
    // the shadows of the light at +x.
    static Model3dsScene Surroundings(const char* floorTexture, const char* wallTexture);
    // Three interlinked rings (Borromean: three perpendicular ellipses), each
    // a closed tube; scaled by 2 its lowest point rests on the block under it.
    static Model3dsScene Rings(const char* textureFile);
};
