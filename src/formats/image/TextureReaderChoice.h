#pragma once
#include <string>

// The reader LoadTexture hands a file to.
enum class TextureReader { Bmp, Pcx, Dds, Jpeg, SdlImage };

// Picks the reader by the first format word found anywhere in the path,
// case-sensitively, in the order bmp, pcx, dds, jpg/jpeg; SDL_image reads
// every other name. So a folder named after a format decides for its files.
TextureReader ChooseTextureReader(const std::string& path);
