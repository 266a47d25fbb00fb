/*
 * Checks DecodedImageSize over a table of cases: each must say whether the picture is accepted,
 * and leave its byte count in the output, or 0 when refused.
 */
#include "formats/image/ImageLimits.h"

#include <gtest/gtest.h>

TEST(ImageLimits, RefusesEmptyOverlongAndOversizedPictures) {
    const struct {
        uint32_t width, height, bytesPerPixel;
        bool ok;
        size_t bytes;
    } cases[] = {
        {1, 1, 3, true, 3},
        {16384, 4096, 4, true, size_t(256) << 20},  // exactly 256 MiB
        {16384, 4097, 4, false, 0},
        {16384, 16384, 1, true, size_t(256) << 20},
        {16385, 1, 1, false, 0},
        {1, 16385, 1, false, 0},
        {0, 5, 3, false, 0},
        {5, 0, 3, false, 0},
        {0xFFFFFFFF, 0xFFFFFFFF, 4, false, 0},  // would overflow 64 bits unchecked
    };
    for (const auto& c : cases) {
        // 99 is neither expected value, so the check shows that every case writes the output,
        // refusals included.
        size_t bytes = 99;
        EXPECT_EQ(DecodedImageSize(c.width, c.height, c.bytesPerPixel, bytes), c.ok) << c.width << "x" << c.height;
        EXPECT_EQ(bytes, c.bytes);
    }
}
