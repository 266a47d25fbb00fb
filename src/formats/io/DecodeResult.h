#pragma once
#include <cstddef>
#include <cstdint>
#include <string>

// The one shape of every reader's outcome and of the message printed for a
// refusal. Each reader lists its errors once, in an X-macro of
//   X(code, text, what the text takes, reason)
// which gives both its error enum (HERON_DECODE_ERROR_CODE) and its table of
// texts (HERON_DECODE_ERROR_TEXT). `text` is the engine's own message, a
// printf format kept word for word; the message adds a line after it naming
// the file, the byte offset and the reason:
//   error: colormap's first byte must be 0x0c! (0xb)
//     in "Data/x.pcx" at byte 1280: colour map marker missing

// The outcome of a decode: an error code of the reader's own table, the byte
// offset in the file where decoding stopped, and the number from the file
// that some texts print (a version, a code, a count).
template <typename Error>
struct DecodeResult {
    Error error = Error::None;
    size_t offset = 0;
    int64_t value = 0;

    bool Ok() const { return error == Error::None; }
};

// What a text takes besides its words: the file's path, a number from the
// file (as %i or as %#x), or both (path first).
enum class MessageArgs { None, Path, Value, HexValue, PathValue };

struct DecodeErrorText {
    const char* text;
    MessageArgs args;
    const char* reason;
};

#define HERON_DECODE_ERROR_CODE(code, text, args, reason) code,
#define HERON_DECODE_ERROR_TEXT(code, text, args, reason) {text, MessageArgs::args, reason},

// The reader's text filled in and ended with a line end (when it has none),
// then the line with the file, the offset and the reason.
std::string DecodeMessage(const DecodeErrorText& error, const std::string& path, size_t offset, int64_t value);

// The same for a reader's error table indexed by its enum; empty for None.
template <typename Error, size_t N>
std::string DecodeMessage(const DecodeErrorText (&table)[N], DecodeResult<Error> result, const std::string& path) {
    const size_t index = static_cast<size_t>(result.error);
    if (result.Ok() || index >= N) return std::string();
    return DecodeMessage(table[index], path, result.offset, result.value);
}

// The line that says where a message is about: `  in "path" at byte N: why`.
std::string WhereLine(const std::string& path, size_t offset, const std::string& reason);
