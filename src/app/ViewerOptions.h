#pragma once
#include <string>

#include "app/DemoOptions.h"

// HeronView's command line: the model file, its own two switches, and the
// demo's display switches (--windowed, --no-shadows, --frames, --screenshot).
struct ViewerOptions {
    static constexpr const char* kUsage =
        "HeronView FILE [--skin IMAGE] [--animation NAME] [--windowed] [--no-shadows] [--frames N] "
        "[--screenshot PNG]";

    // The MD2, 3DS or XML model to show.
    std::string file;
    // The skin of an MD2 figure; empty to look for one beside the model.
    std::string skin;
    // The MD2 animation to play first, by name; empty for the first.
    std::string animation;
    DemoOptions display;

    // Fills options from argv; false with a message in error on a bad or
    // missing argument.
    static bool Parse(int argc, char** argv, ViewerOptions& options, std::string& error);
};
