/*
 * Reads argv left to right in one pass, setting flags and taking the following argument as the
 * value of --frames and --screenshot. It stops at the first bad argument and leaves a message in
 * error. A switch given twice keeps its last value.
 */
#include "app/DemoOptions.h"

#include <cerrno>
#include <cstdlib>
#include <cstring>

bool DemoOptions::Parse(int argc, char** argv, DemoOptions& options, std::string& error, const char* usage) {
    for (int i = 1; i < argc; ++i) {
        const char* arg = argv[i];
        // A value-taking switch that is the last argument fails its match and falls through to the
        // unknown-or-incomplete message.
        bool hasValue = i + 1 < argc;
        if (std::strcmp(arg, "--windowed") == 0) {
            options.windowed = true;
        } else if (std::strcmp(arg, "--no-shadows") == 0) {
            options.noShadows = true;
        } else if (std::strcmp(arg, "--frames") == 0 && hasValue) {
            char* end = nullptr;
            // strtol only sets errno on failure, so errno is cleared first; otherwise a stale
            // value could reject a good number.
            errno = 0;
            long frames = std::strtol(argv[++i], &end, 10);
            // "12x" leaves end at 'x', an empty string leaves end at the start, an overflow sets
            // ERANGE, and "0" or "-3" fail the positive test.
            if (errno != 0 || *end != '\0' || end == argv[i] || frames <= 0) {
                error = std::string("--frames needs a positive number, not \"") + argv[i] + "\"";
                return false;
            }
            options.frames = frames;
        } else if (std::strcmp(arg, "--screenshot") == 0 && hasValue) {
            options.screenshot = argv[++i];
        } else {
            error = std::string("unknown or incomplete argument \"") + arg + "\"; usage: " + usage;
            return false;
        }
    }
    return true;
}
