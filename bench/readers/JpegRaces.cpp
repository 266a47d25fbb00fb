// JPEG: the engine's decoder, libjpeg-turbo through TurboJPEG and stb_image,
// each decoding a whole file into fresh RGBA memory. TurboJPEG uses fast
// upsampling, the same box upsampling the engine does.
#include <stb_image.h>
#include <turbojpeg.h>

#include <cstdio>
#include <memory>
#include <string>

#include "ExternalTools.h"
#include "Races.h"
#include "formats/jpeg/JpegDecoder.h"

namespace {

// A picture to generate: the name shown in the race, the size given to convert, and the cjpeg
// options.
struct Picture {
    const char* name;
    const char* size;
    const char* cjpegOptions;
};

// The four 1024x768 samplings plus one 4096x4096 4:2:0 picture of about 16.8 megapixels.
const Picture kPictures[] = {
    {"420 1024x768", "1024x768", "-baseline -quality 85 -sample 2x2"},
    {"444 1024x768", "1024x768", "-baseline -quality 90 -sample 1x1"},
    {"422 1024x768 restart", "1024x768", "-baseline -quality 75 -sample 2x1 -restart 5B"},
    {"grey 1024x768", "1024x768", "-baseline -quality 85 -grayscale"},
    {"420 4096x4096", "4096x4096", "-baseline -quality 85 -sample 2x2"},
};

// A photo-like picture (a plasma fractal) compressed by cjpeg; empty on failure.
std::shared_ptr<std::vector<uint8_t>> MakePicture(const TempFolder& folder, const Picture& picture) {
    // Being static, the tool lookup happens once and is shared by every picture.
    static const std::string convert = FindTool("convert"), cjpeg = FindTool("cjpeg");
    // Every picture reuses the same two file names, so each call overwrites the previous files;
    // the JPEG is read into memory before the next picture is made.
    const std::string ppm = folder.File("picture.ppm"), jpeg = folder.File("picture.jpg");
    if (convert.empty() || cjpeg.empty() ||
        !RunCommand(ShellQuote(convert) + " -seed 3 -size " + picture.size + " plasma:fractal -blur 0x1 " +
                    ShellQuote("PPM:" + ppm)) ||
        !RunCommand(ShellQuote(cjpeg) + " " + picture.cjpegOptions + " -outfile " + ShellQuote(jpeg) + " " +
                    ShellQuote(ppm)))
        return nullptr;
    // The bytes live in a shared_ptr, so all three contenders' lambdas share one copy that lasts
    // as long as any of them.
    return std::make_shared<std::vector<uint8_t>>(ReadBytes(jpeg));
}

}  // namespace

std::vector<Race> JpegRaces(const TempFolder& folder) {
    std::vector<Race> races;
    for (const Picture& picture : kPictures) {
        const std::shared_ptr<std::vector<uint8_t>> bytes = MakePicture(folder, picture);
        // A single missing picture empties the whole JPEG list, instead of racing only some of the
        // pictures.
        if (!bytes || bytes->empty()) {
            std::fprintf(stderr, "JPEG races need ImageMagick's convert and libjpeg-turbo's cjpeg\n");
            return {};
        }
        Race race{"JPEG", picture.name, {}};
        race.contenders.push_back({"heron", [bytes] {
                                       ImageData image;
                                       return DecodeJpeg(bytes->data(), bytes->size(), image).Ok();
                                   }});
        // One TurboJPEG handle for all the loads, as a program reading many files keeps one.
        std::shared_ptr<void> handle(tjInitDecompress(), tjDestroy);
        race.contenders.push_back({"libjpeg-turbo", [bytes, handle] {
                                       int width = 0, height = 0, subsampling = 0, colours = 0;
                                       // The header is read first, so the output size comes from
                                       // the file itself. A fresh buffer is then made for each
                                       // load.
                                       if (tjDecompressHeader3(handle.get(), bytes->data(), bytes->size(), &width,
                                                               &height, &subsampling, &colours) != 0)
                                           return false;
                                       std::unique_ptr<uint8_t[]> pixels(new uint8_t[size_t(width) * height * 4]);
                                       // A pitch of 0 means tightly packed rows.
                                       // TJFLAG_FASTUPSAMPLE selects the box upsampling.
                                       return tjDecompress2(handle.get(), bytes->data(), bytes->size(), pixels.get(),
                                                            width, 0, height, TJPF_RGBA, TJFLAG_FASTUPSAMPLE) == 0;
                                   }});
        race.contenders.push_back({"stb_image", [bytes] {
                                       int width, height, channels;
                                       stbi_uc* pixels = stbi_load_from_memory(bytes->data(), int(bytes->size()),
                                                                               &width, &height, &channels, 4);
                                       // The buffer is freed before the result is checked; after
                                       // that, the pointer is only compared with null and never
                                       // dereferenced.
                                       stbi_image_free(pixels);
                                       return pixels != nullptr;
                                   }});
        races.push_back(std::move(race));
    }
    return races;
}
