// The core library in a program of its own, linked with neither OpenGL nor
// SDL: it reads a picture and a document, builds a shadow, and neither GL
// nor SDL is anywhere in the process.
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "formats/io/ByteWriter.h"
#include "formats/image/TgaReader.h"
#include "formats/xml/xmlParser.h"
#include "scene/shadow/ShadowVolume.h"

TEST(CoreWithoutGlOrSdl, ReadsFilesAndBuildsShadowsWithNoGraphicsLibraryLoaded) {
    // A 2 x 1 uncompressed 24-bit TGA.
    std::vector<uint8_t> tga = ByteWriter().U8(0).U8(0).U8(2).Zeros(9).U16(2).U16(1).U8(24).U8(0)
                                   .U8(10).U8(20).U8(30).U8(40).U8(50).U8(60).Data();
    TgaImage image;
    EXPECT_EQ(DecodeTga(tga.data(), tga.size(), image).error, TgaError::None);
    EXPECT_EQ(image.width, 2u);

    XmlElement root = ParseText("<model><object name='a'/></model>");
    EXPECT_STREQ(root.Name(), "model");
    EXPECT_EQ(root.ChildCount(), 1);

    SubObject triangle;
    triangle.vertices = {{0, 0, 0}, {0, 0, 1}, {1, 0, 0}};
    Face face;
    face.vertexIndex[1] = 1;
    face.vertexIndex[2] = 2;
    triangle.faces = {face};
    ShadowScene scene;
    const float light[4] = {0, 10, 0, 1};
    scene.light = MakeShadowLight(light);
    scene.receivers = Box({-5, -5, -5}, {5, 5, 5});
    ShadowVolume volume;
    BuildFromSubObject(volume, MakeShadowCaster({&triangle.vertices}, 3, triangle.faces), triangle, scene, {},
                       {1, 1, 1}, 0);
    EXPECT_EQ(volume.volumeVertexCount, 18u);

    std::ifstream maps("/proc/self/maps");
    std::stringstream loaded;
    loaded << maps.rdbuf();
    for (const char* library : {"libGL", "libGLEW", "libGLU", "libSDL"})
        EXPECT_EQ(loaded.str().find(library), std::string::npos) << library << " is loaded";
}
