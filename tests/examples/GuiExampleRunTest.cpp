// Runs the GUI example as a user would: its frames and screenshot, and a
// real click on its shadow switch.
#include <gtest/gtest.h>

#include <cstdio>
#include <string>
#include <thread>
#include <vector>

#include "RunProgram.h"

namespace {
ProgramRun StartExample(const std::vector<std::string>& args, const std::string& outputPath) {
    return StartProgram(HERON_GUI_EXAMPLE_PATH, HERON_RUN_DIR, args, outputPath);
}

bool HaveConvert() {
    return std::system("command -v convert > /dev/null") == 0;
}

struct Pixel {
    int r = -1, g = -1, b = -1;
};

// One pixel of a picture, read by ImageMagick.
Pixel ReadPngPixel(const std::string& path, int x, int y) {
    const std::string command =
        "convert '" + path + "' -crop 1x1+" + std::to_string(x) + "+" + std::to_string(y) + " -depth 8 rgb:-";
    Pixel pixel;
    FILE* pipe = popen(command.c_str(), "r");
    if (!pipe) return pixel;
    unsigned char rgb[3];
    if (std::fread(rgb, 1, 3, pipe) == 3) pixel = {rgb[0], rgb[1], rgb[2]};
    pclose(pipe);
    return pixel;
}

}  // namespace

TEST(GuiExampleRun, DrawsItsWindowAndEndsAfterTheGivenFrames) {
    const std::string screenshot = std::string(HERON_RUN_DIR) + "/gui-example-test.png";
    std::remove(screenshot.c_str());
    ProgramRun run = StartExample({"--windowed", "--frames", "20", "--screenshot", screenshot}, "gui-frames.out");
    ASSERT_GT(run.pid, 0);
    ASSERT_EQ(WaitForExit(run.pid, std::chrono::seconds(60)), 0);
    std::vector<std::string> lines = Output(run);
    ASSERT_FALSE(lines.empty());
    EXPECT_EQ(lines.back(), "Screenshot written: " + screenshot);

    if (!HaveConvert()) GTEST_SKIP() << "ImageMagick's convert is not installed";
    // The window's blue title band from (40, 40), above the dark sky.
    Pixel title = ReadPngPixel(screenshot, 430, 50);
    EXPECT_GT(title.b, 80);
    EXPECT_GT(title.b, title.r + 20);
    Pixel sky = ReadPngPixel(screenshot, 700, 50);
    EXPECT_LT(sky.b, 50);
}

TEST(GuiExampleRun, ARealClickOnTheShadowSwitchTurnsShadowsOff) {
    if (!HaveXdotool()) GTEST_SKIP() << "xdotool is not installed";
    ProgramRun run = StartExample({"--windowed", "--frames", "1000000"}, "gui-click.out");
    ASSERT_GT(run.pid, 0);
    const std::string window =
        "timeout 30 xdotool search --sync --name 'Heron Engine - GUI Example'";
    ASSERT_TRUE(FocusWindow("Heron Engine - GUI Example")) << "the example's window never appeared";
    std::this_thread::sleep_for(std::chrono::milliseconds(300));
    // The switch lies at (190, 42) in the window from (40, 40): 128 x 32.
    ASSERT_EQ(std::system((window + " mousemove --window %1 290 98").c_str()), 0);
    std::this_thread::sleep_for(std::chrono::milliseconds(200));
    ASSERT_EQ(std::system("xdotool click 1"), 0);
    std::this_thread::sleep_for(std::chrono::milliseconds(300));
    ASSERT_EQ(std::system("xdotool key Escape"), 0);
    EXPECT_EQ(WaitForExit(run.pid, std::chrono::seconds(30)), 0);
    std::vector<std::string> lines = Output(run);
    ASSERT_FALSE(lines.empty());
    EXPECT_EQ(lines.back(), "Shadows: off");
}
