/*
 * Grabs the frame just drawn from the OpenGL back buffer as tightly packed RGB rows, turns them
 * top row first, and hands them to PngWriter, reporting the outcome on the console.
 */
#include "platform/Screenshot.h"

#include <algorithm>

#include <GL/glew.h>

#include "formats/io/Console.h"
#include "formats/io/PngWriter.h"

std::vector<uint8_t> Screenshot::ReadBackBuffer(uint32_t width, uint32_t height) {
    const size_t stride = static_cast<size_t>(width) * 3;
    std::vector<uint8_t> bottomUp(stride * height);
    glReadBuffer(GL_BACK);
    // Rows come back unpadded at width * 3 bytes to match stride: a width of 10 gives 30 bytes,
    // which the default alignment of 4 would pad to 32.
    glPixelStorei(GL_PACK_ALIGNMENT, 1);
    glReadPixels(0, 0, static_cast<GLsizei>(width), static_cast<GLsizei>(height), GL_RGB,
                 GL_UNSIGNED_BYTE, bottomUp.data());
    std::vector<uint8_t> topDown(bottomUp.size());
    // OpenGL returns the bottom row first, so output row y takes input row height - 1 - y; with a
    // height of 4, row 0 comes from row 3.
    for (uint32_t y = 0; y < height; ++y)
        std::copy_n(bottomUp.begin() + static_cast<long>((height - 1 - y) * stride), stride,
                    topDown.begin() + static_cast<long>(y * stride));
    return topDown;
}

bool Screenshot::SaveBackBuffer(const std::string& path, uint32_t width, uint32_t height) {
    std::vector<uint8_t> pixels = ReadBackBuffer(width, height);
    if (!PngWriter::Write(path, width, height, 3, pixels.data())) {
        Console::Print(ConsoleLevel::Error, ConsoleStream::Out, "Unable to write screenshot: %s\n", path.c_str());
        return false;
    }
    Console::Info("Screenshot written: %s\n", path.c_str());
    return true;
}
