/*
 * Tests Texture loading and drawing, TextureManager registration and the GraphicsCore cursor.
 * Pictures are written as PNG by PngWriter under /tmp and loaded into a Texture. Level 0 is then
 * read back with glGetTexImage and compared byte for byte. When ImageMagick's convert is
 * installed, it makes the palette, BMP and grey files and gives the reference decode. Drawing
 * tests draw between Begin2D and End2D, then read framebuffer pixels.
 */
#include <GL/glew.h>
#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "ConsoleCapture.h"
#include "GlTestEnvironment.h"
#include "formats/io/PngWriter.h"
#include "platform/GraphicsCore.h"
#include "platform/Registry.h"
#include "render/Texture.h"
#include "render/TextureManager.h"

namespace {
// A w x h picture whose pixel (x, y) is (40 x, 30 y, 200, alpha 255 - 20 x).
std::vector<uint8_t> Pattern(int w, int h, int channels) {
    // Pixels go row after row with no padding; for 4 channels, pixel (1, 2) is bytes 40, 60, 200,
    // 235.
    std::vector<uint8_t> pixels;
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            pixels.push_back(static_cast<uint8_t>(40 * x));
            pixels.push_back(static_cast<uint8_t>(30 * y));
            pixels.push_back(200);
            if (channels == 4) pixels.push_back(static_cast<uint8_t>(255 - 20 * x));
        }
    return pixels;
}

std::vector<uint8_t> ReadLevel0(const Texture& texture, int channels) {
    // Width and height come back as floats, so the pixel count is cast to size_t before scaling by
    // the channels; a 2 x 4 RGB texture needs 24 bytes.
    std::vector<uint8_t> pixels(static_cast<size_t>(texture.GetWidth() * texture.GetHeight()) * channels);
    glBindTexture(GL_TEXTURE_2D, texture.GetId());
    // With the default pack alignment of 4, a 2-pixel RGB row of 6 bytes would come back padded to
    // 8 and no longer match Pattern's packed rows.
    glPixelStorei(GL_PACK_ALIGNMENT, 1);
    glGetTexImage(GL_TEXTURE_2D, 0, channels == 4 ? GL_RGBA : GL_RGB, GL_UNSIGNED_BYTE, pixels.data());
    return pixels;
}

// ImageMagick's own decode of a picture, as tightly packed 8-bit RGB.
std::vector<uint8_t> DecodeWithImageMagick(const std::string& path) {
    std::vector<uint8_t> bytes;
    // convert writes the decoded picture as raw 8-bit RGB to its standard output. The path is
    // quoted for the shell.
    FILE* pipe = popen(("convert '" + path + "' -depth 8 rgb:-").c_str(), "r");
    // An empty result is what the caller asserts against, so a failed popen shows up as a test
    // failure.
    if (!pipe) return bytes;
    uint8_t chunk[4096];
    size_t got;
    while ((got = std::fread(chunk, 1, sizeof chunk, pipe)) > 0) bytes.insert(bytes.end(), chunk, chunk + got);
    pclose(pipe);
    return bytes;
}

bool HaveConvert() {
    // command -v exits with 0 only when convert is found on the PATH.
    return std::system("command -v convert > /dev/null") == 0;
}
}  // namespace

// Power-of-two sizes keep GLU from rescaling level 0; a 24-bit row of two
// pixels is 6 bytes, which SDL pads to 8.
TEST(Texture, UploadsRowsAsStoredWithTheirChannels) {
    // Both channel counts go through the same checks; the stored internal format must follow the
    // file's channels.
    for (int channels : {3, 4}) {
        std::string path = "/tmp/heron-texture-" + std::to_string(channels) + ".png";
        std::vector<uint8_t> pixels = Pattern(2, 4, channels);
        ASSERT_TRUE(PngWriter::Write(path, 2, 4, channels, pixels.data()));
        Texture texture(path);
        ASSERT_NE(texture.GetId(), 0u);
        EXPECT_EQ(texture.GetWidth(), 2.0f);
        EXPECT_EQ(texture.GetHeight(), 4.0f);
        glBindTexture(GL_TEXTURE_2D, texture.GetId());
        GLint format = 0;
        glGetTexLevelParameteriv(GL_TEXTURE_2D, 0, GL_TEXTURE_INTERNAL_FORMAT, &format);
        EXPECT_EQ(format, channels == 4 ? GL_RGBA : GL_RGB);
        EXPECT_EQ(ReadLevel0(texture, channels), pixels) << channels << " channels";
    }
}

// Palette, grey and BGR files come out as R, G, B like every other picture.
TEST(Texture, ConvertsPaletteGreyAndBgrPictures) {
    if (!HaveConvert()) GTEST_SKIP() << "ImageMagick is not installed";
    std::vector<uint8_t> rgb = Pattern(2, 4, 3);
    ASSERT_TRUE(PngWriter::Write("/tmp/heron-source.png", 2, 4, 3, rgb.data()));
    // The three conversions are chained with &&, so system returns 0 only if all of them succeed.
    ASSERT_EQ(std::system("convert /tmp/heron-source.png -type Palette PNG8:/tmp/heron-palette.png && "
                          "convert /tmp/heron-source.png BMP3:/tmp/heron-bgr.bmp && "
                          "convert -size 2x4 gradient:black-white -depth 8 -type Grayscale "
                          "PNG8:/tmp/heron-grey.png"),
              0);
    for (const char* path : {"/tmp/heron-palette.png", "/tmp/heron-bgr.bmp", "/tmp/heron-grey.png"}) {
        Texture texture(path);
        // The reference comes from ImageMagick's own decode, and the texture is read back as
        // 3-channel RGB to match it.
        std::vector<uint8_t> expected = DecodeWithImageMagick(path);
        ASSERT_FALSE(expected.empty()) << path;
        EXPECT_EQ(ReadLevel0(texture, 3), expected) << path;
    }
}

TEST(Texture, DrawsUprightAtItsPositionAndRestoresState) {
    std::vector<uint8_t> pixels(4 * 2 * 3, 0);
    // The picture is 4 x 2 RGB; the top row is bytes 0 to 11, each pixel's red byte set.
    for (int x = 0; x < 4; ++x) pixels[x * 3] = 255;  // top row red
    // The bottom row starts at byte 12 (4 pixels of 3 bytes), and offset 2 in each pixel is blue.
    for (int x = 0; x < 4; ++x) pixels[12 + x * 3 + 2] = 255;  // bottom row blue
    ASSERT_TRUE(PngWriter::Write("/tmp/heron-upright.png", 4, 2, 3, pixels.data()));
    Texture texture("/tmp/heron-upright.png");
    ASSERT_NE(texture.GetId(), 0u);
    glClearColor(0, 0, 0, 0);
    glClear(GL_COLOR_BUFFER_BIT);
    gGraphicsCore->Begin2D();
    // Scaled by 10, the 4 x 2 picture covers x 100..139 and y 50..69, so y 53 falls in its top
    // (red) half and y 66 in its bottom (blue) half.
    texture.Draw(100, 50, 10.0f, 0.0f, 1, 1, 1, 1);  // 40 x 20 pixels
    texture.x = 300;
    texture.y = 60;
    texture.DrawAtPosition(10.0f, 90.0f, 1, 1, 1, 1);  // turned about its centre (320, 70)
    // After the draws, no shader program may be left bound and the current colour must be back to
    // white.
    GLint program = -1;
    glGetIntegerv(GL_CURRENT_PROGRAM, &program);
    EXPECT_EQ(program, 0);
    GLfloat color[4];
    glGetFloatv(GL_CURRENT_COLOR, color);
    EXPECT_EQ(color[0], 1.0f);
    EXPECT_EQ(color[2], 1.0f);
    gGraphicsCore->End2D();

    Rgb top = ReadPixel(120, 53);
    Rgb bottom = ReadPixel(120, 66);
    EXPECT_GT(top.r, 200);
    EXPECT_LT(top.b, 60);
    EXPECT_GT(bottom.b, 200);
    // (99, 60) is one pixel left of the first picture, so nothing was drawn there.
    EXPECT_EQ(ReadPixel(99, 60).r + ReadPixel(99, 60).b, 0);
    // Turned a quarter about (320, 70): it spans x 310..330 and y 50..90.
    EXPECT_GT(ReadPixel(320, 52).r + ReadPixel(320, 52).b, 200);
    EXPECT_GT(ReadPixel(320, 88).r + ReadPixel(320, 88).b, 200);
    // Unturned, the picture would cover x 300..340 and colour (302, 70); turned a quarter, it
    // leaves that pixel black.
    EXPECT_EQ(ReadPixel(302, 70).r + ReadPixel(302, 70).b, 0);
}

TEST(Texture, FailedLoadIsEmptyAndDrawsNothing) {
    ConsoleCapture console;
    Texture missing("/tmp/no-such-picture.png");
    const std::string& output = console.Out();
    // Only the start is compared; the text after "Error: " comes from the image loader.
    EXPECT_EQ(output.rfind("Loading Texture: /tmp/no-such-picture.png\n"
                           "Failed to load the image: /tmp/no-such-picture.png, Error: ", 0),
              0u)
        << output;
    EXPECT_EQ(missing.GetId(), 0u);
    EXPECT_EQ(missing.GetWidth(), 0.0f);
    // A texture with id 0 must draw without raising a GL error.
    missing.Draw(0, 0, 1, 0, 1, 1, 1, 1);
    EXPECT_EQ(glGetError(), static_cast<GLenum>(GL_NO_ERROR));
}

TEST(TextureManager, RegistersEachTextureNameOnceAndRemovesTheLast) {
    std::vector<uint8_t> pixels = Pattern(2, 2, 3);
    ASSERT_TRUE(PngWriter::Write("/tmp/heron-reg.png", 2, 2, 3, pixels.data()));
    // The shared manager already holds textures from other tests, so sizes are compared against
    // this starting count.
    size_t before = gTextureManager->GetTextures().size();
    Texture* texture = new Texture("/tmp/heron-reg.png");
    // Constructing a Texture registers it, so a second Register of the same pointer must leave the
    // count unchanged.
    EXPECT_EQ(gTextureManager->GetTextures().size(), before + 1);
    gTextureManager->Register(texture);
    EXPECT_EQ(gTextureManager->GetTextures().size(), before + 1);
    gTextureManager->Remove(texture);  // deletes it
    EXPECT_EQ(gTextureManager->GetTextures().size(), before);
}

// Owners such as GUI windows delete their pictures themselves; the list must
// not keep them, or the next Register would read freed memory.
TEST(TextureManager, ForgetsATextureItsOwnerDeletes) {
    std::vector<uint8_t> pixels = Pattern(2, 2, 3);
    ASSERT_TRUE(PngWriter::Write("/tmp/heron-owned.png", 2, 2, 3, pixels.data()));
    size_t before = gTextureManager->GetTextures().size();
    Texture* owned = new Texture("/tmp/heron-owned.png");
    ASSERT_EQ(gTextureManager->GetTextures().size(), before + 1);
    // Deleting the texture must take it out of the manager's list, bringing the count back to the
    // start.
    delete owned;
    EXPECT_EQ(gTextureManager->GetTextures().size(), before);
    Texture next("/tmp/heron-owned.png");
    // A texture made after the delete is appended at the end of the list.
    EXPECT_EQ(gTextureManager->GetTextures().back(), &next);
}

TEST(GraphicsCore, DrawsTheCursorAtTheMouse) {
    // A 3 x 3 RGBA picture with every byte 255 is an opaque white cursor.
    std::vector<uint8_t> pixels(3 * 3 * 4, 255);
    ASSERT_TRUE(PngWriter::Write("/tmp/heron-cursor.png", 3, 3, 4, pixels.data()));
    gGraphicsCore->SetCursor("/tmp/heron-cursor.png");
    EXPECT_TRUE(gGraphicsCore->customCursor);
    gGraphicsCore->SelectCursor(true);  // no drag image: still the normal one is drawn
    EXPECT_EQ(gGraphicsCore->currentCursor, nullptr);
    glClear(GL_COLOR_BUFFER_BIT);
    gGraphicsCore->Begin2D();
    gGraphicsCore->DrawCursor();  // the mouse has not moved: top-left corner
    gGraphicsCore->End2D();
    // (1, 1) lies inside the 3 x 3 cursor at the top-left corner, (4, 4) just outside it.
    EXPECT_EQ(ReadPixel(1, 1).g, 255);
    EXPECT_EQ(ReadPixel(4, 4).g, 0);
}
