#pragma once
#include <cstddef>
#include <cstdint>

// The layout of a BMP file, shared by the reader, the data tools' writer and
// the tests: a 14-byte file header ("BM", file size, two reserved words, the
// pixels' offset at byte 10), then an info header whose size tells an OS/2
// file (12) from a Windows one (40, or more for the V4 and V5 headers that
// extend the same first 40 bytes).
constexpr size_t kBmpFileHeaderSize = 14;
constexpr size_t kBmpPixelOffsetAt = 10;
constexpr uint32_t kBmpOs2HeaderSize = 12;
constexpr uint32_t kBmpWindowsHeaderSize = 40;
