#include "formats/jpeg/JpegDecoder.h"

#include <algorithm>
#include <optional>
#include <vector>

#include "formats/io/ByteReader.h"
#include "formats/jpeg/JpegBitReader.h"
#include "formats/jpeg/JpegMarkerReader.h"
#include "formats/jpeg/JpegRowConverter.h"
#include "formats/jpeg/JpegScanDecoder.h"
#include "formats/image/PixelBuffer.h"

namespace {

// Allocates the planes once the first scan starts, after checking that the
// rest of the file can hold the picture at all (every block takes at least
// two bits), so a header alone cannot claim hundreds of megabytes. With
// `oneRow` each plane holds one row of the scan's units, else the whole
// component.
bool AllocatePlanes(JpegFrame& frame, const JpegScan& scan, size_t bytesLeft, bool oneRow) {
    long blocks = 0;
    for (const auto& c : frame.components) blocks += JpegCodedBlocks(frame, c);
    if (bytesLeft < size_t(blocks) / 4) return false;
    for (auto& c : frame.components) {
        c.planeBlockRows = !oneRow ? frame.mcusY * c.v : scan.components.size() == 1 ? 1 : c.v;
        c.plane.reset(new uint8_t[size_t(c.stride) * size_t(c.planeBlockRows) * 8]);
    }
    return true;
}

// Converts each row of units to R, G, B, A rows as soon as the scan has
// decoded it, while its samples are still in the cache. The pixels grow by
// those rows just before they are written, so their zeroing is in the cache
// too.
class StreamedRows final : public JpegRowSink {
public:
    StreamedRows(const JpegFrame& frame, const JpegScan& scan, const JpegColorForm& color,
                 std::vector<uint8_t>& pixels)
        : frame_(frame), converter_(frame, color), pixels_(pixels),
          rowsPerUnit_(scan.components.size() == 1 ? 8 : 8 * frame.vMax) {}

    void RowDecoded(int unitRow) override {
        const int first = unitRow * rowsPerUnit_;
        const int last = std::min(first + rowsPerUnit_, frame_.height);
        pixels_.resize(size_t(last) * size_t(frame_.width) * 4);
        converter_.Convert(first, last, pixels_.data());
    }

private:
    const JpegFrame& frame_;
    JpegRowConverter converter_;
    std::vector<uint8_t>& pixels_;
    int rowsPerUnit_;
};

// Decodes the file into `pixels` with the transform and colour forms given.
// With `streamed`, a first scan that holds every component is converted row
// by row as it is decoded; when a further scan follows, which may overwrite
// what was converted, *replay is set and the caller decodes again without
// streaming. Otherwise the scans fill whole planes, converted at the end.
DecodeResult<JpegError> Decode(const uint8_t* data, size_t size, JpegTransform transform,
                               const JpegColorForm& color, bool streamed, JpegFrame& frame,
                               std::vector<uint8_t>& pixels, bool* replay) {
    ByteReader in(data, size);
    JpegMarkerReader markers(in);
    JpegScan scan;
    bool scanned = false;
    for (;;) {
        bool isScan = false;
        DecodeResult<JpegError> result = markers.Next(frame, scan, isScan);
        if (!result.Ok()) return result;
        if (!isScan) break;
        if (scanned && streamed) {
            *replay = true;
            return {};
        }
        if (!scanned) {
            streamed = streamed && scan.components.size() == frame.components.size();
            if (!AllocatePlanes(frame, scan, in.Remaining(), streamed)) return {JpegError::Truncated, in.Position()};
            if (streamed) ReservePixels(pixels, size_t(frame.width) * size_t(frame.height) * 4);
        }
        JpegBitReader bits(data, size, in.Position());
        std::optional<StreamedRows> rows;
        if (streamed) rows.emplace(frame, scan, color, pixels);
        JpegError error = DecodeJpegScan(frame, scan, bits, transform, rows ? &*rows : nullptr);
        if (error != JpegError::None) return {error, bits.Position()};
        scanned = true;
        in.Seek(bits.EndOfData());
    }
    if (!scanned) return {JpegError::NoFrame, in.Position()};
    for (const auto& c : frame.components)
        if (!c.decoded) return {JpegError::MissingComponent, in.Position()};
    if (!streamed) {
        ReservePixels(pixels, size_t(frame.width) * size_t(frame.height) * 4);
        pixels.resize(size_t(frame.width) * size_t(frame.height) * 4);
        JpegRowConverter(frame, color).Convert(0, frame.height, pixels.data());
    }
    return {};
}

}  // namespace

DecodeResult<JpegError> DecodeJpeg(const uint8_t* data, size_t size, ImageData& image) {
    return DecodeJpegWith(data, size, image, JpegDecodeForms());
}

DecodeResult<JpegError> DecodeJpegWith(const uint8_t* data, size_t size, ImageData& image,
                                       const JpegDecodeForms& forms) {
    image = ImageData();
    const JpegTransform transform = forms.transform ? forms.transform : JpegFastestTransform();
    const JpegColorForm& color = forms.color ? *forms.color : JpegFastestColor();
    JpegFrame frame;
    std::vector<uint8_t> pixels;
    bool replay = false;
    DecodeResult<JpegError> result = Decode(data, size, transform, color, forms.rowByRow, frame, pixels, &replay);
    if (replay) {
        frame = JpegFrame();
        pixels.clear();
        result = Decode(data, size, transform, color, false, frame, pixels, &replay);
    }
    if (!result.Ok()) return result;
    image.pixels = std::move(pixels);
    image.width = frame.width;
    image.height = frame.height;
    image.format = kGlRgba;
    image.components = 4;
    image.bottomRowFirst = false;
    return {};
}
