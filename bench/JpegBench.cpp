// Decodes the same baseline JPEG files with the engine's decoder,
// libjpeg-turbo (TurboJPEG, RGBA out) and stb_image (RGBA out) in one run,
// then prints megapixels per second and our speed as a ratio of each peer's.
// The files are made at start-up by ImageMagick and cjpeg: a large 4:2:0
// photo-like picture (a plasma fractal) and smaller 4:4:4, 4:2:2 and grey
// ones.
#include <benchmark/benchmark.h>
#include <stb_image.h>
#include <turbojpeg.h>

#include <cmath>
#include <cstdio>
#include <map>
#include <string>
#include <vector>

#include "ExternalTools.h"
#include "formats/JpegDecoder.h"

namespace {

// One generated test file: its JPEG bytes and the size our decoder reported, which all three peers
// use to turn iterations into pixels.
struct BenchFile {
    std::string name;
    std::vector<uint8_t> bytes;
    int width = 0, height = 0;
};

// Renders each spec to a PPM with convert, compresses it with cjpeg, and keeps a file only if our
// decoder accepts it. A missing tool, a failing command or a failed decode makes the whole list
// empty, which main reads as missing tools.
std::vector<BenchFile> MakeFiles(const TempFolder& folder) {
    const std::string convert = FindTool("convert"), cjpeg = FindTool("cjpeg");
    if (convert.empty() || cjpeg.empty()) return {};
    // The -sample values set the chroma subsampling: 2x2 is 4:2:0, 2x1 is 4:2:2 and 1x1 is 4:4:4.
    // -restart 5B puts a restart marker after every five blocks.
    const struct {
        const char* name;
        const char* size;
        const char* options;
    } specs[] = {
        {"photo_2048x1536_420", "2048x1536", "-baseline -quality 85 -sample 2x2"},
        {"photo_1024x768_444", "1024x768", "-baseline -quality 90 -sample 1x1"},
        {"photo_1024x768_422_restart", "1024x768", "-baseline -quality 75 -sample 2x1 -restart 5B"},
        {"photo_1024x768_grey", "1024x768", "-baseline -quality 85 -grayscale"},
    };
    std::vector<BenchFile> files;
    for (const auto& s : specs) {
        const std::string ppm = folder.File(std::string(s.name) + ".ppm"), jpeg = folder.File(std::string(s.name) + ".jpg");
        // The fixed -seed makes convert draw the same plasma picture on every run, so rates from
        // separate runs describe the same input.
        if (!RunCommand(ShellQuote(convert) + " -seed 3 -size " + s.size + " plasma:fractal -blur 0x1 " +
                        ShellQuote("PPM:" + ppm)) ||
            !RunCommand(ShellQuote(cjpeg) + " " + s.options + " -outfile " + ShellQuote(jpeg) + " " + ShellQuote(ppm)))
            return {};
        // Width and height are filled from our own decode and serve as the pixel count for every
        // decoder of this file.
        BenchFile file{s.name, ReadBytes(jpeg)};
        ImageData image;
        if (!DecodeJpeg(file.bytes.data(), file.bytes.size(), image).Ok()) return {};
        file.width = image.width;
        file.height = image.height;
        files.push_back(file);
    }
    return files;
}

// A fresh ImageData is made in each iteration, so filling a new output image is part of the
// measured time.
void Heron(benchmark::State& state, const BenchFile& file) {
    for (auto _ : state) {
        ImageData image;
        if (!DecodeJpeg(file.bytes.data(), file.bytes.size(), image).Ok()) state.SkipWithError("decode failed");
        benchmark::DoNotOptimize(image.pixels.data());
    }
    // Items are pixels, so items_per_second is pixels per second. For example, 2048x1536 counts
    // 3,145,728 pixels per iteration.
    state.SetItemsProcessed(state.iterations() * file.width * file.height);
}

void TurboJpeg(benchmark::State& state, const BenchFile& file) {
    // The handle and the RGBA buffer are made once, outside the timed loop. A pitch of 0 means
    // tightly packed rows, and flags 0 keep TurboJPEG's default upsampling and DCT.
    tjhandle handle = tjInitDecompress();
    std::vector<uint8_t> pixels(size_t(file.width) * size_t(file.height) * 4);
    for (auto _ : state) {
        if (tjDecompress2(handle, file.bytes.data(), (unsigned long)file.bytes.size(), pixels.data(), file.width, 0,
                          file.height, TJPF_RGBA, 0) != 0)
            state.SkipWithError("decode failed");
        benchmark::DoNotOptimize(pixels.data());
    }
    tjDestroy(handle);
    state.SetItemsProcessed(state.iterations() * file.width * file.height);
}

void StbImage(benchmark::State& state, const BenchFile& file) {
    for (auto _ : state) {
        int w, h, n;
        // Asking for 4 channels makes stb return RGBA like the other two decoders; n receives the
        // channel count stored in the file.
        stbi_uc* pixels = stbi_load_from_memory(file.bytes.data(), int(file.bytes.size()), &w, &h, &n, 4);
        if (!pixels) state.SkipWithError("decode failed");
        benchmark::DoNotOptimize(pixels);
        stbi_image_free(pixels);
    }
    state.SetItemsProcessed(state.iterations() * file.width * file.height);
}

// PSNR of our pixels against TurboJPEG's float-DCT, plain-upsampling decode.
double PsnrAgainstTurbo(const BenchFile& file) {
    // Decodes the file with both decoders into buffers of the same size and sums the squared
    // differences over every RGBA byte.
    ImageData image;
    DecodeJpeg(file.bytes.data(), file.bytes.size(), image);
    std::vector<uint8_t> reference(image.pixels.size());
    tjhandle handle = tjInitDecompress();
    tjDecompress2(handle, file.bytes.data(), (unsigned long)file.bytes.size(), reference.data(), file.width, 0,
                  file.height, TJPF_RGBA, TJFLAG_FASTUPSAMPLE | TJFLAG_ACCURATEDCT);
    tjDestroy(handle);
    double squares = 0;
    for (size_t i = 0; i < reference.size(); ++i) {
        const double d = double(image.pixels[i]) - reference[i];
        squares += d * d;
    }
    // The divisor counts three colour samples per pixel (bytes / 4 * 3). For 1024x768 that is
    // 3,145,728 / 4 * 3 = 2,359,296. Identical output would make log10 infinite, so 99 dB is
    // reported instead.
    return squares == 0 ? 99 : 10 * std::log10(255.0 * 255.0 / (squares / double(reference.size() / 4 * 3)));
}

// Keeps every run's pixel rate for the summary table.
class RateReporter : public benchmark::ConsoleReporter {
public:
    // Keys are the registered names, such as "Heron/photo_2048x1536_420". Values are
    // items_per_second divided by 1e6.
    std::map<std::string, double> rates;  // "decoder/file" -> megapixels per second

    void ReportRuns(const std::vector<Run>& runs) override {
        for (const Run& run : runs) {
            auto items = run.counters.find("items_per_second");
            // Only plain iteration runs are stored. Aggregate rows, such as the mean or standard
            // deviation of repetitions, are skipped.
            if (items != run.counters.end() && run.run_type == Run::RT_Iteration)
                rates[run.benchmark_name()] = items->second.value / 1e6;
        }
        // Passing the runs on keeps Google Benchmark's usual console table.
        ConsoleReporter::ReportRuns(runs);
    }
};

}  // namespace

int main(int argc, char** argv) {
    // Initialize runs first, so benchmark flags such as --benchmark_filter are taken out of argv
    // before anything else.
    benchmark::Initialize(&argc, argv);
    TempFolder folder;
    const std::vector<BenchFile> files = MakeFiles(folder);
    if (files.empty()) {
        std::fprintf(stderr, "JpegBench needs ImageMagick's convert and libjpeg-turbo's cjpeg\n");
        return 1;
    }
    for (const BenchFile& file : files) {
        // Each file gets three benchmarks named decoder/file, the same strings the summary loop
        // looks up.
        benchmark::RegisterBenchmark(("Heron/" + file.name).c_str(), Heron, file)->Unit(benchmark::kMillisecond);
        benchmark::RegisterBenchmark(("TurboJpeg/" + file.name).c_str(), TurboJpeg, file)->Unit(benchmark::kMillisecond);
        benchmark::RegisterBenchmark(("StbImage/" + file.name).c_str(), StbImage, file)->Unit(benchmark::kMillisecond);
    }
    RateReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);

    std::printf("\n%-28s %10s %10s %10s %12s %12s %8s\n", "file", "heron MP/s", "turbo MP/s", "stb MP/s",
                "heron/turbo", "heron/stb", "PSNR dB");
    for (const BenchFile& file : files) {
        // operator[] yields 0 for a name that never reported, for example one left out by a
        // filter. Such files are skipped at the check below.
        const double heron = reporter.rates["Heron/" + file.name];
        const double turbo = reporter.rates["TurboJpeg/" + file.name];
        const double stb = reporter.rates["StbImage/" + file.name];
        if (heron == 0 || turbo == 0 || stb == 0) continue;
        // A ratio above 1 means our decoder is faster; 150 MP/s against 100 MP/s prints 1.50. PSNR
        // is computed here, after all timing is done.
        std::printf("%-28s %10.1f %10.1f %10.1f %12.2f %12.2f %8.1f\n", file.name.c_str(), heron, turbo, stb,
                    heron / turbo, heron / stb, PsnrAgainstTurbo(file));
    }
    benchmark::Shutdown();
    return 0;
}
