/*
 * Reads JPEG marker segments from the shared input and hands each length-prefixed segment, as its
 * own sub-reader, to the reader for its marker, which fills the frame or the scan. Next loops
 * until it has read a scan header, EOI or the end of the input, and the caller calls it again
 * after decoding each scan's entropy-coded data. The order of segments matters: ReadScan needs a
 * frame from an earlier SOF0, and it checks the Huffman and quantisation tables that earlier DHT
 * and DQT segments defined.
 */
#include "formats/jpeg/JpegMarkerReader.h"

#include <algorithm>

#include "formats/image/ImageLimits.h"

namespace {

// Second bytes of the markers the reader handles itself; any other marker is either refused by
// IsOtherFrame or skipped as a segment.
enum Marker : uint8_t {
    kSof0 = 0xC0,
    kDht = 0xC4,
    kDac = 0xCC,
    kRst0 = 0xD0,
    kRst7 = 0xD7,
    kSoi = 0xD8,
    kEoi = 0xD9,
    kSos = 0xDA,
    kDqt = 0xDB,
    kDri = 0xDD,
    kTem = 0x01,
};

// SOF1 to SOF15 but for DHT (0xC4) and DAC (0xCC): extended, progressive,
// lossless, hierarchical and arithmetic-coded frames.
bool IsOtherFrame(uint8_t marker) { return marker > kSof0 && marker <= 0xCF && marker != kDht && marker != kDac; }

// Division that rounds up, such as CeilDiv(100, 16) = 7, for a non-negative a and a positive b.
int CeilDiv(int a, int b) { return (a + b - 1) / b; }

}  // namespace

// Returns an empty result both on reaching a scan header and on reaching the end of the image;
// isScan tells the two apart.
DecodeResult<JpegError> JpegMarkerReader::Next(JpegFrame& frame, JpegScan& scan, bool& isScan) {
    isScan = false;
    for (;;) {
        // A file that ends between segments ends its image there.
        if (in_.AtEnd()) return {};
        // Refusals point at the marker whose segment was refused.
        const size_t at = in_.Position();
        // Each segment must start with 0xFF, so stray bytes between segments are refused here with
        // NotJpeg.
        if (in_.U8() != 0xFF) return {JpegError::NotJpeg, at};
        uint8_t marker = 0xFF;
        while (marker == 0xFF && !in_.AtEnd()) marker = in_.U8();
        // A run of 0xFF bytes that reaches the end of the input ends the image, the same as
        // running out between segments.
        if (marker == 0xFF) return {};
        // These markers carry no length; a repeated SOI is passed over rather than refused.
        if (marker == kSoi || marker == kTem || (marker >= kRst0 && marker <= kRst7)) continue;
        if (marker == kEoi) return {};
        // The result carries the refused marker as its value.
        if (IsOtherFrame(marker)) return {JpegError::Unsupported, at, marker};

        // The length counts its own two bytes, so a value below 2 cannot be valid; a length of 67
        // gives a 65-byte segment, and a length of 2 gives an empty one.
        const uint16_t length = in_.U16be();
        if (length < 2) return {JpegError::Truncated, at};
        ByteReader segment = in_.Sub(length - 2u);
        // Checked on the outer reader, so a segment that runs past the end of the input is
        // reported as Truncated at its marker.
        if (in_.Failed()) return {JpegError::Truncated, at};

        JpegError error = JpegError::None;
        switch (marker) {
            case kSof0: error = ReadFrame(segment, frame); break;
            case kDht: error = ReadHuffmanTables(segment, frame); break;
            case kDqt: error = ReadQuantTables(segment, frame); break;
            // Only the first two bytes of the segment are read. DecodeJpegScan turns restart
            // handling off when restartInterval is 0.
            case kDri:
                frame.restartInterval = segment.U16be();
                if (segment.Failed()) error = JpegError::Truncated;
                break;
            case kSos:
                error = ReadScan(segment, frame, scan);
                // isScan is set only for a scan header that passed every check, so a refused SOS
                // never looks like a scan.
                if (error == JpegError::None) isScan = true;
                break;
            // Unknown segments are skipped unread, since their bytes were already taken as the
            // sub-reader.
            default: break;  // APPn, COM, DNL and the like
        }
        if (error != JpegError::None) return {error, at};
        // Stops straight after the scan header, because entropy-coded data follows it rather than
        // another marker.
        if (isScan) return {};
    }
}

// A second SOF0 is refused, so the frame's sizes stay the ones its planes were built for.
JpegError JpegMarkerReader::ReadFrame(ByteReader segment, JpegFrame& frame) {
    if (frame.present) return JpegError::BadFrame;
    const int precision = segment.U8();
    frame.height = segment.U16be();
    frame.width = segment.U16be();
    const int count = segment.U8();
    // After the six bytes read, three bytes remain for each component. For example, three
    // components need 9 more bytes, which makes a segment of 15 bytes and a length field of 17.
    if (segment.Failed() || precision != 8 || (count != 1 && count != 3) ||
        segment.Size() - 6 != size_t(3 * count))
        return JpegError::BadFrame;
    if (frame.width == 0 || frame.height == 0) return JpegError::BadFrame;
    size_t bytes;
    // Refuses pictures whose decoded RGBA buffer, at 4 bytes a pixel, goes past the image limits.
    if (!DecodedImageSize(uint32_t(frame.width), uint32_t(frame.height), 4, bytes)) return JpegError::TooLarge;

    frame.components.resize(size_t(count));
    for (auto& c : frame.components) {
        c.id = segment.U8();
        const int factors = segment.U8();
        // The high nibble holds the horizontal factor and the low nibble the vertical one, so 0x21
        // gives h 2 and v 1.
        c.h = factors >> 4;
        c.v = factors & 15;
        c.quantTable = segment.U8();
        if (c.h < 1 || c.h > 4 || c.v < 1 || c.v > 4 || c.quantTable > 3) return JpegError::BadFrame;
        frame.hMax = std::max(frame.hMax, c.h);
        frame.vMax = std::max(frame.vMax, c.v);
    }
    for (size_t i = 0; i < frame.components.size(); ++i) {
        const JpegComponent& c = frame.components[i];
        // Chroma is upsampled by whole factors only.
        if (frame.hMax % c.h != 0 || frame.vMax % c.v != 0) return JpegError::BadFrame;
        // Ids must be unique, so that ReadScan's search by id finds the one component meant.
        for (size_t j = 0; j < i; ++j)
            if (frame.components[j].id == c.id) return JpegError::BadFrame;
    }
    // For a width of 100 and an hMax of 2, each MCU spans 16 columns, which gives 7 MCUs across.
    frame.mcusX = CeilDiv(frame.width, 8 * frame.hMax);
    frame.mcusY = CeilDiv(frame.height, 8 * frame.vMax);
    // Row stride of each plane in bytes: with 7 MCUs across, it is 112 for an h of 2 and 56 for an
    // h of 1.
    for (auto& c : frame.components) c.stride = frame.mcusX * c.h * 8;
    // Set only after every check has passed, so a refused SOF leaves later scans refused with
    // NoFrame.
    frame.present = true;
    return JpegError::None;
}

JpegError JpegMarkerReader::ReadHuffmanTables(ByteReader segment, JpegFrame& frame) {
    // One DHT segment may hold several tables back to back.
    while (!segment.AtEnd()) {
        const int classAndNumber = segment.U8();
        // Class 0 selects the DC tables and class 1 the AC tables.
        const int tableClass = classAndNumber >> 4, number = classAndNumber & 15;
        uint8_t counts[16];
        segment.Read(counts, sizeof counts);
        int total = 0;
        for (uint8_t count : counts) total += count;
        // The symbol count is capped at 256 because symbols holds 256 entries.
        if (tableClass > 1 || number > 3 || total > 256) return JpegError::BadTable;
        uint8_t symbols[256];
        segment.Read(symbols, size_t(total));
        // One check covers the count read, the symbol read and the class byte.
        if (segment.Failed()) return JpegError::BadTable;
        JpegHuffmanTable& table = tableClass ? frame.acTables[number] : frame.dcTables[number];
        // A later table with the same class and number replaces the earlier one.
        if (!table.Build(counts, symbols)) return JpegError::BadTable;
    }
    return JpegError::None;
}

JpegError JpegMarkerReader::ReadQuantTables(ByteReader segment, JpegFrame& frame) {
    while (!segment.AtEnd()) {
        const int precisionAndNumber = segment.U8();
        const int number = precisionAndNumber & 15;
        if (number > 3) return JpegError::BadTable;
        // A non-zero high nibble means 16-bit entries; otherwise each entry is one byte.
        const bool twoBytes = (precisionAndNumber >> 4) != 0;
        for (uint16_t& entry : frame.quantTables[number]) entry = twoBytes ? segment.U16be() : segment.U8();
        if (segment.Failed()) return JpegError::BadTable;
        // ReadScan refuses any component whose quantisation table has not been marked here.
        frame.quantDefined[number] = true;
    }
    return JpegError::None;
}

JpegError JpegMarkerReader::ReadScan(ByteReader segment, JpegFrame& frame, JpegScan& scan) {
    // Table checks and component lookups need the frame, so a scan before SOF0 is refused.
    if (!frame.present) return JpegError::NoFrame;
    scan.components.clear();
    const size_t count = segment.U8();
    if (count < 1 || count > frame.components.size()) return JpegError::BadScan;
    for (size_t i = 0; i < count; ++i) {
        const int id = segment.U8();
        const int tables = segment.U8();
        auto found = std::find_if(frame.components.begin(), frame.components.end(),
                                  [id](const JpegComponent& c) { return c.id == id; });
        if (found == frame.components.end()) return JpegError::BadScan;
        // The scan keeps component indices into frame.components rather than their ids.
        const int index = int(found - frame.components.begin());
        // Naming the same component twice in one scan is refused.
        if (std::find(scan.components.begin(), scan.components.end(), index) != scan.components.end())
            return JpegError::BadScan;
        // The table choices are stored on the frame's component, where DecodeJpegScan reads them.
        found->dcTable = tables >> 4;
        found->acTable = tables & 15;
        // A table must already be defined when its scan header is read, not merely later in the
        // file.
        if (found->dcTable > 3 || found->acTable > 3 || !frame.dcTables[found->dcTable].Defined() ||
            !frame.acTables[found->acTable].Defined() || !frame.quantDefined[found->quantTable])
            return JpegError::BadScan;
        scan.components.push_back(index);
    }
    segment.Skip(3);  // spectral selection and successive approximation: fixed in baseline files
    return segment.Failed() ? JpegError::BadScan : JpegError::None;
}
