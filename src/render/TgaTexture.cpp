/*
 * Reads a whole TGA file into memory, decodes it into the caller's image and uploads its pixels as
 * a single-level texture in the format the decoder chose.
 */
#include "render/TgaTexture.h"

#include <string>
#include <vector>

#include <GL/glew.h>

#include "formats/io/Console.h"
#include "formats/io/FileData.h"
#include "formats/image/TgaReader.h"

int LoadTga(TgaImage& image, const char* path) {
    std::vector<uint8_t> bytes;
    if (!ReadFileData(path, bytes)) {
        Console::Write(ConsoleLevel::Error, ConsoleStream::Out, TgaMessage({TgaError::CannotOpen}, path));
        return 0;
    }
    DecodeResult<TgaError> result = DecodeTga(bytes.data(), bytes.size(), image);
    if (result.error != TgaError::None) {
        Console::Write(ConsoleLevel::Error, ConsoleStream::Out, TgaMessage(result, path));
        return 0;
    }
    // The new texture name is stored in image.textureId for the caller.
    glGenTextures(1, &image.textureId);
    glBindTexture(GL_TEXTURE_2D, image.textureId);
    // No mipmaps are built, so the minifying filter must not be a mipmap one, or the texture would
    // be incomplete.
    glTexParameterf(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glTexParameterf(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    // 24-bit rows of odd widths are not four-byte multiples.
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    glTexImage2D(GL_TEXTURE_2D, 0, static_cast<GLint>(image.format), static_cast<GLsizei>(image.width),
                 static_cast<GLsizei>(image.height), 0, image.format, GL_UNSIGNED_BYTE,
                 image.pixels.data());
    // Returns the alignment to GL's default of 4 for later uploads.
    glPixelStorei(GL_UNPACK_ALIGNMENT, 4);
    return 1;
}
