#include <cstdio>
#include <string>

#include <SDL.h>

#include "app/DemoOptions.h"
#include "app/ShadowVolumeDemo.h"

int main(int argc, char** argv) {
    DemoOptions options;
    std::string error;
    if (!DemoOptions::Parse(argc, argv, options, error)) {
        std::fprintf(stderr, "%s\n", error.c_str());
        return 2;
    }
    // A start-up failure of SDL leaves nothing to run: say why and stop.
    try {
        ShadowVolumeDemo demo(options);
        demo.Init();
        demo.Run();
        demo.Exit();
    } catch (const std::string& message) {
        std::fflush(stdout);
        std::fprintf(stderr, "%s\n", message.c_str());
        SDL_Quit();
        return 1;
    }
    SDL_Quit();
    return 0;
}
