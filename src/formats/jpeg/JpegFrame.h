#pragma once
#include <cstdint>
#include <memory>
#include <vector>

#include "formats/jpeg/JpegHuffmanTable.h"

// One component of the frame and the plane its blocks decode into. The
// plane is as wide as whole MCUs, so edge blocks never need clipping.
struct JpegComponent {
    int id = 0;
    int h = 1, v = 1;          // sampling factors, 1 to 4
    int quantTable = 0;
    int dcTable = 0, acTable = 0;
    int32_t predictor = 0;
    bool decoded = false;      // appeared in a scan
    int stride = 0;            // plane width in samples
    // Rows of blocks the plane holds: all of the component's, or one row of
    // units when rows are converted as they are decoded. Block row `by` is
    // plane row by % planeBlockRows.
    int planeBlockRows = 0;
    // Allocated when the first scan starts and not cleared: the scans write
    // every sample the colour conversion reads before it runs.
    std::unique_ptr<uint8_t[]> plane;
};

// What the marker segments have set up: the frame, its tables and the
// restart interval, as they stand when a scan starts.
struct JpegFrame {
    bool present = false;      // SOF0 seen
    int width = 0, height = 0;
    int hMax = 1, vMax = 1;
    int mcusX = 0, mcusY = 0;  // MCUs of an interleaved scan
    int restartInterval = 0;
    std::vector<JpegComponent> components;
    JpegHuffmanTable dcTables[4];
    JpegHuffmanTable acTables[4];
    uint16_t quantTables[4][64] = {};  // zig-zag order
    bool quantDefined[4] = {};
};

// The components of one scan, as indices into JpegFrame::components, in the
// order the scan header lists them.
struct JpegScan {
    std::vector<int> components;
};
