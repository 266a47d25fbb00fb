/*
 * Checks the picture, then builds the TGA bytes: an 18-byte header, then every row from the bottom
 * up. Each row is either written as plain pixels or split by EncodeRow into run and raw packets.
 * Write calls Encode and writes the file only when Encode returned bytes.
 */
#include "writers/TgaWriter.h"

#include <cstring>

#include "formats/io/ByteWriter.h"
#include "formats/image/TgaFormat.h"
#include "formats/io/FileData.h"

namespace {

constexpr uint8_t kAlphaBits = 8;

// The file stores each pixel as B, G, R, A, so R and B are swapped from the RgbaImage order.
void WritePixel(ByteWriter& out, const uint8_t* p) {
    out.U8(p[2]);
    out.U8(p[1]);
    out.U8(p[0]);
    out.U8(p[3]);
}

bool Same(const uint8_t* a, const uint8_t* b) { return std::memcmp(a, b, 4) == 0; }

// Repeated pixels become run packets; everything between runs goes into raw
// packets of up to 128 pixels.
void EncodeRow(ByteWriter& out, const RgbaImage& image, uint32_t y) {
    uint32_t x = 0;
    while (x < image.width) {
        uint32_t run = 1;
        while (x + run < image.width && run < kTgaMaxPacket && Same(image.At(x + run, y), image.At(x, y))) ++run;
        if (run > 1) {
            // The header holds the count minus one, so a run of 5 is stored as kTgaRunPacket | 4.
            out.U8(static_cast<uint8_t>(kTgaRunPacket | (run - 1)));
            WritePixel(out, image.At(x, y));
            x += run;
            continue;
        }
        uint32_t raw = 1;
        // The raw packet stops before a pixel that equals the next one, so that pair can start a
        // run. For A B C C, A and B go in a raw packet with header 1, then the two Cs form a run.
        while (x + raw < image.width && raw < kTgaMaxPacket &&
               !(x + raw + 1 < image.width && Same(image.At(x + raw, y), image.At(x + raw + 1, y))))
            ++raw;
        out.U8(static_cast<uint8_t>(raw - 1));
        for (uint32_t i = 0; i < raw; ++i) WritePixel(out, image.At(x + i, y));
        x += raw;
    }
}

} // namespace

std::vector<uint8_t> TgaWriter::Encode(const RgbaImage& image, bool runLength) {
    if (image.width == 0 || image.height == 0 || image.width > kMaxSide || image.height > kMaxSide ||
        image.pixels.size() != static_cast<size_t>(image.width) * image.height * 4)
        return {};
    ByteWriter out;
    out.U8(0); // no identification field
    out.U8(0); // no colour map
    out.U8(runLength ? kTgaTypeRunLength : kTgaTypeTrueColour);
    out.Zeros(5); // colour map specification
    out.U16(0);   // x origin
    out.U16(0);   // y origin
    out.U16(static_cast<uint16_t>(image.width));
    out.U16(static_cast<uint16_t>(image.height));
    out.U8(32);
    out.U8(kAlphaBits); // origin at the lower left: bottom row first
    for (uint32_t row = 0; row < image.height; ++row) {
        // RgbaImage rows start at the top, so the first row written is y = height - 1.
        const uint32_t y = image.height - 1 - row;
        if (runLength) {
            EncodeRow(out, image, y);
        } else {
            for (uint32_t x = 0; x < image.width; ++x) WritePixel(out, image.At(x, y));
        }
    }
    return out.Take();
}

bool TgaWriter::Write(const std::string& path, const RgbaImage& image, bool runLength) {
    const std::vector<uint8_t> bytes = Encode(image, runLength);
    return !bytes.empty() && WriteFileData(path, bytes);
}
