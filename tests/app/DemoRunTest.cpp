// Runs the built demo as a user would and checks what it prints, the log it
// leaves and how it ends.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <string>
#include <vector>

#include "RunProgram.h"

namespace {
ProgramRun StartDemo(const std::vector<std::string>& args, const std::string& outputPath) {
    return StartProgram(HERON_DEMO_PATH, HERON_RUN_DIR, args, outputPath);
}
}  // namespace

TEST(DemoRun, PrintsTheBootstrapAndEndsAfterTheGivenFrames) {
    std::string screenshot = std::string(HERON_RUN_DIR) + "/test-screenshot.png";
    std::remove(screenshot.c_str());
    ProgramRun run = StartDemo({"--frames", "30", "--screenshot", screenshot}, "demo-frames.out");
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
    };
    at += 3;
    ASSERT_GE(lines.size(), at + loading.size());
    for (size_t i = 0; i < loading.size(); ++i) EXPECT_EQ(lines[at + i], loading[i]) << "line " << at + i;
    EXPECT_NE(std::find(lines.begin(), lines.end(), "Loading Texture: Data/Logo/e3dlogo.png"), lines.end());

    EXPECT_EQ(lines[lines.size() - 2], "Screenshot written: " + screenshot);
    EXPECT_TRUE(StartsWith(lines.back(), "Frames: 30, mean frame time: ")) << lines.back();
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
    int found = std::system(
        "timeout 30 xdotool search --sync --name 'Heron Engine - Shadow Volume Demo' > /dev/null");
    ASSERT_EQ(found, 0) << "the demo window never appeared";
    std::this_thread::sleep_for(std::chrono::milliseconds(300));
    ASSERT_EQ(std::system("xdotool key Escape"), 0);
    EXPECT_EQ(WaitForExit(run.pid, std::chrono::seconds(30)), 0);

    std::vector<std::string> lines = ReadLines(std::string(HERON_RUN_DIR) + "/" + run.outputPath);
    ASSERT_FALSE(lines.empty());
    EXPECT_TRUE(StartsWith(lines.back(), "Frames: "));
    EXPECT_FALSE(StartsWith(lines.back(), "Frames: 1000000,")) << "it ran to the frame limit";
}

TEST(DemoRun, RefusesAnUnknownArgument) {
    ProgramRun run = StartDemo({"--bogus"}, "demo-bogus.out");
    ASSERT_GT(run.pid, 0);
    EXPECT_EQ(WaitForExit(run.pid, std::chrono::seconds(30)), 2);
}
