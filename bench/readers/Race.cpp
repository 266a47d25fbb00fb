/*
 * Times every race's contenders in repeated batches. Calibrate first picks, for each contender,
 * how many loads fill options.batchMs. RunRaces then spends options.rounds rounds timing one batch
 * of each contender of each race. The result is the median milliseconds per load for each
 * contender. If a contender fails during calibration or in any round, its whole race is marked
 * failed and that race's RaceResult stays empty. Results line up with the races vector, and within
 * a race with its contenders.
 */
#include "Race.h"

#include <algorithm>
#include <chrono>
#include <cstdio>

namespace {

using Clock = std::chrono::steady_clock;

// Milliseconds per load over a batch of `count` loads; negative on a failed load.
double TimeBatch(const Contender& contender, long count) {
    const Clock::time_point start = Clock::now();
    for (long i = 0; i < count; ++i)
        if (!contender.load()) return -1;
    // Elapsed time is divided by the count; for example, 40 ms for 8 loads gives 5 ms per load.
    return std::chrono::duration<double, std::milli>(Clock::now() - start).count() / double(count);
}

// Loads per batch: doubled from one until a batch lasts batchMs.
long Calibrate(const Contender& contender, double batchMs) {
    long count = 1;
    for (;;) {
        const double each = TimeBatch(contender, count);
        if (each < 0) return 0;
        // Doubling stops at 2^24 = 16,777,216 loads, so a load that takes almost no time still
        // ends calibration.
        if (each * double(count) >= batchMs || count >= (1L << 24)) return count;
        count *= 2;
    }
}

double Median(std::vector<double> values) {
    std::sort(values.begin(), values.end());
    const size_t n = values.size();
    // With an even count, the two middle values are averaged; {1, 2, 3, 4} gives 2.5.
    return n % 2 ? values[n / 2] : (values[n / 2 - 1] + values[n / 2]) / 2;
}

}  // namespace

std::vector<RaceResult> RunRaces(const std::vector<Race>& races, const RaceOptions& options) {
    // counts[r][c]: loads per batch; samples[r][c]: ms per load, one per round.
    std::vector<std::vector<long>> counts(races.size());
    std::vector<std::vector<std::vector<double>>> samples(races.size());
    // Failure is tracked per race, so one failing contender removes every contender of its race
    // from the timed rounds.
    std::vector<bool> failed(races.size(), false);
    for (size_t r = 0; r < races.size(); ++r) {
        for (const Contender& contender : races[r].contenders) {
            const long count = Calibrate(contender, options.batchMs);
            if (count == 0) {
                std::fprintf(stderr, "%s %s: %s failed to load the file\n", races[r].format.c_str(),
                             races[r].file.c_str(), contender.name.c_str());
                failed[r] = true;
            }
            counts[r].push_back(count);
        }
        samples[r].resize(races[r].contenders.size());
    }
    for (int round = 0; round < options.rounds; ++round) {
        for (size_t r = 0; r < races.size(); ++r) {
            if (failed[r]) continue;
            const size_t n = races[r].contenders.size();
            for (size_t k = 0; k < n; ++k) {
                // The starting contender moves forward by one each round; with three contenders,
                // round 1 runs them in the order 1, 2, 0.
                const size_t c = (k + size_t(round)) % n;
                const double each = TimeBatch(races[r].contenders[c], counts[r][c]);
                if (each < 0) {
                    failed[r] = true;
                    break;
                }
                samples[r][c].push_back(each);
            }
        }
    }
    std::vector<RaceResult> results(races.size());
    for (size_t r = 0; r < races.size(); ++r) {
        if (failed[r]) continue;
        // One median per contender, kept in the same order as the race's contenders.
        for (const auto& times : samples[r]) results[r].medianMs.push_back(Median(times));
    }
    return results;
}
