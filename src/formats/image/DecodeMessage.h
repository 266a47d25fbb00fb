#pragma once
#include <cstdint>
#include <string>

// What a reader's message text takes besides its words: the file's path, a
// number from the file (as %i or as %#x), or both (path first).
enum class MessageArgs { None, Path, Value, HexValue, PathValue };

// Fills a reader's message text (a printf format from its error table) with
// the path and the value it takes; a text that does not take the path is
// followed by it, as NameFileInMessage does.
std::string FormatDecodeMessage(const char* format, MessageArgs args, const std::string& path, int64_t value);

// The line with ` in "path"` after its words (before its line end, if any),
// so every refusal says which file it is about. An empty path adds nothing.
std::string NameFileInMessage(const std::string& line, const std::string& path);

// The outcome of a decode: an error code of the reader's own table and the
// number from the file that some messages print (a version, a code, a count).
template <typename Error>
struct DecodeResult {
    Error error = Error::None;
    int64_t value = 0;

    bool Ok() const { return error == Error::None; }
};
