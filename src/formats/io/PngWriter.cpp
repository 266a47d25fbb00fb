/*
 * Writes an image to a PNG file with libpng, one row at a time from a packed buffer whose top row
 * comes first.
 */
#include "formats/io/PngWriter.h"

#include <csetjmp>
#include <cstdio>

#include <png.h>

bool PngWriter::Write(const std::string& path, uint32_t width, uint32_t height, int channels,
                      const uint8_t* pixels) {
    if (channels != 3 && channels != 4) return false;
    FILE* file = std::fopen(path.c_str(), "wb");
    if (!file) return false;
    png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
    png_infop info = png ? png_create_info_struct(png) : nullptr;
    // libpng reports errors by longjmp back to this setjmp, so the branch also runs after a
    // failure inside any later libpng call and cleans up there.
    if (!info || setjmp(png_jmpbuf(png))) {
        png_destroy_write_struct(&png, &info);
        std::fclose(file);
        return false;
    }
    png_init_io(png, file);
    png_set_IHDR(png, info, width, height, 8, channels == 4 ? PNG_COLOR_TYPE_RGBA : PNG_COLOR_TYPE_RGB,
                 PNG_INTERLACE_NONE, PNG_COMPRESSION_TYPE_DEFAULT, PNG_FILTER_TYPE_DEFAULT);
    png_write_info(png, info);
    // Rows have no padding: a 100-pixel RGBA row is 400 bytes.
    const size_t stride = static_cast<size_t>(width) * static_cast<size_t>(channels);
    for (uint32_t y = 0; y < height; ++y)
        png_write_row(png, const_cast<png_bytep>(pixels + y * stride));
    png_write_end(png, nullptr);
    png_destroy_write_struct(&png, &info);
    return std::fclose(file) == 0;
}
