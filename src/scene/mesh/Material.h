#pragma once
#include <cstdint>

// A surface of a loaded model: a colour for untextured faces and the name of
// an image file that the model kind loads after reading the model.
struct Material {
    char name[255] = {};
    // Empty when the material has no texture.
    char textureFile[255] = {};
    uint8_t color[3] = {0, 0, 0};
    // Set by the model kind once its textures are loaded.
    int32_t textureId = 0;
    // Tiling and offset, kept from the file; drawing does not use them.
    float tiling[4] = {0.0f, 0.0f, 0.0f, 0.0f};
};
