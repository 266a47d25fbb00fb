/*
 * Turns image files into OpenGL 2D textures and returns their names, or 0 on failure.
 * LoadTextureFile picks a reader from the path. DDS, PCX, BMP and JPEG go through the engine's
 * decoders by way of ReadAndDecode. Every other format, and LoadSdlBmpTexture, goes through SDL
 * surfaces packed by SurfacePixels. A loader that gets past decoding leaves its new texture bound
 * to GL_TEXTURE_2D.
 */
#include "render/ImageTextures.h"

#include <algorithm>
#include <string>
#include <vector>

#include <GL/glu.h>
#include <SDL.h>
#include <SDL_image.h>

#include "platform/Registry.h"
#include "formats/image/BmpReader.h"
#include "formats/image/DdsReader.h"
#include "formats/io/Console.h"
#include "formats/io/FileData.h"
#include "formats/jpeg/JpegDecoder.h"
#include "formats/image/PcxReader.h"
#include "formats/image/TextureReaderChoice.h"
#include "platform/GraphicsCore.h"
#include "render/SurfacePixels.h"

namespace {
GLuint NewBoundTexture() {
    GLuint id = 0;
    glGenTextures(1, &id);
    // Binding first makes the glTexParameter and upload calls that follow apply to this texture.
    glBindTexture(GL_TEXTURE_2D, id);
    return id;
}

void SetMaxAnisotropy() {
    GLfloat maximum = 1.0f;
    // Uses the largest degree the driver reports; callers check HasAnisotropy before calling this.
    glGetFloatv(GL_MAX_TEXTURE_MAX_ANISOTROPY_EXT, &maximum);
    glTexParameterf(GL_TEXTURE_2D, GL_TEXTURE_MAX_ANISOTROPY_EXT, maximum);
}

bool HasAnisotropy() {
    return gGraphicsCore && gGraphicsCore->HasAnisotropicFiltering();
}

// Reads the file and runs one of the engine's decoders; prints the decoder's
// own message on standard error when either step fails.
template <typename Error, typename Decode, typename Message>
bool ReadAndDecode(const char* path, ImageData& image, Error cannotOpen, Decode decode,
                   Message message) {
    std::vector<uint8_t> bytes;
    DecodeResult<Error> result;
    // An unreadable file becomes the decoder's own CannotOpen error, so both kinds of failure are
    // reported through the same message function.
    if (!ReadFileData(path, bytes))
        result.error = cannotOpen;
    else
        result = decode(bytes.data(), bytes.size(), image);
    if (result.Ok()) return true;
    Console::Write(ConsoleLevel::Error, ConsoleStream::Err, message(result, path));
    return false;
}

// PCX and BMP pixels: packed R, G, B rows, bottom row first, so the picture's
// bottom row lands at t = 0.
GLuint UploadRgbMipmaps(const ImageData& image, bool baseLevelFirst) {
    GLuint id = NewBoundTexture();
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR_MIPMAP_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    // Packed rows of width * 3 bytes need no padding; the alignment is put back to 4, the GL
    // default, afterwards.
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    if (baseLevelFirst)
        glTexImage2D(GL_TEXTURE_2D, 0, GL_RGB, image.width, image.height, 0, GL_RGB,
                     GL_UNSIGNED_BYTE, image.pixels.data());
    // gluBuild2DMipmaps fills every level from the full image, rescaling it first when its sides
    // are not powers of two.
    gluBuild2DMipmaps(GL_TEXTURE_2D, 3, image.width, image.height, GL_RGB, GL_UNSIGNED_BYTE,
                      image.pixels.data());
    glPixelStorei(GL_UNPACK_ALIGNMENT, 4);
    return id;
}

GLuint UploadSurfaceMipmaps(SurfacePixels& packed) {
    GLuint id = NewBoundTexture();
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_REPEAT);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_REPEAT);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    if (HasAnisotropy()) SetMaxAnisotropy();
    // Three or four components, depending on whether the packed surface kept an alpha channel.
    const GLenum format = packed.withAlpha ? GL_RGBA : GL_RGB;
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    gluBuild2DMipmaps(GL_TEXTURE_2D, static_cast<GLint>(format), packed.width, packed.height, format,
                      GL_UNSIGNED_BYTE, packed.bytes.data());
    glPixelStorei(GL_UNPACK_ALIGNMENT, 4);
    return id;
}
}  // namespace

GLuint LoadDdsTexture(const char* path) {
    ImageData image;
    if (!ReadAndDecode(path, image, DdsError::CannotOpen, DecodeDds, DdsMessage)) return 0;
    GLuint id = NewBoundTexture();
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR_MIPMAP_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    // Each stored level is uploaded still compressed, read from its offset into the single pixel
    // buffer; with three stored levels the maximum level set below becomes 2, and with none it is
    // 0.
    for (size_t level = 0; level < image.levels.size(); ++level) {
        const ImageLevel& stored = image.levels[level];
        glCompressedTexImage2DARB(GL_TEXTURE_2D, static_cast<GLint>(level), image.format,
                                  stored.width, stored.height, 0, static_cast<GLsizei>(stored.size),
                                  image.pixels.data() + stored.offset);
    }
    // A partial chain is complete only when the texture ends at its last level.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAX_LEVEL,
                    static_cast<GLint>(image.levels.empty() ? 0 : image.levels.size() - 1));
    return id;
}

GLuint LoadPcxTexture(const char* path) {
    ImageData image;
    if (!ReadAndDecode(path, image, PcxError::CannotOpen, DecodePcx, PcxMessage)) return 0;
    return UploadRgbMipmaps(image, false);
}

GLuint LoadBmpTexture(const char* path) {
    ImageData image;
    if (!ReadAndDecode(path, image, BmpError::CannotOpen, DecodeBmp, BmpMessage)) return 0;
    return UploadRgbMipmaps(image, true);
}

GLuint LoadJpegTexture(const char* path, int anisotropic) {
    ImageData image;
    if (!ReadAndDecode(path, image, JpegError::CannotOpen, DecodeJpeg, JpegMessage)) return 0;
    GLuint id = NewBoundTexture();
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_REPEAT);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_REPEAT);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR_MIPMAP_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    // Without the extension the query would leave an error behind.
    if (anisotropic == 1 && HasAnisotropy()) SetMaxAnisotropy();
    // Four components, since the JPEG decoder's pixels are passed as RGBA.
    gluBuild2DMipmaps(GL_TEXTURE_2D, 4, image.width, image.height, GL_RGBA, GL_UNSIGNED_BYTE,
                      image.pixels.data());
    return id;
}

GLuint LoadSdlImageTexture(const char* path) {
    // IMG_Load reads any format SDL_image supports; the surface is freed whether or not packing
    // succeeds.
    SDL_Surface* surface = IMG_Load(path);
    if (!surface) {
        Console::Print(ConsoleLevel::Error, ConsoleStream::Out, "\nFailed to load the image: %s", path);
        return 0;
    }
    SurfacePixels packed;
    bool ok = packed.Pack(surface);
    SDL_FreeSurface(surface);
    return ok ? UploadSurfaceMipmaps(packed) : 0;
}

GLuint LoadTextureFile(const char* path) {
    // Any reader other than the four engine decoders, SdlImage included, ends in SDL_image
    // loading; JPEG always asks for anisotropy.
    switch (ChooseTextureReader(path)) {
    case TextureReader::Bmp:
        return LoadBmpTexture(path);
    case TextureReader::Pcx:
        return LoadPcxTexture(path);
    case TextureReader::Dds:
        return LoadDdsTexture(path);
    case TextureReader::Jpeg:
        return LoadJpegTexture(path, 1);
    case TextureReader::SdlImage:
        break;
    }
    return LoadSdlImageTexture(path);
}

GLuint LoadSdlBmpTexture(const char* path) {
    Console::Info("Loading Texture: %s\n", path);
    SDL_RWops* stream = SDL_RWFromFile(path, "rb");
    // Passing 1 lets SDL close the stream once the bitmap is read; a file that will not open skips
    // the load and is reported as a failure.
    SDL_Surface* surface = stream ? SDL_LoadBMP_RW(stream, 1) : nullptr;
    if (!surface) {
        Console::Print(ConsoleLevel::Error, ConsoleStream::Err, " Failed loading %s : %s\n", path, SDL_GetError());
        Console::Print(ConsoleLevel::Error, ConsoleStream::Out, "Failed to load the image: %s, Error: %s\n", path,
                       SDL_GetError());
        return 0;
    }
    SurfacePixels packed;
    bool ok = packed.Pack(surface);
    SDL_FreeSurface(surface);
    if (!ok) return 0;
    // Like the engine's BMP reader: the picture's bottom row at t = 0.
    const size_t rowBytes = packed.bytes.size() / static_cast<size_t>(packed.height);
    std::vector<uint8_t> flipped(packed.bytes.size());
    for (int row = 0; row < packed.height; ++row)
        std::copy_n(packed.bytes.begin() + static_cast<long>(rowBytes * (packed.height - 1 - row)),
                    rowBytes, flipped.begin() + static_cast<long>(rowBytes * row));
    packed.bytes.swap(flipped);
    return UploadSurfaceMipmaps(packed);
}

void DeleteTexture(GLuint id) {
    // glDeleteTextures ignores the name 0, so the 0 returned by a failed load can be passed here.
    glDeleteTextures(1, &id);
}
