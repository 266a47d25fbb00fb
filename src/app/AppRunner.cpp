#include "app/AppRunner.h"

#include <cstdio>
#include <memory>
#include <string>

#include <SDL.h>

#include "app/CApp.h"
#include "formats/io/Console.h"

int RunApplication(const std::function<CApp*()>& create) {
    // Every finished line reaches the console or file at once, so none is
    // lost whatever ends the program: an exit from a loader, an uncaught
    // error, a signal, or a leak checker that ends it before stdio flushes.
    std::setvbuf(stdout, nullptr, _IOLBF, BUFSIZ);
    // A start-up failure leaves nothing to run: say why and stop.
    try {
        std::unique_ptr<CApp> app(create());
        app->Init();
        app->Run();
        app->Exit();
    } catch (const std::string& message) {
        Console::Flush();
        Console::Print(ConsoleLevel::Error, ConsoleStream::Err, "%s\n", message.c_str());
        SDL_Quit();
        return 1;
    }
    SDL_Quit();
    return 0;
}

int RunApplication(int argc, char** argv, CApp* (*create)(const DemoOptions& options)) {
    DemoOptions options;
    std::string error;
    if (!DemoOptions::Parse(argc, argv, options, error)) {
        Console::Print(ConsoleLevel::Error, ConsoleStream::Err, "%s\n", error.c_str());
        return 2;
    }
    return RunApplication([&] { return create(options); });
}
