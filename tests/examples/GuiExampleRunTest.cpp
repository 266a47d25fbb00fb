// Runs the GUI example as a user would: its frames and screenshot, the
// cubes' shadows on the floor, and a real click on its shadow switch.
#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <string>
#include <thread>
#include <vector>

#include "ImageMagick.h"
#include "RunProgram.h"

namespace {
// Launches the example binary in the run directory, with its output going to outputPath; both
// paths come from macros supplied by the build.
ProgramRun StartExample(const std::vector<std::string>& args, const std::string& outputPath) {
    return StartProgram(HERON_GUI_EXAMPLE_PATH, HERON_RUN_DIR, args, outputPath);
}

// The shell's command -v returns 0 only when convert is found on the PATH.
bool HaveConvert() {
    return std::system("command -v convert > /dev/null") == 0;
}

struct Pixel {
    // -1 in each channel marks a pixel that could not be read.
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
    // If fewer than three bytes arrive, the pixel keeps its -1 values.
    if (std::fread(rgb, 1, 3, pipe) == 3) pixel = {rgb[0], rgb[1], rgb[2]};
    pclose(pipe);
    return pixel;
}

}  // namespace

TEST(GuiExampleRun, DrawsItsWindowAndEndsAfterTheGivenFrames) {
    const std::string screenshot = std::string(HERON_RUN_DIR) + "/gui-example-test.png";
    // Removing the old screenshot first keeps a file left by an earlier run from passing the
    // checks.
    std::remove(screenshot.c_str());
    ProgramRun run = StartExample({"--windowed", "--frames", "20", "--screenshot", screenshot}, "gui-frames.out");
    ASSERT_GT(run.pid, 0);
    ASSERT_EQ(WaitForExit(run.pid, std::chrono::seconds(60)), 0);
    std::vector<std::string> lines = Output(run);
    ASSERT_FALSE(lines.empty());
    // The last line naming the screenshot shows it was written after the twenty frames.
    EXPECT_EQ(lines.back(), "Screenshot written: " + screenshot);

    // The pixel checks are skipped only after the run and its output have passed.
    if (!HaveConvert()) GTEST_SKIP() << "ImageMagick's convert is not installed";
    // The window's blue title band from (40, 40), above the dark sky.
    Pixel title = ReadPngPixel(screenshot, 430, 50);
    // The title band is blue: more than 80 and at least 20 above red.
    EXPECT_GT(title.b, 80);
    EXPECT_GT(title.b, title.r + 20);
    Pixel sky = ReadPngPixel(screenshot, 700, 50);
    EXPECT_LT(sky.b, 50);
}

TEST(GuiExampleRun, CubesCastTheEnginesShadowsOnTheFloor) {
    if (!ImageMagick().Found()) GTEST_SKIP() << "ImageMagick's convert is not installed";
    auto capture = [](const std::string& name, std::vector<std::string> args) {
        const std::string screenshot = std::string(HERON_RUN_DIR) + "/" + name + ".png";
        std::remove(screenshot.c_str());
        // The cubes stand still, so both frames show them alike.
        args.insert(args.end(), {"--windowed", "--frames", "1", "--screenshot", screenshot});
        ProgramRun run = StartExample(args, name + ".out");
        EXPECT_EQ(WaitForExit(run.pid, std::chrono::seconds(60)), 0) << name;
        return ImageMagick().Decode(screenshot, "rgb");
    };
    const std::vector<uint8_t> shadowed = capture("gui-shadowed", {});
    const std::vector<uint8_t> plain = capture("gui-plain", {"--no-shadows"});
    // A 1024 x 768 frame at three bytes per pixel.
    ASSERT_EQ(shadowed.size(), 1024u * 768u * 3u);
    ASSERT_EQ(plain.size(), shadowed.size());
    // Below the window: floor pixels darkened to half where a cube hides the light.
    size_t darkened = 0, halved = 0;
    // Rows 340 to 699 are floor below the window.
    for (int y = 340; y < 700; ++y)
        for (int x = 0; x < 1024; ++x) {
            size_t at = 3 * (size_t(y) * 1024 + size_t(x));
            int lit = plain[at] + plain[at + 1] + plain[at + 2];
            int dark = shadowed[at] + shadowed[at + 1] + shadowed[at + 2];
            // Pixels that are dark even when lit (sum under 200) are skipped, as are those keeping
            // three quarters or more: lit 300 and dark 230 gives 920 >= 900, skipped; dark 150 is
            // counted.
            if (lit < 200 || dark * 4 >= lit * 3) continue;
            ++darkened;
            // Halved means dark lies within 5% of lit of exactly half: lit 300 and dark 160 gives
            // 20 * 10 = 200 < 300, counted; dark 170 gives 400, not counted.
            halved += std::abs(2 * dark - lit) * 10 < lit;
        }
    std::printf("floor pixels darkened: %zu, of them to half: %zu\n", darkened, halved);
    EXPECT_GT(darkened, 8000u);
    // More than nine tenths of the darkened pixels must be halved.
    EXPECT_GT(halved * 10, darkened * 9);
}

TEST(GuiExampleRun, ARealClickOnTheShadowSwitchTurnsShadowsOff) {
    if (!HaveXdotool()) GTEST_SKIP() << "xdotool is not installed";
    // A million frames keeps the program running until the Escape key ends it.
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
    // Escape ends the program, whose last line then reports the shadow state.
    ASSERT_EQ(std::system("xdotool key Escape"), 0);
    EXPECT_EQ(WaitForExit(run.pid, std::chrono::seconds(30)), 0);
    std::vector<std::string> lines = Output(run);
    ASSERT_FALSE(lines.empty());
    EXPECT_EQ(lines.back(), "Shadows: off");
}
