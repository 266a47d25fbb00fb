#include "formats/JpegDecoder.h"

#include <cstring>
#include <vector>

#include "formats/ByteReader.h"
#include "formats/JpegBitReader.h"
#include "formats/JpegBlockDecoder.h"
#include "formats/JpegColor.h"
#include "formats/JpegIdct.h"
#include "formats/JpegMarkerReader.h"

namespace {

int CeilDiv(int a, int b) { return (a + b - 1) / b; }

// Blocks a component codes in a scan of its own; an interleaved scan codes
// at least as many.
long CodedBlocks(const JpegFrame& frame, const JpegComponent& c) {
    const long x = CeilDiv(CeilDiv(frame.width * c.h, frame.hMax), 8);
    const long y = CeilDiv(CeilDiv(frame.height * c.v, frame.vMax), 8);
    return x * y;
}

// Allocates the planes once the first scan starts, after checking that the
// rest of the file can hold the picture at all (every block takes at least
// two bits), so a header alone cannot claim hundreds of megabytes.
bool AllocatePlanes(JpegFrame& frame, size_t bytesLeft) {
    long blocks = 0;
    for (const auto& c : frame.components) blocks += CodedBlocks(frame, c);
    if (bytesLeft < size_t(blocks) / 4) return false;
    for (auto& c : frame.components)
        c.plane.reset(new uint8_t[size_t(c.stride) * size_t(frame.mcusY) * size_t(c.v) * 8]);
    return true;
}

// Decodes one block of a component and writes its 8 x 8 samples at block
// column bx, block row by of the component's plane. `coefficients` comes in
// zeroed and is left zeroed for the next block.
JpegError DecodeBlockInto(JpegFrame& frame, JpegComponent& c, JpegBitReader& bits, int bx, int by,
                          int32_t coefficients[64]) {
    int last = 0;
    JpegError error = DecodeJpegBlock(bits, frame.dcTables[c.dcTable], frame.acTables[c.acTable],
                                      frame.quantTables[c.quantTable], c.predictor, coefficients, last);
    if (error != JpegError::None) return error;
    uint8_t* out = &c.plane[size_t(by) * 8 * size_t(c.stride) + size_t(bx) * 8];
    JpegInverseTransform(coefficients, last, out, c.stride);
    // Clear just what was set: many blocks hold only their DC term, and
    // zig-zag positions up to 9 lie in the top-left 4 x 4 corner.
    if (last == 0) {
        coefficients[0] = 0;
    } else if (last <= 9) {
        for (int i = 0; i < 4; ++i) std::memset(coefficients + 8 * i, 0, 4 * sizeof(int32_t));
    } else {
        for (int i = 0; i < 8; ++i) std::memset(coefficients + 8 * i, 0, 8 * sizeof(int32_t));
    }
    return JpegError::None;
}

// A scan of one component is not interleaved: its blocks come one per MCU in
// raster order over the component's own size. A scan of several components
// holds each one's h x v blocks per MCU, in the scan's order.
JpegError DecodeScan(JpegFrame& frame, const JpegScan& scan, JpegBitReader& bits) {
    for (int index : scan.components) {
        frame.components[size_t(index)].predictor = 0;
        frame.components[size_t(index)].decoded = true;
    }
    const bool single = scan.components.size() == 1;
    JpegComponent& first = frame.components[size_t(scan.components[0])];
    const int blocksX = CeilDiv(CeilDiv(frame.width * first.h, frame.hMax), 8);
    const int unitsX = single ? blocksX : frame.mcusX;
    const long units = single ? CodedBlocks(frame, first) : long(frame.mcusX) * frame.mcusY;
    alignas(16) int32_t coefficients[64] = {};

    for (long unit = 0; unit < units; ++unit) {
        if (frame.restartInterval && unit > 0 && unit % frame.restartInterval == 0) {
            // Each interval starts on a fresh byte with new DC predictions.
            if (!bits.Restart()) return JpegError::BadRestart;
            for (int index : scan.components) frame.components[size_t(index)].predictor = 0;
        }
        const int ux = int(unit % unitsX), uy = int(unit / unitsX);
        if (single) {
            JpegError error = DecodeBlockInto(frame, first, bits, ux, uy, coefficients);
            if (error != JpegError::None) return error;
        } else {
            for (int index : scan.components) {
                JpegComponent& c = frame.components[size_t(index)];
                for (int by = 0; by < c.v; ++by)
                    for (int bx = 0; bx < c.h; ++bx) {
                        JpegError error = DecodeBlockInto(frame, c, bits, ux * c.h + bx, uy * c.v + by, coefficients);
                        if (error != JpegError::None) return error;
                    }
            }
        }
        if (bits.Overrun()) return JpegError::Truncated;
    }
    return JpegError::None;
}

// Repeats each sample of a subsampled row `factor` times.
void StretchRow(const uint8_t* in, int factor, int width, uint8_t* out) {
    for (int x = 0; x < width; x += factor, ++in)
        for (int r = 0; r < factor && x + r < width; ++r) out[x + r] = *in;
}

// Converts the planes to R, G, B, A rows in `pixels`. The rows are written
// in place after resize has cleared them: converting into a small buffer and
// appending, to spare the clearing, measured slower.
void ConvertToRgba(const JpegFrame& frame, std::vector<uint8_t>& pixels) {
    const int width = frame.width;
    const size_t rowBytes = size_t(width) * 4;
    pixels.resize(rowBytes * size_t(frame.height));
    if (frame.components.size() == 1) {
        const JpegComponent& grey = frame.components[0];
        for (int y = 0; y < frame.height; ++y)
            GreyRowToRgba(&grey.plane[size_t(y) * size_t(grey.stride)], &pixels[size_t(y) * rowBytes], width);
        return;
    }
    const JpegComponent* components = frame.components.data();
    int hFactor[3], vFactor[3];
    for (int c = 0; c < 3; ++c) {
        hFactor[c] = frame.hMax / components[c].h;
        vFactor[c] = frame.vMax / components[c].v;
    }
    // Full luma with chroma at half the width (4:2:0 and 4:2:2) upsamples as
    // it converts; other layouts stretch each subsampled row first.
    const bool halfChroma = hFactor[0] == 1 && hFactor[1] == 2 && hFactor[2] == 2;
    std::vector<uint8_t> stretched[3];
    const uint8_t* rows[3];
    int stretchedRow[3] = {-1, -1, -1};
    for (int y = 0; y < frame.height; ++y) {
        uint8_t* out = &pixels[size_t(y) * rowBytes];
        for (int c = 0; c < 3; ++c) {
            const int sourceRow = y / vFactor[c];
            rows[c] = &components[c].plane[size_t(sourceRow) * size_t(components[c].stride)];
            if (hFactor[c] == 1 || halfChroma) continue;
            if (stretchedRow[c] != sourceRow) {
                stretched[c].resize(size_t(width));
                StretchRow(rows[c], hFactor[c], width, stretched[c].data());
                stretchedRow[c] = sourceRow;
            }
            rows[c] = stretched[c].data();
        }
        if (halfChroma)
            YCbCrHalfChromaRowToRgba(rows[0], rows[1], rows[2], out, width);
        else
            YCbCrRowToRgba(rows[0], rows[1], rows[2], out, width);
    }
}

}  // namespace

DecodeResult<JpegError> DecodeJpeg(const uint8_t* data, size_t size, ImageData& image) {
    image = ImageData();
    ByteReader in(data, size);
    JpegMarkerReader markers(in);
    JpegFrame frame;
    JpegScan scan;
    bool scanned = false;
    for (;;) {
        bool isScan = false;
        DecodeResult<JpegError> result = markers.Next(frame, scan, isScan);
        if (!result.Ok()) return result;
        if (!isScan) break;
        if (!scanned && !AllocatePlanes(frame, in.Remaining())) return {JpegError::Truncated};
        JpegBitReader bits(data, size, in.Position());
        JpegError error = DecodeScan(frame, scan, bits);
        if (error != JpegError::None) return {error};
        scanned = true;
        in.Seek(bits.EndOfData());
    }
    if (!scanned) return {JpegError::NoFrame};
    for (const auto& c : frame.components)
        if (!c.decoded) return {JpegError::MissingComponent};

    ConvertToRgba(frame, image.pixels);
    image.width = frame.width;
    image.height = frame.height;
    image.format = kGlRgba;
    image.components = 4;
    image.bottomRowFirst = false;
    return {};
}
