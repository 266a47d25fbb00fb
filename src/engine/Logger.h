#pragma once
#include <cstdio>

// The engine's log file, "Heron_Engine.log" in the working folder. Every
// message is flushed at once so the log is complete even after a crash.
class Logger {
public:
    Logger();
    ~Logger();
    Logger(const Logger&) = delete;
    Logger& operator=(const Logger&) = delete;

    // Writes text unchanged (no line end added); with echo also prints it
    // followed by a line end on standard output.
    void Log(const char* text, bool echo);

private:
    const char* fileName;
    FILE* file;
};
