// GuiExample [--windowed] [--frames N] [--screenshot FILE]
// Runs from the folder holding Data/ and shaders/, like the demo.
#include <cstdio>
#include <string>

#include <SDL.h>

#include "GuiExample.h"

int main(int argc, char** argv) {
    DemoOptions options;
    std::string error;
    if (!DemoOptions::Parse(argc, argv, options, error)) {
        std::fprintf(stderr, "%s\n", error.c_str());
        return 2;
    }
    try {
        GuiExample example(options);
        example.Init();
        example.Run();
        example.Exit();
    } catch (const std::string& message) {
        std::fflush(stdout);
        std::fprintf(stderr, "%s\n", message.c_str());
        SDL_Quit();
        return 1;
    }
    SDL_Quit();
    return 0;
}
