#pragma once
#include <GL/glew.h>

// The engine's own image readers with their uploads. Each returns a GL
// texture name left bound to GL_TEXTURE_2D, or 0 after printing why.
GLuint LoadDdsTexture(const char* path);
GLuint LoadPcxTexture(const char* path);
GLuint LoadBmpTexture(const char* path);
GLuint LoadJpegTexture(const char* path, int anisotropic);
// Any other picture, through SDL_image.
GLuint LoadSdlImageTexture(const char* path);
// A model skin or material map, read by the reader the format words in the
// file name pick (the engine's own for BMP, PCX, DDS and JPEG, SDL_image for
// the rest).
GLuint LoadTextureFile(const char* path);
// A BMP through SDL's own loader instead of the engine's reader.
GLuint LoadSdlBmpTexture(const char* path);
void DeleteTexture(GLuint id);
