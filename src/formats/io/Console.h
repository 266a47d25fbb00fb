#pragma once
#include <string>

// The engine's console: every progress line, warning and refusal goes through
// one replaceable sink, the way small engines offer a log callback. The
// standard sink writes each text unchanged to the stream it names, so the
// console shows exactly what it always has; a test or a host program installs
// its own sink to keep, show or drop the messages instead.

enum class ConsoleLevel { Info, Warning, Error };

// Where the standard sink writes a text. Each message keeps the stream it has
// always used: most go to standard output, the refusals of the MD2, DDS, PCX,
// BMP and JPEG readers and the XML parser (and a few start-up faults) to
// standard error.
enum class ConsoleStream { Out, Err };

class Console {
public:
    // Receives every text as written: a text may be part of a line or hold
    // several.
    using Sink = void (*)(ConsoleLevel level, ConsoleStream stream, const char* text);

    // Installs sink; null puts the standard one back.
    static void SetSink(Sink sink);
    static Sink GetSink();
    // The standard sink: the text to standard output or standard error.
    static void WriteToStandardStreams(ConsoleLevel level, ConsoleStream stream, const char* text);

    static void Write(ConsoleLevel level, ConsoleStream stream, const std::string& text);
    static void Print(ConsoleLevel level, ConsoleStream stream, const char* format, ...)
        __attribute__((format(printf, 3, 4)));
    // A progress line or part of one on standard output, the usual case.
    static void Info(const char* format, ...) __attribute__((format(printf, 1, 2)));
    // Pushes out what standard output still buffers (a line begun but not
    // ended), when the standard sink is installed; other sinks hold nothing.
    static void Flush();
};
