#pragma once
#include "writers/RgbaImage.h"

// The demo's pictures, painted from code: material maps of the 3DS meshes
// and the two MD2 skins (laid out by the figures' skin cells).
class DemoTextures {
public:
    static RgbaImage FloorTiles();  // 256 x 256, 4 x 4 stone tiles
    static RgbaImage WallBricks();  // 256 x 256, 8 courses of bricks
    static RgbaImage StoneBlock();  // 128 x 128, a bevelled stone face
    static RgbaImage BrushedBrass(); // 128 x 128, streaked metal
    static RgbaImage VaderSkin();   // 256 x 256
    static RgbaImage DroidSkin();   // 256 x 256
};
