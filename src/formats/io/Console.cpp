/*
 * Routes all console text through one function pointer, gSink, which starts as the standard-stream
 * writer. Print and Info format with printf rules into a stack buffer. When the text does not fit,
 * they format again into a heap buffer of the measured size before handing it to the sink.
 */
#include "formats/io/Console.h"

#include <cstdarg>
#include <cstdio>
#include <vector>

namespace {

Console::Sink gSink = &Console::WriteToStandardStreams;

void PrintTo(ConsoleLevel level, ConsoleStream stream, const char* format, va_list args) {
    // Most messages fit the stack buffer; a long path takes a second pass.
    char small[512];
    va_list measure;
    // The first vsnprintf consumes its va_list, so it works on a copy and the original stays
    // usable for the second pass.
    va_copy(measure, args);
    int length = std::vsnprintf(small, sizeof small, format, measure);
    va_end(measure);
    if (length < 0) return;
    // vsnprintf returns the full length without the terminator, so a length of 512 or more means
    // the stack copy was cut.
    if (static_cast<size_t>(length) < sizeof small) {
        gSink(level, stream, small);
        return;
    }
    std::vector<char> large(static_cast<size_t>(length) + 1);
    std::vsnprintf(large.data(), large.size(), format, args);
    gSink(level, stream, large.data());
}

}  // namespace

// A null sink would crash every later call, so it falls back to the standard writer.
void Console::SetSink(Sink sink) { gSink = sink ? sink : &WriteToStandardStreams; }

Console::Sink Console::GetSink() { return gSink; }

void Console::WriteToStandardStreams(ConsoleLevel, ConsoleStream stream, const char* text) {
    std::fputs(text, stream == ConsoleStream::Out ? stdout : stderr);
}

void Console::Write(ConsoleLevel level, ConsoleStream stream, const std::string& text) {
    gSink(level, stream, text.c_str());
}

void Console::Print(ConsoleLevel level, ConsoleStream stream, const char* format, ...) {
    va_list args;
    va_start(args, format);
    PrintTo(level, stream, format, args);
    va_end(args);
}

void Console::Info(const char* format, ...) {
    va_list args;
    va_start(args, format);
    PrintTo(ConsoleLevel::Info, ConsoleStream::Out, format, args);
    va_end(args);
}

void Console::Flush() {
    if (gSink == &WriteToStandardStreams) std::fflush(stdout);
}
