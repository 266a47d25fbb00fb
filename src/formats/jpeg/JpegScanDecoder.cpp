#include "formats/jpeg/JpegScanDecoder.h"

#include <cstring>

#include "formats/jpeg/JpegBitReader.h"
#include "formats/jpeg/JpegBlockDecoder.h"
#include "formats/jpeg/JpegIdct.h"

namespace {

int CeilDiv(int a, int b) { return (a + b - 1) / b; }

// Decodes one block of a component and writes its 8 x 8 samples at `out`
// (`stride` bytes a row). `coefficients` comes in zeroed and is left zeroed
// for the next block.
inline JpegError DecodeBlockInto(JpegFrame& frame, JpegComponent& c, JpegBitReader& bits, JpegTransform transform,
                                 uint8_t* out, int32_t coefficients[64]) {
    int last = 0;
    JpegError error = DecodeJpegBlock(bits, frame.dcTables[c.dcTable], frame.acTables[c.acTable],
                                      frame.quantTables[c.quantTable], c.predictor, coefficients, last);
    if (error != JpegError::None) return error;
    transform(coefficients, last, out, c.stride);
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

// Where block row `by`, block column `bx` of a component lies in its plane.
inline uint8_t* BlockAt(JpegComponent& c, int bx, int by) {
    const size_t planeRow = size_t(by % c.planeBlockRows) * 8;
    return &c.plane[planeRow * size_t(c.stride) + size_t(bx) * 8];
}

}  // namespace

long JpegCodedBlocks(const JpegFrame& frame, const JpegComponent& c) {
    const long x = CeilDiv(CeilDiv(frame.width * c.h, frame.hMax), 8);
    const long y = CeilDiv(CeilDiv(frame.height * c.v, frame.vMax), 8);
    return x * y;
}

JpegError DecodeJpegScan(JpegFrame& frame, const JpegScan& scan, JpegBitReader& bits, JpegTransform transform,
                         JpegRowSink* sink) {
    for (int index : scan.components) {
        frame.components[size_t(index)].predictor = 0;
        frame.components[size_t(index)].decoded = true;
    }
    const bool single = scan.components.size() == 1;
    JpegComponent& first = frame.components[size_t(scan.components[0])];
    const int blocksX = CeilDiv(CeilDiv(frame.width * first.h, frame.hMax), 8);
    const int unitsX = single ? blocksX : frame.mcusX;
    const long units = single ? JpegCodedBlocks(frame, first) : long(frame.mcusX) * frame.mcusY;
    const int unitsY = int(units / unitsX);
    alignas(32) int32_t coefficients[64] = {};

    long untilRestart = frame.restartInterval;
    for (int uy = 0; uy < unitsY; ++uy) {
        for (int ux = 0; ux < unitsX; ++ux) {
            if (frame.restartInterval && untilRestart-- == 0) {
                // Each interval starts on a fresh byte with new DC predictions.
                if (!bits.Restart()) return JpegError::BadRestart;
                for (int index : scan.components) frame.components[size_t(index)].predictor = 0;
                untilRestart = frame.restartInterval - 1;
            }
            if (single) {
                JpegError error = DecodeBlockInto(frame, first, bits, transform, BlockAt(first, ux, uy), coefficients);
                if (error != JpegError::None) return error;
            } else {
                for (int index : scan.components) {
                    JpegComponent& c = frame.components[size_t(index)];
                    // The unit's top-left block; its blocks follow in rows.
                    uint8_t* corner = BlockAt(c, ux * c.h, uy * c.v);
                    for (int by = 0; by < c.v; ++by)
                        for (int bx = 0; bx < c.h; ++bx) {
                            uint8_t* out = corner + size_t(by) * 8 * size_t(c.stride) + size_t(bx) * 8;
                            JpegError error = DecodeBlockInto(frame, c, bits, transform, out, coefficients);
                            if (error != JpegError::None) return error;
                        }
                }
            }
            if (bits.Overrun()) return JpegError::Truncated;
        }
        if (sink) sink->RowDecoded(uy);
    }
    return JpegError::None;
}
