#include "app/ViewerOptions.h"

#include <cstring>
#include <vector>

bool ViewerOptions::Parse(int argc, char** argv, ViewerOptions& options, std::string& error) {
    // The viewer's own arguments are taken here; the display switches go on
    // to the demo's parser, program name first.
    std::vector<char*> display = {argv[0]};
    for (int i = 1; i < argc; ++i) {
        const char* arg = argv[i];
        bool hasValue = i + 1 < argc;
        if (std::strcmp(arg, "--skin") == 0 && hasValue) {
            options.skin = argv[++i];
        } else if (std::strcmp(arg, "--animation") == 0 && hasValue) {
            options.animation = argv[++i];
        } else if (arg[0] != '-' && options.file.empty()) {
            options.file = arg;
        } else {
            display.push_back(argv[i]);
            // A display switch's value goes with it.
            bool takesValue = std::strcmp(arg, "--frames") == 0 || std::strcmp(arg, "--screenshot") == 0;
            if (takesValue && hasValue) display.push_back(argv[++i]);
        }
    }
    if (!DemoOptions::Parse(static_cast<int>(display.size()), display.data(), options.display, error, kUsage))
        return false;
    if (options.file.empty()) {
        error = std::string("no model file given; usage: ") + kUsage;
        return false;
    }
    return true;
}
