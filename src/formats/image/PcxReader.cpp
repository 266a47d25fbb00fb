/*
 * Decodes a version-10 PCX file into bottom-row-first R, G, B pixels. After the kind, window, line
 * length and, for 8-bit indexed files, the trailing 769-byte palette are checked, one RunDecoder
 * expands the data line by line into a buffer holding all planes of a line, and each line becomes
 * pixels through the header palette, the end palette or the three colour planes. Each refusal
 * carries the file offset it concerns.
 */
#include "formats/image/PcxReader.h"

#include <vector>

#include "formats/io/ByteReader.h"
#include "formats/image/ImageLimits.h"
#include "formats/image/PcxFormat.h"

namespace {

using Result = DecodeResult<PcxError>;

// The run-length state shared by every line and plane of the picture.
class RunDecoder {
public:
    explicit RunDecoder(ByteReader in) : in_(in) {}

    // Where the next run starts in the data.
    size_t Position() const { return in_.Position(); }

    // Fills `out` with n decoded bytes; false when the data ends first.
    bool Decode(uint8_t* out, size_t n) {
        for (size_t i = 0; i < n; ++i) {
            // A run of length 0 (0xC0) carries nothing: read on.
            while (runLeft_ == 0) {
                // Example: 0xC3 0x55 gives three bytes of 0x55; 0x41 is one literal byte; 0xC0
                // sets a count of 0, so the loop reads on.
                uint8_t byte = in_.U8();
                if ((byte & kPcxRunFlag) == kPcxRunFlag) {
                    runLeft_ = byte - kPcxRunFlag;
                    value_ = in_.U8();
                } else {
                    runLeft_ = 1;
                    value_ = byte;
                }
                // Checked after a run's bytes are read, so a run whose value byte is missing is
                // refused too.
                if (in_.Failed()) return false;
            }
            // runLeft_ and value_ persist between calls, so a run unfinished at one line's end
            // continues into the next.
            --runLeft_;
            out[i] = value_;
        }
        return true;
    }

private:
    ByteReader in_;
    unsigned runLeft_ = 0;
    uint8_t value_ = 0;
};

// Palettes are packed R, G, B triples: 16 in the header, 256 at the end, enough for the largest
// index each kind yields.
void PutColour(uint8_t* pixel, const uint8_t* palette, unsigned index) {
    pixel[0] = palette[index * 3];
    pixel[1] = palette[index * 3 + 1];
    pixel[2] = palette[index * 3 + 2];
}

}  // namespace

Result DecodePcx(const uint8_t* data, size_t size, ImageData& image) {
    image = ImageData();
    ByteReader in(data, size);
    ByteReader header = in.Sub(kPcxHeaderSize);
    if (in.Failed()) return {PcxError::HeaderCut, 0};
    uint8_t version = header.U8();
    if (version != 10) return {PcxError::BadVersion, 0, version};
    header.Seek(kPcxBitsOffset);
    const unsigned bits = header.U8();
    const unsigned xMin = header.U16le(), yMin = header.U16le(), xMax = header.U16le(), yMax = header.U16le();
    uint8_t headerPalette[48];
    header.Seek(kPcxPaletteOffset);
    header.Read(headerPalette, sizeof headerPalette);
    header.Seek(kPcxPlanesOffset);
    const unsigned planes = header.U8();
    const size_t bytesPerLine = header.U16le();

    const bool mono = bits == 1 && planes == 1, planar16 = bits == 1 && planes == 4;
    const bool indexed = bits == 8 && planes == 1, trueColour = bits == 8 && planes == 3;
    // The value printed is bits times planes, so 1 bit in 4 planes reports 4.
    if (!mono && !planar16 && !indexed && !trueColour) return {PcxError::UnknownBitcount, kPcxBitsOffset, bits * planes};
    if (xMax < xMin || yMax < yMin) return {PcxError::BadWindow, kPcxWindowOffset};
    // The window is inclusive: x from 0 to 319 gives a width of 320.
    const uint32_t width = xMax - xMin + 1, height = yMax - yMin + 1;
    size_t bytes;
    if (!DecodedImageSize(width, height, 3, bytes)) return {PcxError::TooLarge, kPcxWindowOffset};
    // A line must hold the picture's width; the rest of a longer one is padding.
    const size_t neededPerLine = (mono || planar16) ? (width + 7) / 8 : width;
    if (bytesPerLine < neededPerLine) return {PcxError::ShortLines, kPcxBytesPerLineOffset};

    size_t dataEnd = size;
    uint8_t endPalette[768];
    if (indexed) {
        if (size < kPcxHeaderSize + kPcxEndPaletteSize) return {PcxError::NoEndPalette, kPcxHeaderSize};
        dataEnd = size - kPcxEndPaletteSize;
        ByteReader tail(data + dataEnd, kPcxEndPaletteSize);
        uint8_t marker = tail.U8();
        if (marker != kPcxEndPaletteMarker) return {PcxError::BadColormap, dataEnd, marker};
        tail.Read(endPalette, sizeof endPalette);
    }

    // Two bytes give at most 63 decoded ones: refuse data far too short for
    // the picture before allocating it.
    const size_t dataSize = dataEnd - kPcxHeaderSize;
    // Example: 320-byte lines, one plane and 200 lines need at least 64000 / 63 * 2 = 2030 bytes.
    if (dataSize < bytesPerLine * planes * height / kPcxMaxRun * 2) return {PcxError::DataCut, kPcxHeaderSize};
    RunDecoder runs(ByteReader(data + kPcxHeaderSize, dataSize));
    std::vector<uint8_t> line(bytesPerLine * planes);
    image.pixels.resize(bytes);
    const size_t stride = size_t(width) * 3;
    for (uint32_t y = 0; y < height; ++y) {
        if (!runs.Decode(line.data(), line.size())) {
            // Partly written rows are dropped so a refusal leaves no pixels.
            image.pixels.clear();
            return {PcxError::DataCut, kPcxHeaderSize + runs.Position()};
        }
        // The file's top line becomes the last stored row.
        uint8_t* row = &image.pixels[(height - 1 - y) * stride];
        for (uint32_t x = 0; x < width; ++x) {
            uint8_t* pixel = row + x * 3;
            const unsigned bit = 7 - (x & 7);
            if (mono) {
                PutColour(pixel, headerPalette, (line[x / 8] >> bit) & 1);
            } else if (planar16) {
                unsigned index = 0;
                // Planes follow each other in the line, bytesPerLine bytes each; plane p gives bit
                // p of the index, and pixel x is bit 7 - x % 8 of byte x / 8, so x = 10 reads bit
                // 5 of byte 1.
                for (unsigned p = 0; p < 4; ++p) index |= ((line[p * bytesPerLine + x / 8] >> bit) & 1u) << p;
                PutColour(pixel, headerPalette, index);
            } else if (indexed) {
                PutColour(pixel, endPalette, line[x]);
            } else {
                // The line holds the red, green and blue planes in that order.
                pixel[0] = line[x];
                pixel[1] = line[bytesPerLine + x];
                pixel[2] = line[2 * bytesPerLine + x];
            }
        }
    }
    image.width = int32_t(width);
    image.height = int32_t(height);
    image.format = kGlRgb;
    image.components = 3;
    image.bottomRowFirst = true;
    return {};
}

std::string PcxMessage(DecodeResult<PcxError> result, const std::string& path) {
    static const DecodeErrorText kTexts[] = {HERON_PCX_ERRORS(HERON_DECODE_ERROR_TEXT)};
    return DecodeMessage(kTexts, result, path);
}
