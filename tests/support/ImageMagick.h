#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "ExternalTools.h"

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
