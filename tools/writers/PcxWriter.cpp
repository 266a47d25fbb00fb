#include "writers/PcxWriter.h"

#include "formats/io/ByteWriter.h"
#include "formats/image/PcxFormat.h"
#include "formats/io/FileData.h"

namespace {

bool ValidSize(uint32_t width, uint32_t height) {
    return width > 0 && height > 0 && width <= PcxWriter::kMaxSide && height <= PcxWriter::kMaxSide;
}

// Lines are padded to an even byte count, as PCX readers expect.
uint16_t BytesPerLine(uint32_t width) { return static_cast<uint16_t>((width + 1) & ~1u); }

void WriteHeader(ByteWriter& out, uint32_t width, uint32_t height, uint8_t planes) {
    out.U8(10); // manufacturer
    out.U8(5);  // version 3.0 with a 256-colour palette
    out.U8(1);  // run-length encoding
    out.U8(8);  // bits per pixel per plane
    out.U16(0);
    out.U16(0);
    out.U16(static_cast<uint16_t>(width - 1));
    out.U16(static_cast<uint16_t>(height - 1));
    out.U16(72);
    out.U16(72);
    out.Zeros(48); // 16-colour palette, unused at 8 bits
    out.U8(0);
    out.U8(planes);
    out.U16(BytesPerLine(width));
    out.U16(1); // colour palette
    out.U16(0);
    out.U16(0);
    out.Zeros(kPcxHeaderSize - out.Size());
}

// Encodes one plane line; runs never cross lines, and a single byte with both
// top bits set must be written as a run or it would read as a run header.
void EncodeLine(ByteWriter& out, const std::vector<uint8_t>& line) {
    size_t i = 0;
    while (i < line.size()) {
        size_t run = 1;
        while (i + run < line.size() && run < kPcxMaxRun && line[i + run] == line[i]) ++run;
        if (run > 1 || (line[i] & kPcxRunFlag) == kPcxRunFlag) out.U8(static_cast<uint8_t>(kPcxRunFlag | run));
        out.U8(line[i]);
        i += run;
    }
}

} // namespace

std::vector<uint8_t> PcxWriter::EncodeIndexed(const IndexedImage& image) {
    if (!ValidSize(image.width, image.height) ||
        image.indices.size() != static_cast<size_t>(image.width) * image.height)
        return {};
    ByteWriter out;
    WriteHeader(out, image.width, image.height, 1);
    std::vector<uint8_t> line(BytesPerLine(image.width), 0);
    for (uint32_t y = 0; y < image.height; ++y) {
        for (uint32_t x = 0; x < image.width; ++x) line[x] = image.indices[static_cast<size_t>(y) * image.width + x];
        EncodeLine(out, line);
    }
    out.U8(kPcxEndPaletteMarker);
    out.Bytes(image.palette.data(), image.palette.size());
    return out.Take();
}

std::vector<uint8_t> PcxWriter::EncodeRgb(const RgbaImage& image) {
    if (!ValidSize(image.width, image.height) ||
        image.pixels.size() != static_cast<size_t>(image.width) * image.height * 4)
        return {};
    ByteWriter out;
    WriteHeader(out, image.width, image.height, 3);
    std::vector<uint8_t> line(BytesPerLine(image.width), 0);
    for (uint32_t y = 0; y < image.height; ++y) {
        for (int plane = 0; plane < 3; ++plane) {
            for (uint32_t x = 0; x < image.width; ++x) line[x] = image.At(x, y)[plane];
            EncodeLine(out, line);
        }
    }
    return out.Take();
}

bool PcxWriter::WriteIndexed(const std::string& path, const IndexedImage& image) {
    const std::vector<uint8_t> bytes = EncodeIndexed(image);
    return !bytes.empty() && WriteFileData(path, bytes);
}

bool PcxWriter::WriteRgb(const std::string& path, const RgbaImage& image) {
    const std::vector<uint8_t> bytes = EncodeRgb(image);
    return !bytes.empty() && WriteFileData(path, bytes);
}
