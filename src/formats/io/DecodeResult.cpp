/*
 * Builds refusal messages: Format fills a reader's printf text with the path, the value or both,
 * as its MessageArgs says, and DecodeMessage appends the location line from WhereLine.
 */
#include "formats/io/DecodeResult.h"

#include <cstdio>
#include <vector>

namespace {

std::string Format(const DecodeErrorText& error, const std::string& path, int64_t value) {
    const char* p = path.c_str();
    // Each form gets the type its format expects, int for %i and unsigned for %#x.
    const int i = static_cast<int>(value);
    const unsigned u = static_cast<unsigned>(value);
    // Measure first: a path can be of any length.
    auto print = [&](char* out, size_t size) {
        switch (error.args) {
            case MessageArgs::None: return std::snprintf(out, size, "%s", error.text);
            case MessageArgs::Path: return std::snprintf(out, size, error.text, p);
            case MessageArgs::Value: return std::snprintf(out, size, error.text, i);
            case MessageArgs::HexValue: return std::snprintf(out, size, error.text, u);
            case MessageArgs::PathValue: return std::snprintf(out, size, error.text, p, i);
        }
        return 0;
    };
    // snprintf with a null buffer and size 0 only returns the length, which sizes the real buffer.
    const int length = print(nullptr, 0);
    // A format error or an empty text gives an empty string, and DecodeMessage then adds just the
    // line end.
    if (length <= 0) return std::string();
    std::vector<char> text(static_cast<size_t>(length) + 1);
    print(text.data(), text.size());
    return std::string(text.data(), static_cast<size_t>(length));
}

}  // namespace

std::string DecodeMessage(const DecodeErrorText& error, const std::string& path, size_t offset, int64_t value) {
    std::string message = Format(error, path, value);
    // Texts may or may not end in a line end; this makes the where line start on a line of its
    // own.
    if (message.empty() || message.back() != '\n') message += '\n';
    return message + WhereLine(path, offset, error.reason);
}

std::string WhereLine(const std::string& path, size_t offset, const std::string& reason) {
    return "  in \"" + path + "\" at byte " + std::to_string(offset) + ": " + reason + "\n";
}
