// Load speed of every reader of the engine against the best libraries for
// its format, in one run: JPEG against libjpeg-turbo and stb_image, XML
// against pugixml and tinyxml2, MD2 against Irrlicht and assimp, 3DS against
// assimp and lib3ds. Each load reads a whole file from memory into fresh
// memory. Prints the median time per load of each reader and, per peer, the
// engine's speed as a multiple of the peer's (above 1: the engine is faster).
//
//   ReaderBench [--rounds N] [--batch-ms MS] [--only jpeg,xml,md2,3ds]
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

#include "ExternalTools.h"
#include "Races.h"

namespace {

struct Options {
    RaceOptions race;
    std::string only = "jpeg,xml,md2,3ds";
};

bool ParseOptions(int argc, char** argv, Options& options) {
    for (int i = 1; i < argc; ++i) {
        const bool hasValue = i + 1 < argc;
        if (!std::strcmp(argv[i], "--rounds") && hasValue) {
            options.race.rounds = std::atoi(argv[++i]);
        } else if (!std::strcmp(argv[i], "--batch-ms") && hasValue) {
            options.race.batchMs = std::atof(argv[++i]);
        } else if (!std::strcmp(argv[i], "--only") && hasValue) {
            options.only = argv[++i];
        } else {
            return false;
        }
    }
    return options.race.rounds > 0 && options.race.batchMs > 0;
}

bool Wanted(const Options& options, const char* format) {
    return ("," + options.only + ",").find(std::string(",") + format + ",") != std::string::npos;
}

void Append(std::vector<Race>& races, std::vector<Race> more) {
    for (Race& race : more) races.push_back(std::move(race));
}

// One table per format: the engine's time, then each peer's time and the
// engine's speed relative to it.
void PrintResults(const std::vector<Race>& races, const std::vector<RaceResult>& results) {
    std::string format;
    for (size_t r = 0; r < races.size(); ++r) {
        const Race& race = races[r];
        if (race.format != format) {
            format = race.format;
            std::printf("\n%-4s %-22s %10s", format.c_str(), "file", "heron ms");
            for (size_t c = 1; c < race.contenders.size(); ++c)
                std::printf(" %16s ms %7s", race.contenders[c].name.c_str(), "ratio");
            std::printf("\n");
        }
        std::printf("%-4s %-22s", "", race.file.c_str());
        if (results[r].medianMs.empty()) {
            std::printf(" failed\n");
            continue;
        }
        const std::vector<double>& ms = results[r].medianMs;
        std::printf(" %10.3f", ms[0]);
        for (size_t c = 1; c < ms.size(); ++c) std::printf(" %19.3f %7.2f", ms[c], ms[c] / ms[0]);
        std::printf("\n");
    }
}

}  // namespace

int main(int argc, char** argv) {
    Options options;
    if (!ParseOptions(argc, argv, options)) {
        std::fprintf(stderr, "usage: %s [--rounds N] [--batch-ms MS] [--only jpeg,xml,md2,3ds]\n", argv[0]);
        return 2;
    }
    TempFolder folder;
    std::vector<Race> races;
    if (Wanted(options, "jpeg")) Append(races, JpegRaces(folder));
    if (Wanted(options, "xml")) Append(races, XmlRaces());
    if (Wanted(options, "md2")) Append(races, Md2Races());
    if (Wanted(options, "3ds")) Append(races, ThreeDsRaces());
    if (races.empty()) return 1;

    std::printf("%d interleaved rounds, batches of about %.0f ms; ratio = the engine's speed / the peer's\n",
                options.race.rounds, options.race.batchMs);
    const std::vector<RaceResult> results = RunRaces(races, options.race);
    PrintResults(races, results);
    for (const RaceResult& result : results)
        if (result.medianMs.empty()) return 1;
    return 0;
}
