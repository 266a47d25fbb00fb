/*
 * Maps RGBA images onto a fixed 256-entry palette, a 6 x 6 x 6 colour cube plus a grey ramp, by
 * choosing each pixel's nearest entry.
 */
#include "demodata/Palette.h"

namespace {

constexpr int kCubeLevels = 6;
constexpr int kCubeSize = kCubeLevels * kCubeLevels * kCubeLevels;
constexpr int kGreys = 256 - kCubeSize;

std::array<uint8_t, 768> MakePalette() {
    std::array<uint8_t, 768> palette{};
    for (int i = 0; i < kCubeSize; ++i) {
        // Entry i takes the levels i / 36, i / 6 % 6 and i % 6, each scaled by 51, so entry 215 is
        // (255, 255, 255).
        palette[i * 3 + 0] = static_cast<uint8_t>(51 * (i / 36));
        palette[i * 3 + 1] = static_cast<uint8_t>(51 * (i / 6 % 6));
        palette[i * 3 + 2] = static_cast<uint8_t>(51 * (i % 6));
    }
    for (int i = 0; i < kGreys; ++i) {
        // The 40 greys run from 3 to 253: i = 39 gives 3 + 39 * 250 / 39 = 253.
        const uint8_t v = static_cast<uint8_t>(3 + i * 250 / (kGreys - 1));
        for (int k = 0; k < 3; ++k) palette[(kCubeSize + i) * 3 + k] = v;
    }
    return palette;
}

} // namespace

IndexedImage Palette::Quantize(const RgbaImage& image) {
    IndexedImage out;
    out.width = image.width;
    out.height = image.height;
    out.palette = MakePalette();
    out.indices.resize(static_cast<size_t>(image.width) * image.height);
    for (size_t i = 0; i < out.indices.size(); ++i) {
        const uint8_t* p = &image.pixels[i * 4];
        int best = 0, bestDistance = 1 << 30;
        // Searches all entries by squared RGB distance; alpha is ignored, and ties keep the lowest
        // index.
        for (int e = 0; e < 256; ++e) {
            int d = 0;
            for (int k = 0; k < 3; ++k) d += (p[k] - out.palette[e * 3 + k]) * (p[k] - out.palette[e * 3 + k]);
            if (d < bestDistance) {
                bestDistance = d;
                best = e;
            }
        }
        out.indices[i] = static_cast<uint8_t>(best);
    }
    return out;
}
