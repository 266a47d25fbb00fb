/*
 * Chooses a texture reader by plain substring tests on the path.
 */
#include "formats/image/TextureReaderChoice.h"

TextureReader ChooseTextureReader(const std::string& path) {
    auto has = [&path](const char* word) { return path.find(word) != std::string::npos; };
    if (has("bmp")) return TextureReader::Bmp;
    if (has("pcx")) return TextureReader::Pcx;
    if (has("dds")) return TextureReader::Dds;
    // Both words are tested because "jpeg" does not contain "jpg".
    if (has("jpg") || has("jpeg")) return TextureReader::Jpeg;
    return TextureReader::SdlImage;
}
