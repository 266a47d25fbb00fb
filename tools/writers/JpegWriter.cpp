/*
 * Encodes an RgbaImage to JPEG in memory with libjpeg. Alpha is stripped into a packed RGB copy,
 * and the library compresses it into a buffer it allocates. The bytes are copied out before that
 * buffer is freed.
 */
#include "writers/JpegWriter.h"

#include <csetjmp>
#include <cstdio>
#include <cstdlib>

#include <jpeglib.h>

#include "formats/io/ByteWriter.h"
#include "formats/io/FileData.h"

namespace {

struct ErrorManager {
    jpeg_error_mgr base;
    std::jmp_buf jump;
};

// libjpeg's default error exit ends the process; this handler jumps back into Encode instead.
[[noreturn]] void OnError(j_common_ptr info) {
    std::longjmp(reinterpret_cast<ErrorManager*>(info->err)->jump, 1);
}

} // namespace

std::vector<uint8_t> JpegWriter::Encode(const RgbaImage& image, int quality) {
    if (image.width == 0 || image.height == 0 || image.width > kMaxSide || image.height > kMaxSide ||
        image.pixels.size() != static_cast<size_t>(image.width) * image.height * 4)
        return {};
    std::vector<uint8_t> rgb(static_cast<size_t>(image.width) * image.height * 3);
    for (size_t i = 0, n = static_cast<size_t>(image.width) * image.height; i < n; ++i) {
        // Only the first three channels of each pixel are copied.
        for (int c = 0; c < 3; ++c) rgb[i * 3 + c] = image.pixels[i * 4 + c];
    }

    jpeg_compress_struct info{};
    ErrorManager errors{};
    info.err = jpeg_std_error(&errors.base);
    errors.base.error_exit = OnError;
    unsigned char* buffer = nullptr;
    unsigned long size = 0;
    std::vector<uint8_t> out;
    // A libjpeg error returns here with setjmp giving non-zero. The compressor is destroyed, its
    // output buffer freed, and an empty result returned.
    if (setjmp(errors.jump)) {
        jpeg_destroy_compress(&info);
        std::free(buffer);
        return {};
    }
    jpeg_create_compress(&info);
    // jpeg_mem_dest allocates and grows the buffer itself, so it is released with free on both
    // exits.
    jpeg_mem_dest(&info, &buffer, &size);
    info.image_width = image.width;
    info.image_height = image.height;
    info.input_components = 3;
    info.in_color_space = JCS_RGB;
    // The defaults depend on in_color_space, so the colour space is set first. The quality call
    // then replaces the quantisation tables, limited to baseline values.
    jpeg_set_defaults(&info);
    jpeg_set_quality(&info, quality, TRUE);
    jpeg_start_compress(&info, TRUE);
    while (info.next_scanline < info.image_height) {
        // Rows are handed over one scanline at a time from the packed RGB copy.
        JSAMPROW row = &rgb[static_cast<size_t>(info.next_scanline) * image.width * 3];
        jpeg_write_scanlines(&info, &row, 1);
    }
    jpeg_finish_compress(&info);
    out.assign(buffer, buffer + size);
    jpeg_destroy_compress(&info);
    std::free(buffer);
    return out;
}

bool JpegWriter::Write(const std::string& path, const RgbaImage& image, int quality) {
    const std::vector<uint8_t> bytes = Encode(image, quality);
    return !bytes.empty() && WriteFileData(path, bytes);
}
