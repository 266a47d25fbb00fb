#include "formats/PixelBuffer.h"

#include <gtest/gtest.h>

#include <algorithm>

// Small buffers and those large enough to ask for huge pages alike come out
// zeroed and of the size asked for, also when the vector held a picture
// before.
TEST(PixelBuffer, ResizedPixelsAreZeroedWhateverTheyHeld) {
    for (size_t size : {size_t(0), size_t(5), size_t(64) << 10, size_t(9) << 20, size_t(40) << 20}) {
        std::vector<uint8_t> pixels(size / 2 + 3, 0xAB);
        ResizePixels(pixels, size);
        ASSERT_EQ(pixels.size(), size);
        EXPECT_TRUE(std::all_of(pixels.begin(), pixels.end(), [](uint8_t b) { return b == 0; })) << size;
    }
}
