#include "formats/JpegColor.h"

#include <algorithm>
#include <cmath>

namespace {

inline uint8_t ClampSample(int v) { return uint8_t(std::clamp(v, 0, 255)); }

// Y + a fraction, cut toward zero and clamped, equals Y + floor(fraction)
// clamped: a negative sum clamps to 0 either way, and 1.402 k and 1.772 k are
// never within rounding error of a whole number for k in -128..127 except
// k = 0. For green, -(34414 Cb' + 71414 Cr') / 100000 is the exact fraction;
// where it is a whole number, the double computation may land just below it,
// so those few inputs go through the formula itself.
struct ColourTables {
    int16_t redFromCr[256];
    int16_t blueFromCb[256];
    int32_t greenFromCb[256];
    int32_t greenFromCr[256];

    ColourTables() {
        for (int i = 0; i < 256; ++i) {
            const int k = i - 128;
            redFromCr[i] = int16_t(std::floor(1.402 * k));
            blueFromCb[i] = int16_t(std::floor(1.772 * k));
            // Offset so the sum stays positive and divides with floor.
            greenFromCb[i] = -34414 * k + 100000 * 256;
            greenFromCr[i] = -71414 * k;
        }
    }
};

const ColourTables& Tables() {
    static const ColourTables tables;
    return tables;
}

}  // namespace

void YCbCrToRgbFormula(int y, int cb, int cr, uint8_t rgb[3]) {
    const double cbp = cb - 128, crp = cr - 128;
    const double r = y + 1.402 * crp;
    const double g = y - 0.34414 * cbp - 0.71414 * crp;
    const double b = y + 1.772 * cbp;
    rgb[0] = ClampSample(int(r));
    rgb[1] = ClampSample(int(g));
    rgb[2] = ClampSample(int(b));
}

void YCbCrRowToRgba(const uint8_t* y, const uint8_t* cb, const uint8_t* cr, uint8_t* rgba, int width) {
    const ColourTables& t = Tables();
    for (int x = 0; x < width; ++x, rgba += 4) {
        const int luma = y[x];
        const int32_t greenSum = t.greenFromCb[cb[x]] + t.greenFromCr[cr[x]];
        const int32_t green = greenSum / 100000;
        rgba[0] = ClampSample(luma + t.redFromCr[cr[x]]);
        if (greenSum != green * 100000) {
            rgba[1] = ClampSample(luma + green - 256);
        } else {
            // A whole-number fraction: the formula's rounding decides.
            uint8_t rgb[3];
            YCbCrToRgbFormula(luma, cb[x], cr[x], rgb);
            rgba[1] = rgb[1];
        }
        rgba[2] = ClampSample(luma + t.blueFromCb[cb[x]]);
        rgba[3] = 255;
    }
}

void GreyRowToRgba(const uint8_t* y, uint8_t* rgba, int width) {
    for (int x = 0; x < width; ++x, rgba += 4) {
        rgba[0] = rgba[1] = rgba[2] = y[x];
        rgba[3] = 255;
    }
}
