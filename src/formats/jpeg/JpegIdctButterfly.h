#pragma once
#include <algorithm>
#include <cstdint>
#include <cstring>

// The pieces every form of the JPEG inverse transform shares: the AAN scale
// factors and the 1-D butterflies, written once over any lane type (plain
// vector arithmetic, SSE2 or AVX2 registers) so that every form performs the
// same IEEE operations in the same order.

// AAN scale factors: s[0] = 1, s[k] = cos(k pi / 16) sqrt(2).
inline constexpr float kJpegScale[8] = {1.0f,      1.3870399f, 1.3065630f, 1.1758755f,
                                       1.0f,      0.7856950f, 0.5411961f, 0.2758994f};

// Phase 3 of the butterfly: the outputs from the even part e0..e3 and the
// odd part o4..o7 (by reference: a 256-bit vector passed by value would
// change the calling convention of a function that is not AVX itself).
template <typename Lanes>
inline __attribute__((always_inline)) void JpegButterflyOutputs(Lanes x[8], const Lanes& e0, const Lanes& e1,
                                                                const Lanes& e2, const Lanes& e3, const Lanes& o4,
                                                                const Lanes& o5, const Lanes& o6, const Lanes& o7) {
    x[0] = e0 + o7;
    x[7] = e0 - o7;
    x[1] = e1 + o6;
    x[6] = e1 - o6;
    x[2] = e2 + o5;
    x[5] = e2 - o5;
    x[4] = e3 + o4;
    x[3] = e3 - o4;
}

// One 1-D AAN inverse transform over several lines at once: x[k] holds input
// k of every line, one line per lane. Vector lanes do the same IEEE
// operations as one float each, so every form gives the values of the
// scalar algorithm.
template <typename Lanes>
inline __attribute__((always_inline)) void JpegButterfly(Lanes x[8]) {
    // Phase 1, even part: inputs 0, 2, 4, 6.
    const Lanes t10 = x[0] + x[4];
    const Lanes t11 = x[0] - x[4];
    const Lanes t13 = x[2] + x[6];
    const Lanes t12 = (x[2] - x[6]) * 1.414213562f - t13;  // 2 c4
    const Lanes e0 = t10 + t13, e3 = t10 - t13, e1 = t11 + t12, e2 = t11 - t12;

    // Phase 2, odd part: inputs 1, 3, 5, 7.
    const Lanes z13 = x[5] + x[3];
    const Lanes z10 = x[5] - x[3];
    const Lanes z11 = x[1] + x[7];
    const Lanes z12 = x[1] - x[7];
    const Lanes o7 = z11 + z13;
    const Lanes u11 = (z11 - z13) * 1.414213562f;  // 2 c4
    const Lanes z5 = (z10 + z12) * 1.847759065f;   // 2 c2
    const Lanes u10 = 1.0823922f * z12 - z5;       // 2 (c2 - c6)
    const Lanes u12 = z5 - 2.61312593f * z10;      // 2 (c2 + c6)
    const Lanes o6 = u12 - o7;
    const Lanes o5 = u11 - o6;
    const Lanes o4 = u10 + o5;

    JpegButterflyOutputs(x, e0, e1, e2, e3, o4, o5, o6, o7);
}

// The butterfly when inputs 4..7 are zero, as in most blocks of smooth
// pictures: the same operations with the zero terms left out. x + 0, x - 0
// and 0 - x are exact, and so are sign changes of a product, so the outputs
// are the very same floats (at most the sign of a zero differs, which no
// later step can see).
template <typename Lanes>
inline __attribute__((always_inline)) void JpegButterflyLowInputs(Lanes x[8]) {
    // Phase 1, even part: t10 = t11 = x0, t13 = x2.
    const Lanes t12 = x[2] * 1.414213562f - x[2];
    const Lanes e0 = x[0] + x[2], e3 = x[0] - x[2], e1 = x[0] + t12, e2 = x[0] - t12;

    // Phase 2, odd part: z13 = x3, z10 = -x3, z11 = z12 = x1.
    const Lanes o7 = x[1] + x[3];
    const Lanes u11 = (x[1] - x[3]) * 1.414213562f;
    const Lanes z5 = (x[1] - x[3]) * 1.847759065f;
    const Lanes u10 = 1.0823922f * x[1] - z5;
    const Lanes u12 = z5 + 2.61312593f * x[3];
    const Lanes o6 = u12 - o7;
    const Lanes o5 = u11 - o6;
    const Lanes o4 = u10 + o5;

    JpegButterflyOutputs(x, e0, e1, e2, e3, o4, o5, o6, o7);
}

// The value cut toward zero. Values far outside the sample range are clamped
// first (they end at 0 or 255 all the same), so the conversion cannot overflow.
inline int32_t JpegWholePart(float v) { return int32_t(std::clamp(v, -65536.0f, 65536.0f)); }

// (value cut toward zero) >> 3, + 128, clamped to a sample.
inline uint8_t JpegSample(int32_t v) { return uint8_t(std::clamp((v >> 3) + 128, 0, 255)); }

// A block with only its DC term: every stage passes it through unchanged
// (the other inputs are zero), so all 64 samples equal it exactly.
inline void JpegStoreFlatBlock(int32_t dc, uint8_t* out, int stride) {
    const uint8_t sample = JpegSample(JpegWholePart(float(dc)));
    for (int i = 0; i < 8; ++i, out += stride) std::memset(out, sample, 8);
}
