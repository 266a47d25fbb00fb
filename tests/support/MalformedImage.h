#pragma once
#include <cstdint>
#include <vector>

#include <gtest/gtest.h>

#include "formats/image/ImageData.h"

// One damaged file for a reader that fills an ImageData, with the refusal
// it must give and the number that refusal carries.
template <typename Error>
struct MalformedImage {
    const char* name;
    std::vector<uint8_t> bytes;
    Error error;
    int64_t value;
};

// Every case is refused with its error and value, and leaves no pixels.
template <typename Error, typename Decode>
void ExpectRefused(const std::vector<MalformedImage<Error>>& cases, Decode decode) {
    for (const auto& c : cases) {
        ImageData image;
        auto result = decode(c.bytes.data(), c.bytes.size(), image);
        EXPECT_EQ(result.error, c.error) << c.name;
        EXPECT_EQ(result.value, c.value) << c.name;
        EXPECT_TRUE(image.pixels.empty()) << c.name;
    }
}
