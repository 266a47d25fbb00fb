// The generated demo data read back by the engine's own readers, with
// ImageMagick as a second reader of the pictures.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <string>

#include "ExternalTools.h"
#include "ImageMagick.h"
#include "ToolTestSupport.h"
#include "formats/image/BmpReader.h"
#include "formats/image/DdsReader.h"
#include "formats/io/FileData.h"
#include "formats/model/Import3ds.h"
#include "formats/model/ImportMd2.h"
#include "formats/jpeg/JpegDecoder.h"
#include "formats/image/PcxReader.h"
#include "formats/image/TextureReaderChoice.h"
#include "formats/image/TgaReader.h"

namespace {
// Runs the demo-data generator once per suite into a temporary folder; every test reads the files
// it wrote there.
class DemoDataReaders : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        // Kept as a heap pointer so the path outlives each test; TearDownTestSuite removes the
        // folder and frees the pointer.
        folder = new std::filesystem::path(MakeTempFolder("demo_data_readers"));
        // Each argument is wrapped in single quotes for the shell: the generator program, then the
        // output folder, then the font folder.
        const std::string command = std::string("'") + HERON_MAKE_DEMO_DATA + "' '" + folder->string() + "' '" +
                                    HERON_FONT_DIR + "'";
        // Any non-zero exit status leaves `generated` false.
        generated = std::system(command.c_str()) == 0;
    }
    static void TearDownTestSuite() {
        std::filesystem::remove_all(*folder);
        delete folder;
    }
    // A fatal assertion here stops every test of the suite when generation failed, rather than
    // letting each one report missing files.
    void SetUp() override { ASSERT_TRUE(generated); }
    static std::string File(const std::string& name) { return (*folder / name).string(); }

    static std::filesystem::path* folder;
    static bool generated;
};
std::filesystem::path* DemoDataReaders::folder = nullptr;
bool DemoDataReaders::generated = false;

// Works with any decoder taking (data, size, image) and returning something with Ok(). Failures
// are recorded as non-fatal expectations, so the image returned may still be empty.
template <typename Decode>
ImageData DecodeFile(const std::string& path, Decode decode) {
    std::vector<uint8_t> bytes;
    ImageData image;
    EXPECT_TRUE(ReadFileData(path, bytes)) << path;
    EXPECT_TRUE(decode(bytes.data(), bytes.size(), image).Ok()) << path;
    return image;
}
}  // namespace

// Each MD2 face is a triangle of three indices, so 1188 faces give 3564 indices. The run animation
// starts at frame 8, right after the eight stand frames.
TEST_F(DemoDataReaders, FiguresLoadWithTheirFacesAndAnimations) {
    struct Case {
        const char* model;
        const char* skin;
        int faces;
    } cases[] = {{"Models/MD2/vader/tris.md2", "Models/MD2/vader/DarthVader.pcx", 1188},
                 {"Models/MD2/r2d2/tris.md2", "Models/MD2/r2d2/r2d2.pcx", 432}};
    for (const Case& c : cases) {
        Md2Loader loader;
        ModelData model;
        ASSERT_TRUE(ImportMd2(loader, model, File(c.model), File(c.skin).c_str())) << c.model;
        EXPECT_EQ(model.numSubObjects, 17) << c.model;
        EXPECT_EQ(model.indexCount, 3 * c.faces) << c.model;
        ASSERT_EQ(model.numAnimations, 2) << c.model;
        EXPECT_STREQ(model.animations[0].name, "stand");
        EXPECT_EQ(model.animations[0].startFrame, 0);
        EXPECT_STREQ(model.animations[1].name, "run");
        EXPECT_EQ(model.animations[1].startFrame, 8);
    }
}

TEST_F(DemoDataReaders, MeshesLoadWithMapsForTheEngineOwnReaders) {
    for (const char* name : {"Models/demo/kocka.3DS", "Models/demo/26_okolie.3DS", "Models/demo/3anuloid.3DS"}) {
        ThreeDsLoader loader;
        ModelData model;
        ASSERT_TRUE(Import3ds(loader, model, File(name), 0)) << name;
        EXPECT_GT(model.numSubObjects, 0) << name;
        EXPECT_GT(model.indexCount, 0) << name;
        ASSERT_GT(model.numMaterials, 0) << name;
        // Texture names are relative to Models/demo/. Each one must exist there and must map to a
        // reader other than SdlImage.
        for (const Material& material : model.materials) {
            std::string map = std::string("Models/demo/") + material.textureFile;
            EXPECT_NE(ChooseTextureReader(map), TextureReader::SdlImage) << map;
            EXPECT_TRUE(std::filesystem::exists(File(map))) << map;
        }
    }
    ThreeDsLoader loader;
    ModelData cube;
    ASSERT_TRUE(Import3ds(loader, cube, File("Models/demo/kocka.3DS"), 0));
    // The cube mesh has side one around its origin, so every bound sits at plus or minus 0.5.
    for (float v : {cube.boundsMin.x, cube.boundsMin.y, cube.boundsMin.z}) EXPECT_FLOAT_EQ(v, -0.5f);
    for (float v : {cube.boundsMax.x, cube.boundsMax.y, cube.boundsMax.z}) EXPECT_FLOAT_EQ(v, 0.5f);
}

TEST_F(DemoDataReaders, PicturesDecodeAsImageMagickReadsThem) {
    ImageMagick magick;
    if (!magick.Found()) GTEST_SKIP() << "ImageMagick's convert is not installed";
    // Bottom-row-first readers against ImageMagick's top-row-first decode.
    for (const char* name : {"Models/MD2/vader/DarthVader.pcx", "Models/MD2/r2d2/r2d2.pcx", "Models/demo/wall.bmp"}) {
        // Files are routed by the "pcx" substring; the rest go to the BMP decoder.
        ImageData image = std::string(name).find("pcx") != std::string::npos ? DecodeFile(File(name), DecodePcx)
                                                                              : DecodeFile(File(name), DecodeBmp);
        // The row stride is width × 3 RGB bytes, 768 bytes for a 256-wide picture.
        EXPECT_EQ(FlipRows(image.pixels, size_t(image.width) * 3), magick.Decode(File(name), "rgb")) << name;
    }
    std::vector<uint8_t> bytes;
    ASSERT_TRUE(ReadFileData(File("Font/font.tga"), bytes));
    TgaImage sheet;
    ASSERT_TRUE(DecodeTga(bytes.data(), bytes.size(), sheet).Ok());
    EXPECT_EQ(sheet.width, 256u);
    EXPECT_EQ(sheet.bytesPerPixel, 4u);
    std::string raw = File("font.rgba");
    // The font sheet is compared as RGBA with 1024-byte rows; -auto-orient applies the TGA's
    // origin before ImageMagick writes its rows.
    ASSERT_TRUE(magick.Convert(ShellQuote(File("Font/font.tga")) + " -auto-orient -depth 8 " + ShellQuote("rgba:" + raw)));
    EXPECT_EQ(FlipRows(sheet.pixels, 256 * 4), ReadBytes(raw));

    ImageData floor = DecodeFile(File("Models/demo/floor.jpg"), DecodeJpeg);
    std::vector<uint8_t> reference = magick.Decode(File("Models/demo/floor.jpg"), "rgba");
    ASSERT_EQ(reference.size(), floor.pixels.size());
    // PSNR over every byte. The 1e-12 keeps identical images away from a division by zero. 30 dB
    // allows a mean squared error of up to 255² / 1000 ≈ 65.
    double squares = 0;
    for (size_t i = 0; i < reference.size(); ++i) squares += std::pow(double(floor.pixels[i]) - reference[i], 2);
    double psnr = 10 * std::log10(255.0 * 255.0 / (squares / double(reference.size()) + 1e-12));
    EXPECT_GE(psnr, 30.0);
    for (const char* name : {"Models/demo/stone.dds", "Models/demo/brass.dds"}) {
        ImageData dds = DecodeFile(File(name), DecodeDds);
        // 128, 64, 32, 16, 8, 4, 2, 1 are eight levels.
        EXPECT_EQ(dds.levels.size(), 8u) << name;  // 128 x 128 down to 1 x 1
    }
}
