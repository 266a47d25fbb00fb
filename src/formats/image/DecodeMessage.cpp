#include "formats/image/DecodeMessage.h"

#include <cstdio>
#include <vector>

std::string FormatDecodeMessage(const char* format, MessageArgs args, const std::string& path, int64_t value) {
    const char* p = path.c_str();
    int i = static_cast<int>(value);
    unsigned u = static_cast<unsigned>(value);
    // Measure first: a path can be of any length.
    auto print = [&](char* out, size_t size) {
        switch (args) {
            case MessageArgs::None: return std::snprintf(out, size, "%s", format);
            case MessageArgs::Path: return std::snprintf(out, size, format, p);
            case MessageArgs::Value: return std::snprintf(out, size, format, i);
            case MessageArgs::HexValue: return std::snprintf(out, size, format, u);
            case MessageArgs::PathValue: return std::snprintf(out, size, format, p, i);
        }
        return 0;
    };
    int length = print(nullptr, 0);
    if (length <= 0) return std::string();
    std::vector<char> text(static_cast<size_t>(length) + 1);
    print(text.data(), text.size());
    std::string line(text.data(), static_cast<size_t>(length));
    // A user with many files must learn which one was refused: texts that do
    // not take the path get it after their own words.
    const bool namesPath = args == MessageArgs::Path || args == MessageArgs::PathValue;
    return namesPath ? line : NameFileInMessage(line, path);
}

std::string NameFileInMessage(const std::string& line, const std::string& path) {
    if (path.empty()) return line;
    size_t end = line.size();
    if (end > 0 && line[end - 1] == '\n') --end;
    return line.substr(0, end) + " in \"" + path + "\"" + line.substr(end);
}
