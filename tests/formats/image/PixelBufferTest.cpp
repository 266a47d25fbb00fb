#include "formats/image/PixelBuffer.h"

#include <gtest/gtest.h>

// Small buffers and those large enough to ask for huge pages alike come out
// empty with room for the size asked for, also when the vector held a
// picture before, and grow to it without moving.
TEST(PixelBuffer, ReservedPixelsGrowWithoutMoving) {
    for (size_t size : {size_t(0), size_t(5), size_t(64) << 10, size_t(9) << 20, size_t(40) << 20}) {
        std::vector<uint8_t> pixels(size / 2 + 3, 0xAB);
        ReservePixels(pixels, size);
        EXPECT_TRUE(pixels.empty());
        ASSERT_GE(pixels.capacity(), size);
        pixels.resize(size / 3);
        const uint8_t* start = pixels.data();
        pixels.resize(size);
        if (size > 0) {
            EXPECT_EQ(pixels.data(), start) << size;
        }
    }
}
