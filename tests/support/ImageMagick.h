#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "ExternalTools.h"
#include "formats/ImageData.h"

// Reference pictures written and decoded by ImageMagick's convert.
class ImageMagick {
public:
    ImageMagick() : convert_(FindTool("convert")) {}

    bool Found() const { return !convert_.empty(); }

    // Runs convert with the given arguments (already quoted where needed).
    bool Convert(const std::string& arguments) const {
        return RunCommand(ShellQuote(convert_) + " " + arguments + " 2>/dev/null");
    }

    // A width x height picture with real content: a colour gradient under
    // seeded noise, with a varying alpha when asked, written as PNG.
    bool MakeSource(const std::string& png, int width, int height, bool alpha) const {
        std::string size = std::to_string(width) + "x" + std::to_string(height);
        std::string args = "-seed 7 -size " + size + " gradient:red-blue \\( -size " + size +
                           " xc: +noise Random \\) -compose blend -define compose:args=60 -composite";
        if (alpha) args += " \\( -size " + size + " gradient:white-black \\) -compose CopyOpacity -composite";
        return Convert(args + " " + ShellQuote("PNG32:" + png));
    }

    // ImageMagick's own decode of a file as 8-bit samples, top row first;
    // `map` is "rgb" or "rgba".
    std::vector<uint8_t> Decode(const std::string& file, const std::string& map) const {
        std::string raw = file + ".raw";
        if (!Convert(ShellQuote(file + "[0]") + " -depth 8 " + ShellQuote(map + ":" + raw))) return {};
        return ReadBytes(raw);
    }

private:
    std::string convert_;
};

// Reverses the row order of tightly packed rows.
inline std::vector<uint8_t> FlipRows(const std::vector<uint8_t>& pixels, size_t rowBytes) {
    std::vector<uint8_t> flipped;
    for (size_t end = pixels.size(); end >= rowBytes; end -= rowBytes)
        flipped.insert(flipped.end(), pixels.begin() + long(end - rowBytes), pixels.begin() + long(end));
    return flipped;
}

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
