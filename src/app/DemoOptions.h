#pragma once
#include <string>

// Optional command-line switches of the demo. Without any the demo runs full
// screen until the user quits.
struct DemoOptions {
    bool windowed = false;
    // Draw the scene lit but without its stencil shadows (for comparisons).
    bool noShadows = false;
    // Leave the main loop after this many frames; 0 runs until quit.
    long frames = 0;
    // Write the last frame as a PNG here before leaving; empty for none.
    std::string screenshot;

    // The arguments Parse knows, for a usage line.
    static constexpr const char* kUsage = "[--windowed] [--no-shadows] [--frames N] [--screenshot FILE]";

    // Fills options from argv[1] on; false with a message in error, ending
    // with the usage line given, on a bad argument.
    static bool Parse(int argc, char** argv, DemoOptions& options, std::string& error, const char* usage = kUsage);
};
