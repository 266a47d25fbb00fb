/*
 * Decodes DXT1, DXT3 and DXT5 levels into R, G, B, A pixels one 4 x 4 block at a time: the colour
 * half fills 16 texels, DXT3 and DXT5 then overwrite their alpha, and only texels inside the
 * picture are copied out. DxtLevelSize gives the byte count the DDS reader uses to place levels
 * and that DecodeDxtLevel demands before writing.
 */
#include "formats/image/DxtDecoder.h"

#include "formats/image/ImageLimits.h"

namespace {

struct Rgba {
    uint8_t r, g, b, a;
};

// Widens 5:6:5 to 8 bits per channel by repeating the top bits in the low ones, so red 31 becomes
// 248 | 7 = 255 and 0 stays 0.
Rgba Expand565(uint16_t c) {
    uint8_t r = (c >> 11) & 31, g = (c >> 5) & 63, b = c & 31;
    return {uint8_t(r << 3 | r >> 2), uint8_t(g << 2 | g >> 4), uint8_t(b << 3 | b >> 2), 255};
}

// Per-channel weighted average, truncated: weights 2 and 1 give (2p + q) / 3.
Rgba Mix(Rgba p, Rgba q, int wp, int wq) {
    int sum = wp + wq;
    return {uint8_t((p.r * wp + q.r * wq) / sum), uint8_t((p.g * wp + q.g * wq) / sum),
            uint8_t((p.b * wp + q.b * wq) / sum), 255};
}

// The 8-byte colour half of a block into 16 pixels (alpha left at 255 or 0).
// DXT1 blocks with c0 <= c1 have three colours and transparent black; DXT3
// and DXT5 always use four colours.
void DecodeColours(const uint8_t* block, bool oneBitAlpha, Rgba out[16]) {
    uint16_t c0 = uint16_t(block[0] | block[1] << 8), c1 = uint16_t(block[2] | block[3] << 8);
    Rgba palette[4] = {Expand565(c0), Expand565(c1), {}, {}};
    // Without one-bit alpha (DXT3, DXT5) the four-colour mode is used even when c0 <= c1.
    if (c0 > c1 || !oneBitAlpha) {
        palette[2] = Mix(palette[0], palette[1], 2, 1);
        palette[3] = Mix(palette[0], palette[1], 1, 2);
    } else {
        palette[2] = Mix(palette[0], palette[1], 1, 1);
        palette[3] = {0, 0, 0, 0};
    }
    uint32_t indices = uint32_t(block[4]) | uint32_t(block[5]) << 8 | uint32_t(block[6]) << 16 | uint32_t(block[7]) << 24;
    // Pixel i takes bits 2i and 2i + 1 of the little-endian index word, pixel 0 at the top left,
    // in rows of four.
    for (int i = 0; i < 16; ++i) out[i] = palette[(indices >> (2 * i)) & 3];
}

// DXT3: 4 bits of alpha per pixel, scaled to 8 bits.
void DecodeExplicitAlpha(const uint8_t* block, Rgba out[16]) {
    for (int i = 0; i < 16; ++i) {
        // Two pixels per byte, the even pixel in the low nibble; times 17 maps 15 to 255 and 8 to
        // 136.
        uint8_t nibble = (block[i / 2] >> (4 * (i & 1))) & 15;
        out[i].a = uint8_t(nibble * 17);
    }
}

// DXT5: two end points and a 3-bit index per pixel into 8 interpolated values.
void DecodeInterpolatedAlpha(const uint8_t* block, Rgba out[16]) {
    int a0 = block[0], a1 = block[1];
    uint8_t values[8] = {uint8_t(a0), uint8_t(a1)};
    if (a0 > a1) {
        // Example: a0 = 255, a1 = 0 gives values[2] = 6 * 255 / 7 = 218.
        for (int i = 2; i < 8; ++i) values[i] = uint8_t(((8 - i) * a0 + (i - 1) * a1) / 7);
    } else {
        // With a0 <= a1 only four values are interpolated; the last two are fixed at 0 and 255.
        for (int i = 2; i < 6; ++i) values[i] = uint8_t(((6 - i) * a0 + (i - 1) * a1) / 5);
        values[6] = 0;
        values[7] = 255;
    }
    uint64_t indices = 0;
    for (int i = 0; i < 6; ++i) indices |= uint64_t(block[2 + i]) << (8 * i);
    for (int i = 0; i < 16; ++i) out[i].a = values[(indices >> (3 * i)) & 7];
}

}  // namespace

size_t DxtBlockSize(DxtFormat format) { return format == DxtFormat::Dxt1 ? 8 : 16; }

size_t DxtLevelSize(DxtFormat format, uint32_t width, uint32_t height) {
    // Sides round up to whole blocks: a 5 x 3 DXT1 level is 2 x 1 blocks, 16 bytes.
    return ((size_t(width) + 3) / 4) * ((size_t(height) + 3) / 4) * DxtBlockSize(format);
}

bool DecodeDxtLevel(DxtFormat format, const uint8_t* blocks, size_t size, uint32_t width, uint32_t height,
                    std::vector<uint8_t>& rgba) {
    rgba.clear();
    size_t bytes;
    if (!DecodedImageSize(width, height, 4, bytes) || size < DxtLevelSize(format, width, height)) return false;
    rgba.resize(bytes);
    const size_t blockSize = DxtBlockSize(format);
    const uint8_t* block = blocks;
    for (uint32_t by = 0; by < height; by += 4) {
        for (uint32_t bx = 0; bx < width; bx += 4, block += blockSize) {
            Rgba texels[16];
            if (format == DxtFormat::Dxt1) {
                DecodeColours(block, true, texels);
            } else {
                // DXT3 and DXT5 blocks hold alpha in their first eight bytes and colour in the
                // last eight.
                DecodeColours(block + 8, false, texels);
                if (format == DxtFormat::Dxt3)
                    DecodeExplicitAlpha(block, texels);
                else
                    DecodeInterpolatedAlpha(block, texels);
            }
            // Texels past the picture's right or bottom edge are dropped.
            for (uint32_t y = 0; y < 4 && by + y < height; ++y)
                for (uint32_t x = 0; x < 4 && bx + x < width; ++x) {
                    const Rgba& t = texels[y * 4 + x];
                    uint8_t* p = &rgba[((size_t(by) + y) * width + bx + x) * 4];
                    p[0] = t.r, p[1] = t.g, p[2] = t.b, p[3] = t.a;
                }
        }
    }
    return true;
}
