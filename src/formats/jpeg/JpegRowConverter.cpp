/*
 * Turns the decoded component planes into RGBA rows through the colour routines of form_. The
 * constructor works out how many times each component repeats per sample; Convert then walks the
 * picture rows, takes each component's row from SourceRow, and picks a routine by layout, pairing
 * rows for 4:2:0. Rows that are stretched go into per-component buffers that are reused, so a
 * pointer from SourceRow holds only until the next call for the same component.
 */
#include "formats/jpeg/JpegRowConverter.h"

namespace {

// Repeats each sample of a subsampled row `factor` times.
void StretchRow(const uint8_t* in, int factor, int width, uint8_t* out) {
    // With a factor of 2 and a width of 5, samples a, b, c become a a b b c; the inner bound trims
    // the last run at the picture's edge.
    for (int x = 0; x < width; x += factor, ++in)
        for (int r = 0; r < factor && x + r < width; ++r) out[x + r] = *in;
}

}  // namespace

JpegRowConverter::JpegRowConverter(const JpegFrame& frame, const JpegColorForm& form) : frame_(frame), form_(form) {
    for (size_t c = 0; c < frame.components.size(); ++c) {
        // With an hMax of 2, a chroma component with an h of 1 repeats each sample twice across.
        hFactor_[c] = frame.hMax / frame.components[c].h;
        vFactor_[c] = frame.vMax / frame.components[c].v;
    }
    // Full luma with chroma at half the width converts without stretching.
    halfWidth_ = frame.components.size() == 3 && hFactor_[0] == 1 && hFactor_[1] == 2 && hFactor_[2] == 2;
    // All three buffers are sized to the picture width, even for greyscale.
    for (int c = 0; c < 3; ++c) stretched_[c].resize(size_t(frame.width));
}

const uint8_t* JpegRowConverter::SourceRow(int c, int y) {
    const JpegComponent& component = frame_.components[size_t(c)];
    // With a vFactor of 2, picture row 37 and a planeBlockRows of 1, this reads plane row 18 % 8 =
    // 2.
    const int row = (y / vFactor_[c]) % (8 * component.planeBlockRows);
    const uint8_t* samples = &component.plane[size_t(row) * size_t(component.stride)];
    // Half-width chroma is returned as it is, because the halfWidth routines upsample it while
    // converting.
    if (hFactor_[c] == 1 || (halfWidth_ && c > 0)) return samples;
    StretchRow(samples, hFactor_[c], frame_.width, stretched_[c].data());
    return stretched_[c].data();
}

void JpegRowConverter::Convert(int first, int last, uint8_t* pixels) {
    const int width = frame_.width;
    const size_t rowBytes = size_t(width) * 4;
    for (int y = first; y < last;) {
        uint8_t* out = pixels + size_t(y) * rowBytes;
        const uint8_t* luma = SourceRow(0, y);
        if (frame_.components.size() == 1) {
            form_.grey(luma, out, width);
            ++y;
            continue;
        }
        const uint8_t* cb = SourceRow(1, y);
        const uint8_t* cr = SourceRow(2, y);
        // Two rows over one chroma row: 4:2:0 from an even row on.
        const bool pair = halfWidth_ && vFactor_[0] == 1 && vFactor_[1] == 2 && vFactor_[2] == 2 && y % 2 == 0 &&
                          y + 1 < last;
        // A pair needs an even first row and a second row before last; an odd start or a lone last
        // row falls to halfWidth one row at a time.
        if (pair) {
            form_.halfWidthTwoRows(luma, SourceRow(0, y + 1), cb, cr, out, out + rowBytes, width);
            y += 2;
            continue;
        }
        if (halfWidth_)
            form_.halfWidth(luma, cb, cr, out, width);
        else
            form_.fullChroma(luma, cb, cr, out, width);
        ++y;
    }
}
