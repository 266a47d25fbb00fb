#pragma once
#include <cstddef>
#include <cstdint>
#include <vector>

#include <gtest/gtest.h>

#include "formats/image/ImageData.h"

// One damaged file for an image reader, with the refusal
// it must give, the byte where it must stop, and the number that refusal
// carries.
template <typename Error>
struct MalformedImage {
    const char* name;
    std::vector<uint8_t> bytes;
    Error error;
    size_t offset;
    int64_t value = 0;
};

// Every case is refused with its error, offset and value, and leaves no
// pixels in the reader's record (an ImageData, or the TGA reader's own).
template <typename Image = ImageData, typename Error, typename Decode>
void ExpectRefused(const std::vector<MalformedImage<Error>>& cases, Decode decode) {
    for (const auto& c : cases) {
        Image image;
        auto result = decode(c.bytes.data(), c.bytes.size(), image);
        EXPECT_EQ(result.error, c.error) << c.name;
        EXPECT_EQ(result.offset, c.offset) << c.name;
        EXPECT_EQ(result.value, c.value) << c.name;
        EXPECT_TRUE(image.pixels.empty()) << c.name;
    }
}
