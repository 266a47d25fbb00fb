// Runs the built demo as a user would and checks what it prints, the log it
// leaves and how it ends.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <thread>
#include <vector>

#include "ImageMagick.h"
#include "RunProgram.h"

namespace {
ProgramRun StartDemo(const std::vector<std::string>& args, const std::string& outputPath) {
    return StartProgram(HERON_DEMO_PATH, HERON_RUN_DIR, args, outputPath);
}
}  // namespace

TEST(DemoRun, PrintsTheBootstrapAndEndsAfterTheGivenFrames) {
    std::string screenshot = std::string(HERON_RUN_DIR) + "/test-screenshot.png";
    std::remove(screenshot.c_str());
    ProgramRun run = StartDemo({"--frames", "40", "--screenshot", screenshot}, "demo-frames.out");
    ASSERT_GT(run.pid, 0);
    ASSERT_EQ(WaitForExit(run.pid, std::chrono::seconds(60)), 0);

    std::vector<std::string> lines = ReadLines(std::string(HERON_RUN_DIR) + "/" + run.outputPath);
    const std::vector<std::string> bootstrap = {
        "",
        "Heron Engine version 0.02...",
        "",
        "Initialize Graphics Core...done",
        "Initialize Texture Manager...done",
        "Initialize Window Manager...done",
        "Initialize Event Manager...done",
        "Initialize Utils...done",
        "Initialize Sound Manager...done",
        "Initialize Shader Manager...done",
        "Initialize the Camera...done",
        "Initialize the Camera Manager...done",
        "Initialize the Font Manager...done",
        "Initialize the Logger...done",
        "Initialize the Light Manager...done",
        "Initialize the 3D Game Object Manager...done",
        "",
    };
    ASSERT_GE(lines.size(), bootstrap.size() + 5);
    for (size_t i = 0; i < bootstrap.size(); ++i) EXPECT_EQ(lines[i], bootstrap[i]) << "line " << i;
    size_t at = bootstrap.size();
    EXPECT_TRUE(StartsWith(lines[at], "Detected Video Card Vendor: ")) << lines[at];
    EXPECT_TRUE(StartsWith(lines[at + 1], "Detected Renderer: ")) << lines[at + 1];
    EXPECT_TRUE(StartsWith(lines[at + 2], "Detected OpenGL version: ")) << lines[at + 2];

    // Then the engine's start-up resources and the demo's own pictures.
    const std::vector<std::string> loading = {
        "",
        "-------------========= Loading built in shaders ==========------------",
        "",
        "Loading simple texture shader...",
        "Loading simple color shader...",
        "Loading heightmap texture shader...",
        "Loading Directional Per Pixel Diffuse lightning shader...",
        "Loading Directional Per Vertex Diffuse lightning shader...",
        "Loading Point Per Pixel lightning shader...",
        "Loading Spot Per Pixel lightning shader...",
        "Loading Toon shader...",
        "Loading vertex diffuse light with texture shader...",
        "Loading pixel diffuse light with texture shader...",
        "",
        "Loading Font: Data/Font/font.tga",
        "Loading Texture: Data/MousePointer.png",
        // The 3DS models name each material map they load, in object order.
        "Data/Models/demo/brass.dds",
        "Data/Models/demo/floor.jpg",
        "Data/Models/demo/wall.bmp",
        "Data/Models/demo/stone.dds",
        "Data/Models/demo/stone.dds",
        "Loading Texture: Data/Logo/e3dlogo.png",
    };
    at += 3;
    ASSERT_GE(lines.size(), at + loading.size());
    for (size_t i = 0; i < loading.size(); ++i) EXPECT_EQ(lines[at + i], loading[i]) << "line " << at + i;

    EXPECT_EQ(lines[lines.size() - 2], "Screenshot written: " + screenshot);
    EXPECT_TRUE(StartsWith(lines.back(), "Frames: 40, mean frame time: ")) << lines.back();
    std::ifstream png(screenshot, std::ios::binary);
    char magic[4] = {};
    png.read(magic, 4);
    EXPECT_EQ(std::string(magic + 1, 3), "PNG");

    std::vector<std::string> log = ReadLines(std::string(HERON_RUN_DIR) + "/Heron_Engine.log");
    ASSERT_EQ(log.size(), 3u);
    EXPECT_EQ(log[1], "Logger started...");
    EXPECT_EQ(log[2], "Logger stopped...");
}

TEST(DemoRun, QuitsOnARealEscapeKeyPress) {
    if (!HaveXdotool()) GTEST_SKIP() << "xdotool is not installed";
    ProgramRun run = StartDemo({"--frames", "1000000"}, "demo-escape.out");
    ASSERT_GT(run.pid, 0);
    // Wait for the window, then press Escape on the X server as a keyboard would.
    ASSERT_TRUE(FocusWindow("Heron Engine - Shadow Volume Demo")) << "the demo window never appeared";
    std::this_thread::sleep_for(std::chrono::milliseconds(300));
    ASSERT_EQ(std::system("xdotool key Escape"), 0);
    EXPECT_EQ(WaitForExit(run.pid, std::chrono::seconds(30)), 0);

    std::vector<std::string> lines = ReadLines(std::string(HERON_RUN_DIR) + "/" + run.outputPath);
    ASSERT_FALSE(lines.empty());
    EXPECT_TRUE(StartsWith(lines.back(), "Frames: "));
    EXPECT_FALSE(StartsWith(lines.back(), "Frames: 1000000,")) << "it ran to the frame limit";
}

TEST(DemoRun, RunsOnTheSdlLibraryTheTestRunAsksFor) {
    ProgramRun run = StartDemo({"--windowed", "--frames", "2"}, "demo-sdl.out");
    ASSERT_EQ(WaitForExit(run.pid, std::chrono::seconds(60)), 0);
    EXPECT_EQ(WrongSdlLibrary(run), "");
}

// Each finished line reaches the output file at once, even when something
// ends the program before stdio would flush (here a kill).
TEST(DemoRun, ItsLinesReachTheFileWhileItRuns) {
    // No lines of an earlier run may be read before the shell empties the file.
    std::remove((std::string(HERON_RUN_DIR) + "/demo-killed.out").c_str());
    ProgramRun run = StartDemo({"--windowed", "--frames", "1000000"}, "demo-killed.out");
    ASSERT_GT(run.pid, 0);
    // The logo is the last thing the demo loads before its loop.
    const std::string lastStartLine = "Loading Texture: Data/Logo/e3dlogo.png";
    bool seen = false;
    for (int tries = 0; tries < 600 && !seen; ++tries) {
        std::vector<std::string> lines = ReadLines(std::string(HERON_RUN_DIR) + "/" + run.outputPath);
        seen = std::find(lines.begin(), lines.end(), lastStartLine) != lines.end();
        if (!seen) std::this_thread::sleep_for(std::chrono::milliseconds(100));
    }
    kill(run.pid, SIGKILL);
    EXPECT_EQ(WaitForExit(run.pid, std::chrono::seconds(10)), -2);
    EXPECT_TRUE(seen) << "the start-up lines were still held back after a minute";
}

TEST(DemoRun, RefusesAnUnknownArgument) {
    ProgramRun run = StartDemo({"--bogus"}, "demo-bogus.out");
    ASSERT_GT(run.pid, 0);
    EXPECT_EQ(WaitForExit(run.pid, std::chrono::seconds(30)), 2);
}

namespace {
// One finished run of the demo: its last frame as packed RGB, top row first.
struct Frame {
    std::vector<uint8_t> rgb;
    int Brightness(size_t pixel) const { return rgb[3 * pixel] + rgb[3 * pixel + 1] + rgb[3 * pixel + 2]; }
    size_t Pixels() const { return rgb.size() / 3; }
};

// Runs the demo and reads its last frame back with ImageMagick. Without
// `keys` it runs the given frames; with them it runs until, once the window
// is up and the loop running, xdotool has pressed `keys` and a second later
// Escape.
Frame RunAndCapture(const std::string& name, std::vector<std::string> args, const std::string& keys = "") {
    std::string screenshot = std::string(HERON_RUN_DIR) + "/" + name + ".png";
    std::remove(screenshot.c_str());
    args.insert(args.end(), {"--screenshot", screenshot});
    if (!keys.empty()) args.insert(args.end(), {"--frames", "1000000"});
    ProgramRun run = StartDemo(args, name + ".out");
    EXPECT_GT(run.pid, 0);
    if (!keys.empty()) {
        EXPECT_TRUE(FocusWindow("Heron Engine - Shadow Volume Demo"));
        std::this_thread::sleep_for(std::chrono::milliseconds(1500));
        EXPECT_EQ(std::system(("xdotool " + keys).c_str()), 0);
        std::this_thread::sleep_for(std::chrono::milliseconds(1500));
        EXPECT_EQ(std::system("xdotool key Escape"), 0);
    }
    EXPECT_EQ(WaitForExit(run.pid, std::chrono::seconds(120)), 0) << name;
    if (!keys.empty()) std::system("xdotool keyup Left 2> /dev/null");
    Frame frame;
    frame.rgb = ImageMagick().Decode(screenshot, "rgb");
    EXPECT_EQ(frame.rgb.size(), 1024u * 768u * 3u) << name;
    return frame;
}

bool HaveTools() {
    return HaveXdotool() && ImageMagick().Found();
}

// Pixels darkened to less than three quarters of the unshadowed frame's.
std::vector<bool> ShadowMask(const Frame& shadowed, const Frame& unshadowed) {
    std::vector<bool> mask(shadowed.Pixels());
    for (size_t p = 0; p < mask.size(); ++p)
        mask[p] = unshadowed.Brightness(p) > 60 && shadowed.Brightness(p) * 4 < unshadowed.Brightness(p) * 3;
    return mask;
}

size_t Differing(const std::vector<bool>& a, const std::vector<bool>& b) {
    size_t count = 0;
    for (size_t p = 0; p < a.size(); ++p) count += a[p] != b[p];
    return count;
}

// Pixels of a rectangle that satisfy a test on (r, g, b).
template <typename Test>
size_t CountIn(const Frame& frame, int left, int top, int right, int bottom, Test test) {
    size_t count = 0;
    for (int y = top; y < bottom; ++y)
        for (int x = left; x < right; ++x) {
            const uint8_t* p = &frame.rgb[3 * (size_t(y) * 1024 + size_t(x))];
            count += test(p[0], p[1], p[2]);
        }
    return count;
}

class DemoFrames : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        if (!HaveTools()) return;
        shadowed = new Frame(RunAndCapture("demo-shadowed", {"--frames", "40"}));
        unshadowed = new Frame(RunAndCapture("demo-unshadowed", {"--no-shadows", "--frames", "40"}));
    }
    static void TearDownTestSuite() {
        delete shadowed;
        delete unshadowed;
    }
    void SetUp() override {
        if (!HaveTools()) GTEST_SKIP() << "xdotool or ImageMagick's convert is not installed";
    }
    static Frame* shadowed;
    static Frame* unshadowed;
};
Frame* DemoFrames::shadowed = nullptr;
Frame* DemoFrames::unshadowed = nullptr;
}  // namespace

TEST_F(DemoFrames, ShadowsDarkenTheLitSceneToHalf) {
    std::vector<double> ratios;
    std::vector<bool> mask = ShadowMask(*shadowed, *unshadowed);
    for (size_t p = 0; p < mask.size(); ++p)
        if (mask[p]) ratios.push_back(double(shadowed->Brightness(p)) / unshadowed->Brightness(p));
    ASSERT_GT(ratios.size(), 5000u) << "hardly any shadow on screen";
    std::nth_element(ratios.begin(), ratios.begin() + long(ratios.size() / 2), ratios.end());
    EXPECT_NEAR(ratios[ratios.size() / 2], 0.5, 0.06);
}

TEST_F(DemoFrames, HudTextAndLogoStandWhereTheyBelong) {
    auto orange = [](int r, int g, int b) { return r > 120 && r > g + 30 && g > b + 20; };
    // The title at (350, 10) in the bold set, the help lines down the left edge.
    EXPECT_GT(CountIn(*shadowed, 350, 10, 940, 26, orange), 300u);
    EXPECT_GT(CountIn(*shadowed, 0, 60, 640, 116, orange), 500u);
    EXPECT_EQ(CountIn(*shadowed, 960, 10, 1024, 26, orange), 0u);
    // The logo: 2 pixels from the right and bottom edges, nothing of it beyond.
    auto light = [](int r, int g, int b) { return r + g + b > 500; };
    EXPECT_GT(CountIn(*shadowed, 770, 704, 1022, 766, light), 500u);
    EXPECT_EQ(CountIn(*shadowed, 1022, 0, 1024, 768, light), 0u);
}

TEST_F(DemoFrames, HeldArrowKeyMovesTheShadows) {
    Frame again = RunAndCapture("demo-again", {"--frames", "40"});
    Frame moved = RunAndCapture("demo-light-moved", {}, "keydown Left");
    std::vector<bool> before = ShadowMask(*shadowed, *unshadowed);
    size_t unchanged = Differing(before, ShadowMask(again, *unshadowed));
    size_t changed = Differing(before, ShadowMask(moved, *unshadowed));
    std::printf("shadow pixels that differ: %zu between two runs, %zu with the light moved\n", unchanged, changed);
    // The light moves 15 units a frame while the key is held: hundreds of units.
    EXPECT_GT(changed, 4 * unchanged + 15000);
}

TEST_F(DemoFrames, QGivesWireframeAndSpaceTheBoundingBoxes) {
    // The clear colour (0.1 grey) shows wherever nothing was filled.
    auto clearColour = [](int r, int g, int b) { return r == g && g == b && r >= 25 && r <= 26; };
    Frame wire = RunAndCapture("demo-wireframe", {}, "key q");
    size_t clearNormally = CountIn(*shadowed, 0, 120, 1024, 700, clearColour);
    size_t clearInWireframe = CountIn(wire, 0, 120, 1024, 700, clearColour);
    std::printf("clear-colour pixels: %zu filled, %zu wireframe\n", clearNormally, clearInWireframe);
    EXPECT_GT(clearInWireframe, clearNormally + 200000);

    // The boxes' lines are drawn in a half-transparent red: they push red up
    // without blue, unlike the figures' animation, which changes all three.
    Frame again = RunAndCapture("demo-again", {"--frames", "40"});
    Frame boxes = RunAndCapture("demo-boxes", {}, "key space");
    auto reddened = [](const Frame& base, const Frame& frame) {
        size_t count = 0;
        for (size_t p = 0; p < base.Pixels(); ++p) {
            int dr = frame.rgb[3 * p] - base.rgb[3 * p];
            int db = frame.rgb[3 * p + 2] - base.rgb[3 * p + 2];
            count += dr > 25 && dr > db + 20;
        }
        return count;
    };
    size_t noise = reddened(*shadowed, again);
    size_t withBoxes = reddened(*shadowed, boxes);
    std::printf("reddened pixels: %zu between two runs, %zu with bounding boxes\n", noise, withBoxes);
    EXPECT_GT(withBoxes, 3 * noise + 2000);
}
