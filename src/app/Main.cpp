/*
 * Entry point: reads the demo's options, then builds and runs a ShadowVolumeDemo.
 */
#include "app/AppRunner.h"
#include "app/ShadowVolumeDemo.h"

int main(int argc, char** argv) {
    return RunApplication(argc, argv, [](const DemoOptions& options) -> CApp* {
        return new ShadowVolumeDemo(options);
    });
}
