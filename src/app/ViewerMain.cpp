// HeronView FILE [--skin IMAGE] [--animation NAME] [--windowed] [--no-shadows]
//           [--frames N] [--screenshot PNG]
// Runs from the folder holding Data/ and shaders/, like the demo.
#include <string>

#include "app/AppRunner.h"
#include "app/ModelViewer.h"
#include "app/ViewerOptions.h"
#include "formats/io/Console.h"

int main(int argc, char** argv) {
    ViewerOptions options;
    std::string error;
    if (!ViewerOptions::Parse(argc, argv, options, error)) {
        Console::Print(ConsoleLevel::Error, ConsoleStream::Err, "%s\n", error.c_str());
        return 2;
    }
    return RunApplication([&] { return new ModelViewer(options); });
}
