// Loading model textures by file name, with the engine's readers, on the
// demo's generated data (the tests run from the demo's run folder).
#include <GL/glew.h>
#include <gtest/gtest.h>

#include <cstdio>
#include <string>
#include <vector>

#include "ConsoleCapture.h"
#include "TempFile.h"
#include "platform/Registry.h"
#include "engine/Utils.h"
#include "formats/image/BmpReader.h"
#include "formats/image/DdsReader.h"
#include "formats/io/FileData.h"
#include "formats/jpeg/JpegDecoder.h"
#include "formats/image/PcxReader.h"
#include "formats/io/PngWriter.h"

namespace {
// Reads the file and decodes it with the given reader. Failures are non-fatal EXPECTs, so a bad
// file still returns an image and the later comparison reports the path.
template <typename Decode>
ImageData Decoded(const std::string& path, Decode decode) {
    std::vector<uint8_t> bytes;
    EXPECT_TRUE(ReadFileData(path, bytes)) << path;
    ImageData image;
    EXPECT_TRUE(decode(bytes.data(), bytes.size(), image).Ok()) << path;
    return image;
}

// Reads level 0 back as 4 bytes per pixel for GL_RGBA and 3 otherwise; a 2 x 4 RGBA texture gives
// 32 bytes.
std::vector<uint8_t> Level0(GLuint id, int width, int height, GLenum format) {
    std::vector<uint8_t> pixels(static_cast<size_t>(width) * height * (format == GL_RGBA ? 4 : 3));
    glBindTexture(GL_TEXTURE_2D, id);
    // Alignment 1 keeps rows unpadded, so they match the decoders' packed rows; a 5-pixel RGB row
    // stays 15 bytes instead of 16.
    glPixelStorei(GL_PACK_ALIGNMENT, 1);
    glGetTexImage(GL_TEXTURE_2D, 0, format, GL_UNSIGNED_BYTE, pixels.data());
    return pixels;
}

// Binds id and leaves it bound, which the DDS test's level queries rely on.
GLint Parameter(GLuint id, GLenum name) {
    GLint value = 0;
    glBindTexture(GL_TEXTURE_2D, id);
    glGetTexParameteriv(GL_TEXTURE_2D, name, &value);
    return value;
}
}  // namespace

// Every stored row reaches the texture in the reader's row order: PCX and BMP
// bottom row first, JPEG top row first, each as its decoder gives it.
TEST(LoadTexture, UploadsWhatTheChosenReaderDecodes) {
    struct Case {
        const char* path;
        ImageData image;
        GLenum format;
    } cases[] = {
        {"Data/Models/MD2/vader/DarthVader.pcx", Decoded("Data/Models/MD2/vader/DarthVader.pcx", DecodePcx), GL_RGB},
        {"Data/Models/MD2/r2d2/r2d2.pcx", Decoded("Data/Models/MD2/r2d2/r2d2.pcx", DecodePcx), GL_RGB},
        {"Data/Models/demo/wall.bmp", Decoded("Data/Models/demo/wall.bmp", DecodeBmp), GL_RGB},
        {"Data/Models/demo/floor.jpg", Decoded("Data/Models/demo/floor.jpg", DecodeJpeg), GL_RGBA},
    };
    for (const Case& c : cases) {
        GLuint id = gUtils->LoadTexture(c.path);
        ASSERT_NE(id, 0u) << c.path;
        // The texture must equal the decoder's pixels byte for byte, in the same row order.
        EXPECT_EQ(Level0(id, c.image.width, c.image.height, c.format), c.image.pixels) << c.path;
        // Each of these uploads gets a mipmapping minification filter.
        EXPECT_EQ(Parameter(id, GL_TEXTURE_MIN_FILTER), GL_LINEAR_MIPMAP_LINEAR) << c.path;
    }
}

TEST(LoadTexture, DdsUploadsEveryStoredLevelAsItIs) {
    for (const char* path : {"Data/Models/demo/stone.dds", "Data/Models/demo/brass.dds"}) {
        ImageData image = Decoded(path, DecodeDds);
        ASSERT_FALSE(image.levels.empty());
        GLuint id = gUtils->LoadTexture(path);
        ASSERT_NE(id, 0u) << path;
        // The maximum level is one less than the number of stored levels: nine levels give 8.
        EXPECT_EQ(Parameter(id, GL_TEXTURE_MAX_LEVEL), static_cast<GLint>(image.levels.size() - 1));
        for (size_t level = 0; level < image.levels.size(); ++level) {
            const ImageLevel& stored = image.levels[level];
            GLint size = 0;
            // This query reads the texture that Parameter just bound.
            glGetTexLevelParameteriv(GL_TEXTURE_2D, static_cast<GLint>(level),
                                     GL_TEXTURE_COMPRESSED_IMAGE_SIZE, &size);
            ASSERT_EQ(size, static_cast<GLint>(stored.size)) << path << " level " << level;
            std::vector<uint8_t> blocks(stored.size);
            glGetCompressedTexImageARB(GL_TEXTURE_2D, static_cast<GLint>(level), blocks.data());
            // Each level's compressed blocks must equal the stored bytes that start at that
            // level's offset in the decoded buffer.
            EXPECT_TRUE(std::equal(blocks.begin(), blocks.end(), image.pixels.begin() + static_cast<long>(stored.offset)))
                << path << " level " << level;
        }
        EXPECT_EQ(glGetError(), static_cast<GLenum>(GL_NO_ERROR));
    }
}

TEST(LoadTexture, OtherNamesGoThroughSdlImageAsPackedPixels) {
    std::vector<uint8_t> pixels;
    // Red and alpha change from pixel to pixel, so swapped channels or flipped rows would show.
    for (int i = 0; i < 2 * 4; ++i) pixels.insert(pixels.end(), {uint8_t(30 * i), 7, 200, uint8_t(255 - i)});
    ASSERT_TRUE(PngWriter::Write("/tmp/heron-load-texture.png", 2, 4, 4, pixels.data()));
    GLuint id = gUtils->LoadTexture("/tmp/heron-load-texture.png");
    ASSERT_NE(id, 0u);
    EXPECT_EQ(Level0(id, 2, 4, GL_RGBA), pixels);
    EXPECT_EQ(Parameter(id, GL_TEXTURE_WRAP_S), GL_REPEAT);
}

TEST(LoadTexture, FailuresPrintTheReadersMessagesAndGiveZero) {
    // The demo's JPEG cut after its first marker segments.
    std::vector<uint8_t> jpeg;
    ASSERT_TRUE(ReadFileData("Data/Models/demo/floor.jpg", jpeg));
    // Cutting the file to 200 bytes makes it end inside a marker segment.
    jpeg.resize(200);
    const std::string cut = WriteTempFile("cut.jpg", jpeg);

    ConsoleCapture console;
    EXPECT_EQ(gUtils->LoadTexture("missing.dds"), 0u);
    EXPECT_EQ(gUtils->LoadTexture("missing.pcx"), 0u);
    EXPECT_EQ(gUtils->LoadTexture("Data/Models/demo/floor.jpg.bmp"), 0u);
    EXPECT_EQ(gUtils->LoadTexture("missing.jpg"), 0u);
    EXPECT_EQ(gUtils->LoadTexture(cut.c_str()), 0u);
    EXPECT_EQ(gUtils->LoadTexture("missing.png"), 0u);
    // Each of the first four names fails at opening, with the same reason at byte 0.
    const std::string cannotOpen = " at byte 0: the file cannot be read\n";
    const std::string opened =
        "error: couldn't open \"missing.dds\"!\n  in \"missing.dds\"" + cannotOpen +
        "error: couldn't open \"missing.pcx\"!\n  in \"missing.pcx\"" + cannotOpen +
        "error: couldn't open \"Data/Models/demo/floor.jpg.bmp\"!\n  in \"Data/Models/demo/floor.jpg.bmp\"" +
        cannotOpen + "error: couldn't open \"missing.jpg\"!\n  in \"missing.jpg\"" + cannotOpen;
    const std::string& err = console.Err();
    ASSERT_EQ(err.substr(0, opened.size()), opened);
    // The cut JPEG stops in a marker segment that runs past the end.
    const std::string decoded = err.substr(opened.size());
    // The byte offset of the decode failure is not fixed, so only the message's start, tested with
    // rfind at 0, and its 22-character ending are compared.
    EXPECT_EQ(decoded.rfind("error: couldn't decode \"" + cut + "\"!\n  in \"" + cut + "\" at byte ", 0), 0u) << decoded;
    EXPECT_EQ(decoded.substr(decoded.size() - 22), ": the file ends early\n") << decoded;
    // The PNG failure goes to standard output, not to the error stream.
    EXPECT_EQ(console.Out(), "\nFailed to load the image: missing.png");
}

TEST(LoadTexture, SdlBmpPathPutsTheBottomRowAtTheStart) {
    ImageData image = Decoded("Data/Models/demo/wall.bmp", DecodeBmp);
    ConsoleCapture console;
    GLuint id = gUtils->LoadSdlBmpTexture("Data/Models/demo/wall.bmp");
    EXPECT_EQ(console.Out(), "Loading Texture: Data/Models/demo/wall.bmp\n");
    ASSERT_NE(id, 0u);
    // The SDL BMP path must give the same rows, bottom first, as the BMP decoder.
    EXPECT_EQ(Level0(id, image.width, image.height, GL_RGB), image.pixels);
}
