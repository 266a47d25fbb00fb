#pragma once
#include <cstddef>
#include <cstdint>

#include "formats/io/DecodeResult.h"
#include "formats/image/ImageData.h"
#include "formats/jpeg/JpegColor.h"
#include "formats/jpeg/JpegError.h"
#include "formats/jpeg/JpegIdct.h"

// The engine's baseline JPEG decoder: sequential Huffman-coded 8-bit files,
// grey or YCbCr, sampling factors 1 to 4, restart intervals, one or several
// scans. Pixels come out R, G, B, A (alpha 255), top row first; subsampled
// chroma is repeated over the pixels it covers. Progressive, lossless,
// hierarchical and arithmetic-coded files are refused (the result's value is
// their frame marker).
DecodeResult<JpegError> DecodeJpeg(const uint8_t* data, size_t size, ImageData& image);

// How the decode runs. DecodeJpeg takes the fastest forms of the transform
// and the colour conversion, with each MCU row converted as soon as it is
// decoded; tests ask for the plain ones to hold the fast ones to them. Every
// way gives the very same pixels.
struct JpegDecodeForms {
    JpegTransform transform = nullptr;     // null: JpegFastestTransform()
    const JpegColorForm* color = nullptr;  // null: JpegFastestColor()
    bool rowByRow = true;                  // false: whole planes, converted at the end
};
DecodeResult<JpegError> DecodeJpegWith(const uint8_t* data, size_t size, ImageData& image,
                                       const JpegDecodeForms& forms);
