#include "engine/Logger.h"

Logger::Logger() : fileName("Heron_Engine.log"), file(std::fopen(fileName, "w")) {
    if (!file) {
        std::fputs("Cannot create log file!\n", stdout);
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
    if (echo) {
        std::fputs(text, stdout);
        std::fputc('\n', stdout);
    }
}
