#pragma once
#include "formats/io/ByteReader.h"
#include "formats/io/DecodeResult.h"
#include "formats/jpeg/JpegError.h"
#include "formats/jpeg/JpegFrame.h"

// Walks the marker segments of a baseline JPEG file (SOI, APPn, COM, DQT,
// DHT, DRI, SOF0) up to the next scan header or the end of the image,
// filling the frame and its tables. 0xFF fill bytes before a marker are
// skipped; RST and TEM markers have no length. Every other frame type is
// refused, with the marker as the result's value.
class JpegMarkerReader {
public:
    explicit JpegMarkerReader(ByteReader& in) : in_(in) {}

    // Reads up to and including the next SOS (scan true) or EOI (scan false).
    DecodeResult<JpegError> Next(JpegFrame& frame, JpegScan& scan, bool& isScan);

private:
    JpegError ReadFrame(ByteReader segment, JpegFrame& frame);
    JpegError ReadHuffmanTables(ByteReader segment, JpegFrame& frame);
    JpegError ReadQuantTables(ByteReader segment, JpegFrame& frame);
    JpegError ReadScan(ByteReader segment, JpegFrame& frame, JpegScan& scan);

    ByteReader& in_;
};
