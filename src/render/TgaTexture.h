#pragma once
#include "formats/image/TgaImage.h"

// Reads a TGA file into image and uploads it as a texture left bound to
// GL_TEXTURE_2D, first stored row at t = 0. Returns 1, or 0 after printing
// why on standard output.
int LoadTga(TgaImage& image, const char* path);
