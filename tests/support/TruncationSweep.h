#pragma once
#include <cstddef>
#include <cstdint>
#include <vector>

#include <gtest/gtest.h>

// Cuts a valid file at every length, each cut in an allocation of its own so
// that AddressSanitizer sees any read past it, and expects `accepts` (which
// decodes a cut and tells whether the reader took it) to be false for every
// one. `mayLose` trailing bytes can go without harm (a JPEG's end-of-image
// marker, the padding of a BMP's last row): cuts that keep all but those are
// not tried.
template <typename Accepts>
void ExpectEveryTruncationRefused(const std::vector<uint8_t>& full, Accepts accepts, size_t mayLose = 0) {
    for (size_t n = 0; n + mayLose < full.size(); ++n) {
        const std::vector<uint8_t> cut(full.begin(), full.begin() + static_cast<std::ptrdiff_t>(n));
        EXPECT_FALSE(accepts(cut)) << "cut to " << n << " of " << full.size() << " bytes";
    }
}
