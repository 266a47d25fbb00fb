#pragma once
#include <functional>
#include <string>
#include <vector>

// One reader of a file format: a name and one whole load of the race's file
// from memory into fresh memory, answering false when the load failed.
struct Contender {
    std::string name;
    std::function<bool()> load;
};

// One file read by several readers, the engine's first.
struct Race {
    std::string format;
    std::string file;
    std::vector<Contender> contenders;
};

struct RaceOptions {
    int rounds = 15;        // timed batches per contender
    double batchMs = 20.0;  // wanted length of one batch
};

// Median time of one load per contender, in the order of race.contenders;
// empty when a contender failed to load the file.
struct RaceResult {
    std::vector<double> medianMs;
};

// Runs every race in interleaved rounds: each round times one batch of each
// contender of each race, the contenders of a race in a rotating order, so
// that whatever else the machine does falls on all of them alike. A batch
// repeats the load as often as calibration found to fill batchMs.
std::vector<RaceResult> RunRaces(const std::vector<Race>& races, const RaceOptions& options);
