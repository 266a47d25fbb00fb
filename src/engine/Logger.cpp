/*
 * Opens the log file on construction and writes start and stop lines around the messages. When the
 * file cannot be created, every method still runs and only the echo output appears.
 */
#include "engine/Logger.h"

#include <string>

#include "formats/io/Console.h"

// fileName is declared before file, so it is initialised first and fopen can read it.
Logger::Logger() : fileName("Heron_Engine.log"), file(std::fopen(fileName, "w")) {
    if (!file) {
        Console::Write(ConsoleLevel::Warning, ConsoleStream::Out, "Cannot create log file!\n");
        return;
    }
    std::fputs("Heron Engine Logger\n", file);
    std::fputs("Logger started...\n", file);
    std::fflush(file);
}

Logger::~Logger() {
    if (!file) return;
    std::fputs("Logger stopped...\n", file);
    std::fflush(file);
    std::fclose(file);
}

void Logger::Log(const char* text, bool echo) {
    if (file) {
        std::fputs(text, file);
        std::fflush(file);
    }
    // Echoed as it stands, never as a format.
    if (echo) Console::Write(ConsoleLevel::Info, ConsoleStream::Out, std::string(text) + "\n");
}
