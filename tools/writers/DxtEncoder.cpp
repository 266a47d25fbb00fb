/*
 * Compresses an RGBA image into S3TC blocks. Each 4 × 4 block is fetched with its edges clamped,
 * and DXT3 or DXT5 emit their alpha half before the shared colour half. Everything is appended to
 * one byte vector in block order.
 */
#include "writers/DxtEncoder.h"

#include <algorithm>
#include <array>

namespace {

using Block = std::array<std::array<uint8_t, 4>, 16>;

Block FetchBlock(const RgbaImage& image, uint32_t bx, uint32_t by) {
    Block block{};
    for (uint32_t i = 0; i < 16; ++i) {
        // Pixels beyond the right or bottom edge repeat the last column or row. In a 5 × 5 image,
        // the second block column reuses column 4.
        const uint32_t x = std::min(bx * 4 + i % 4, image.width - 1);
        const uint32_t y = std::min(by * 4 + i / 4, image.height - 1);
        const uint8_t* p = image.At(x, y);
        block[i] = {p[0], p[1], p[2], p[3]};
    }
    return block;
}

uint16_t To565(const std::array<uint8_t, 4>& c) {
    // Each channel is scaled to 5 bits with rounding: 255 maps to 31, and 128 maps to (3968 + 127)
    // / 255 = 16.
    const uint32_t r = (c[0] * 31u + 127u) / 255u;
    const uint32_t g = (c[1] * 63u + 127u) / 255u;
    const uint32_t b = (c[2] * 31u + 127u) / 255u;
    return static_cast<uint16_t>((r << 11) | (g << 5) | b);
}

std::array<int, 3> From565(uint16_t c) {
    const int r = (c >> 11) & 31, g = (c >> 5) & 63, b = c & 31;
    // Bit replication restores 8-bit values, so 31 expands to 255 and 0 stays 0.
    return {(r << 3) | (r >> 2), (g << 2) | (g >> 4), (b << 3) | (b >> 2)};
}

// Integer luma weights scaled by 1000, used only to rank pixels by brightness.
int Luminance(const std::array<uint8_t, 4>& c) { return 299 * c[0] + 587 * c[1] + 114 * c[2]; }

void PutU16(std::vector<uint8_t>& out, uint16_t v) {
    out.push_back(static_cast<uint8_t>(v & 0xFF));
    out.push_back(static_cast<uint8_t>(v >> 8));
}

void PutBits(std::vector<uint8_t>& out, uint64_t bits, int byteCount) {
    for (int i = 0; i < byteCount; ++i) out.push_back(static_cast<uint8_t>(bits >> (8 * i)));
}

void EncodeColor(const Block& block, std::vector<uint8_t>& out) {
    size_t lo = 0, hi = 0;
    for (size_t i = 1; i < 16; ++i) {
        // Ties keep the earlier pixel, so a uniform block leaves lo = hi = 0.
        if (Luminance(block[i]) < Luminance(block[lo])) lo = i;
        if (Luminance(block[i]) > Luminance(block[hi])) hi = i;
    }
    uint16_t c0 = To565(block[hi]);
    uint16_t c1 = To565(block[lo]);
    // c0 > c1 selects the four-colour mode in every format; equal end points
    // make a flat block whose indices are all 0.
    if (c0 < c1) std::swap(c0, c1);
    uint32_t indices = 0;
    if (c0 != c1) {
        const auto a = From565(c0), b = From565(c1);
        std::array<std::array<int, 3>, 4> palette{};
        for (int k = 0; k < 3; ++k) {
            palette[0][k] = a[k];
            palette[1][k] = b[k];
            // The two middle entries lie one third and two thirds of the way from c0 to c1.
            palette[2][k] = (2 * a[k] + b[k]) / 3;
            palette[3][k] = (a[k] + 2 * b[k]) / 3;
        }
        for (uint32_t i = 0; i < 16; ++i) {
            uint32_t best = 0;
            // The start value exceeds any real distance, whose maximum is 3 × 255² = 195075. Ties
            // keep the lower palette index.
            int bestDistance = 1 << 30;
            for (uint32_t p = 0; p < 4; ++p) {
                int d = 0;
                for (int k = 0; k < 3; ++k) d += (block[i][k] - palette[p][k]) * (block[i][k] - palette[p][k]);
                if (d < bestDistance) {
                    bestDistance = d;
                    best = p;
                }
            }
            // Pixel i takes bits 2i and 2i + 1, so pixel 0 sits in the lowest bits.
            indices |= best << (2 * i);
        }
    }
    PutU16(out, c0);
    PutU16(out, c1);
    PutBits(out, indices, 4);
}

void EncodeExplicitAlpha(const Block& block, std::vector<uint8_t>& out) {
    uint64_t bits = 0;
    // Each alpha is rounded to 4 bits and pixel i fills bits 4i to 4i + 3. For example, 128
    // becomes (1920 + 127) / 255 = 8.
    for (uint32_t i = 0; i < 16; ++i) bits |= static_cast<uint64_t>((block[i][3] * 15u + 127u) / 255u) << (4 * i);
    PutBits(out, bits, 8);
}

void EncodeInterpolatedAlpha(const Block& block, std::vector<uint8_t>& out) {
    // Starting at the opposite extremes lets the loop collect the block's maximum in a0 and its
    // minimum in a1.
    int a0 = 0, a1 = 255;
    for (const auto& p : block) {
        a0 = std::max<int>(a0, p[3]);
        a1 = std::min<int>(a1, p[3]);
    }
    out.push_back(static_cast<uint8_t>(a0));
    out.push_back(static_cast<uint8_t>(a1));
    uint64_t bits = 0;
    if (a0 != a1) {
        // a0 > a1: eight values, the end points and six steps between them.
        std::array<int, 8> values{a0, a1};
        // With a0 = 255 and a1 = 0, the first step is (6 × 255) / 7 = 218.
        for (int k = 1; k <= 6; ++k) values[k + 1] = ((7 - k) * a0 + k * a1) / 7;
        for (uint32_t i = 0; i < 16; ++i) {
            uint64_t best = 0;
            int bestDistance = 256;
            for (uint64_t k = 0; k < 8; ++k) {
                const int d = std::abs(block[i][3] - values[k]);
                if (d < bestDistance) {
                    bestDistance = d;
                    best = k;
                }
            }
            bits |= best << (3 * i);
        }
    }
    // Sixteen 3-bit indices fill 48 bits. A flat block leaves them all 0, which selects a0.
    PutBits(out, bits, 6);
}

} // namespace

size_t DxtEncoder::EncodedSize(uint32_t width, uint32_t height, DxtFormat format) {
    // Partial blocks count as whole ones. A 5 × 5 image makes 2 × 2 blocks, which is 32 bytes in
    // DXT1.
    return static_cast<size_t>((width + 3) / 4) * ((height + 3) / 4) * BlockSize(format);
}

std::vector<uint8_t> DxtEncoder::Encode(const RgbaImage& image, DxtFormat format) {
    std::vector<uint8_t> out;
    // An empty image yields an empty vector.
    if (image.width == 0 || image.height == 0) return out;
    out.reserve(EncodedSize(image.width, image.height, format));
    for (uint32_t by = 0; by < (image.height + 3) / 4; ++by) {
        for (uint32_t bx = 0; bx < (image.width + 3) / 4; ++bx) {
            const Block block = FetchBlock(image, bx, by);
            if (format == DxtFormat::Dxt3) EncodeExplicitAlpha(block, out);
            if (format == DxtFormat::Dxt5) EncodeInterpolatedAlpha(block, out);
            EncodeColor(block, out);
        }
    }
    return out;
}
