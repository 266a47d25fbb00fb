// GuiExample [--windowed] [--no-shadows] [--frames N] [--screenshot FILE]
// Runs from the folder holding Data/ and shaders/, like the demo.
#include "GuiExample.h"
#include "app/AppRunner.h"

int main(int argc, char** argv) {
    return RunApplication(argc, argv, [](const DemoOptions& options) -> CApp* {
        return new GuiExample(options);
    });
}
