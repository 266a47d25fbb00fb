/*
 * Checks ChooseTextureReader: a format word anywhere in the path, directory names included, picks
 * its reader; words are tried in a fixed order, not by where they stand; a path with none falls
 * back to SdlImage.
 */
#include "formats/image/TextureReaderChoice.h"

#include <gtest/gtest.h>

TEST(TextureReaderChoice, FirstFormatWordAnywhereInThePathDecides) {
    const struct {
        const char* path;
        TextureReader reader;
    } cases[] = {
        {"Data/skin.bmp", TextureReader::Bmp},
        {"skins/bmp_set/hero.png", TextureReader::Bmp},
        {"Data/Models/MD2/hero.pcx", TextureReader::Pcx},
        {"maps/wall.dds", TextureReader::Dds},
        {"photo.jpg", TextureReader::Jpeg},
        {"photo.jpeg", TextureReader::Jpeg},
        {"jpeg/pcx/x.png", TextureReader::Pcx},   // pcx comes before jpeg in the order
        {"dds.bmp.jpg", TextureReader::Bmp},
        {"Data/Logo/e3dlogo.png", TextureReader::SdlImage},
        {"SKIN.BMP", TextureReader::SdlImage},     // case-sensitive
        {"picture.jpe", TextureReader::SdlImage},
        {"", TextureReader::SdlImage},
    };
    // Streaming the path names the case that failed.
    for (const auto& c : cases) EXPECT_EQ(ChooseTextureReader(c.path), c.reader) << c.path;
}
