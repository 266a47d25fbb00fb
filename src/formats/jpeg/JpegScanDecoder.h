#pragma once
#include <cstddef>

#include "formats/jpeg/JpegError.h"
#include "formats/jpeg/JpegFrame.h"
#include "formats/jpeg/JpegIdct.h"

class JpegBitReader;

// Told of each row of units of a scan as soon as it is decoded (the MCU rows
// of an interleaved scan, the block rows of a scan of one component).
class JpegRowSink {
public:
    virtual void RowDecoded(int unitRow) = 0;

protected:
    ~JpegRowSink() = default;
};

// Decodes one scan's entropy-coded data into the planes of its components.
// A scan of one component is not interleaved: its blocks come one per unit
// in raster order over the component's own size. A scan of several
// components holds each one's h x v blocks per MCU, in the scan's order.
// Block row `by` of a component goes to row by % planeBlockRows of its
// plane, so a plane may hold the whole component or one row of units.
// `transform` is the form of the inverse transform to run.
JpegError DecodeJpegScan(JpegFrame& frame, const JpegScan& scan, JpegBitReader& bits, JpegTransform transform,
                         JpegRowSink* sink);

// Blocks a component codes in a scan of its own; an interleaved scan codes
// at least as many.
long JpegCodedBlocks(const JpegFrame& frame, const JpegComponent& c);
