/*
 * Decodes a TGA file held in memory into a TgaImage by reading it through a ByteReader. DecodeTga
 * checks the 11 header bytes against the two accepted layouts, reads the size block and sizes the
 * pixel buffer. It then hands off to the raw or run-length reader; both turn the file's B, G, R(,
 * A) order into R, G, B(, A). A top-left origin is flipped afterwards. Any refusal clears the
 * pixels and returns the error code with the offset where reading stopped, which TgaMessage turns
 * into the printed lines.
 */
#include "formats/image/TgaReader.h"

#include <algorithm>
#include <cstring>

#include "formats/io/ByteReader.h"
#include "formats/image/ImageData.h"
#include "formats/image/ImageLimits.h"
#include "formats/image/TgaFormat.h"

namespace {

// Every header byte but the type byte must be zero.
constexpr uint8_t kUncompressedPattern[11] = {0, kTgaTypeTrueColour, 0, 0, 0, 0, 0, 0, 0, 0, 0};
constexpr uint8_t kCompressedPattern[11] = {0, kTgaTypeRunLength, 0, 0, 0, 0, 0, 0, 0, 0, 0};
// Where the 11 bytes tested against the patterns start.
constexpr size_t kHeaderAt = 1;

using Result = DecodeResult<TgaError>;

// B, G, R(, A) in the file; R, G, B(, A) in the picture.
void StorePixel(const uint8_t* filePixel, uint8_t* out, uint32_t bytesPerPixel) {
    out[0] = filePixel[2];
    out[1] = filePixel[1];
    out[2] = filePixel[0];
    if (bytesPerPixel == 4) out[3] = filePixel[3];
}

Result ReadUncompressed(ByteReader& in, TgaImage& image) {
    const size_t at = in.Position();
    if (!in.Read(image.pixels.data(), image.imageSize)) return {TgaError::NoImageData, at};
    // Raw pixels are read in place, so only bytes 0 and 2 of each pixel trade places; an alpha
    // byte already sits at 3.
    for (size_t i = 0; i < image.imageSize; i += image.bytesPerPixel)
        std::swap(image.pixels[i], image.pixels[i + 2]);
    return {};
}

// Packets may cross rows; a packet reaching past the last pixel is refused
// before any of it is stored.
Result ReadCompressed(ByteReader& in, TgaImage& image) {
    const uint32_t bpp = image.bytesPerPixel;
    const size_t total = size_t(image.width) * image.height;
    uint8_t* out = image.pixels.data();
    uint8_t filePixel[4];
    for (size_t done = 0; done < total;) {
        const size_t packet = in.Position();
        uint8_t header = in.U8();
        if (in.Failed()) return {TgaError::NoRleHeader, packet};
        const bool run = (header & kTgaRunPacket) != 0;
        // Example: header 0x85 is a run of 6 copies of one pixel; 0x05 is six raw pixels.
        const size_t count = (header & kTgaPacketCount) + 1u;
        // Subtracting instead of adding keeps the test free of overflow, since done never exceeds
        // total.
        if (count > total - done) return {TgaError::TooManyPixels, packet};
        if (!run) {
            for (size_t i = 0; i < count; ++i, out += bpp) {
                const size_t at = in.Position();
                if (!in.Read(filePixel, bpp)) return {TgaError::NoImageData, at};
                StorePixel(filePixel, out, bpp);
            }
        } else {
            // The run's single pixel follows its one-byte header, hence packet + 1.
            if (!in.Read(filePixel, bpp)) return {TgaError::NoRunPixel, packet + 1};
            for (size_t i = 0; i < count; ++i, out += bpp) StorePixel(filePixel, out, bpp);
        }
        done += count;
    }
    return {};
}

void FlipRows(TgaImage& image) {
    const size_t row = size_t(image.width) * image.bytesPerPixel;
    uint8_t* top = image.pixels.data();
    // Height is at least 1 here, so bottom starts on the last row; the pointers meet in the
    // middle, leaving an odd middle row where it is.
    uint8_t* bottom = top + (image.height - 1) * row;
    for (; top < bottom; top += row, bottom -= row) std::swap_ranges(top, top + row, bottom);
}

}  // namespace

Result DecodeTga(const uint8_t* data, size_t size, TgaImage& image) {
    // Starts from a blank image so that nothing from an earlier decode survives.
    image = TgaImage();
    ByteReader in(data, size);
    uint8_t idLength = in.U8();
    if (in.Failed()) return {TgaError::NoComment, 0};
    if (!in.Read(image.header, 11)) return {TgaError::NoHeader, kHeaderAt};
    bool compressed;
    if (std::memcmp(image.header, kUncompressedPattern, 11) == 0)
        compressed = false;
    else if (std::memcmp(image.header, kCompressedPattern, 11) == 0)
        compressed = true;
    else
        return {TgaError::BadType, kHeaderAt};

    if (!in.Read(image.info, 6)) return {TgaError::NoInfo, kTgaInfoAt};
    // Little-endian 16-bit fields: info bytes 00 02 give 512.
    image.width = image.info[1] * 256u + image.info[0];
    image.height = image.info[3] * 256u + image.info[2];
    image.bitsPerPixel = image.info[4];
    image.infoWidth = image.width;
    image.infoHeight = image.height;
    image.infoBitsPerPixel = image.bitsPerPixel;
    if (image.width == 0 || image.height == 0 || (image.bitsPerPixel != 24 && image.bitsPerPixel != 32))
        return {TgaError::BadInfo, kTgaInfoAt};

    image.format = image.bitsPerPixel == 24 ? kGlRgb : kGlRgba;
    image.bytesPerPixel = image.bitsPerPixel / 8;
    size_t bytes;
    // Width x height x bytes per pixel, e.g. 256 x 256 x 4 = 262144; a false return is refused as
    // TooLarge.
    if (!DecodedImageSize(image.width, image.height, image.bytesPerPixel, bytes)) return {TgaError::TooLarge, kTgaInfoAt};
    image.imageSize = static_cast<uint32_t>(bytes);
    // The identification field lies between the 18-byte header and the pixels; skipping past the
    // end fails the reader, and the first pixel read then reports it.
    in.Skip(idLength);
    // Uncompressed pixels must all be there; no need to allocate to find out.
    if (!compressed && !in.Has(bytes)) {
        image.pixels.clear();
        return {TgaError::NoImageData, in.Position()};
    }
    image.pixels.resize(bytes);

    Result result = compressed ? ReadCompressed(in, image) : ReadUncompressed(in, image);
    if (!result.Ok()) {
        image.pixels.clear();
        return result;
    }
    // Flipping after decoding leaves every image bottom row first, whichever way the file stored
    // it.
    if (image.info[5] & kTgaTopLeftOrigin) FlipRows(image);
    return result;
}

std::string TgaMessage(DecodeResult<TgaError> result, const std::string& path) {
    // Built from the same X-macro as TgaError, so each code's value indexes its own text.
    static const DecodeErrorText kTexts[] = {HERON_TGA_ERRORS(HERON_DECODE_ERROR_TEXT)};
    return DecodeMessage(kTexts, result, path);
}
