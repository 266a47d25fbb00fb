#pragma once
#include <string>

#include <gtest/gtest.h>

#include "ImageMagick.h"
#include "formats/image/ImageData.h"

// Writes a picture with real content at widths 3, 17 and 33 through convert
// (`output` is what stands before the file name, such as "BMP3:") and checks
// that `decode` gives ImageMagick's own decode of that file as packed R, G, B
// rows, bottom row first.
template <typename Decode, typename Message>
void ExpectBottomUpRgbLikeImageMagick(const std::string& output, const std::string& extension, bool alpha,
                                      Decode decode, Message message) {
    ImageMagick magick;
    if (!magick.Found()) GTEST_SKIP() << "ImageMagick's convert is not installed";
    TempFolder folder;
    for (int width : {3, 17, 33}) {
        const int height = width / 2 + 2;
        std::string source = folder.File("source.png"), file = folder.File("picture." + extension);
        ASSERT_TRUE(magick.MakeSource(source, width, height, alpha));
        ASSERT_TRUE(magick.Convert(ShellQuote(source) + " " + output + ShellQuote(file)));
        auto bytes = ReadBytes(file);
        ImageData image;
        auto result = decode(bytes.data(), bytes.size(), image);
        ASSERT_TRUE(result.Ok()) << output << " " << width << ": " << message(result, file);
        ASSERT_EQ(image.width, width);
        ASSERT_EQ(image.height, height);
        auto expected = FlipRows(magick.Decode(file, "rgb"), size_t(width) * 3);
        EXPECT_EQ(image.pixels, expected) << output << " " << width;
    }
}
