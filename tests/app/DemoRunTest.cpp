// Runs the built demo as a user would and checks what it prints, the log it
// leaves and how it ends.
#include <gtest/gtest.h>

#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

extern char** environ;

namespace {

std::vector<std::string> ReadLines(const std::string& path) {
    std::ifstream in(path);
    std::vector<std::string> lines;
    for (std::string line; std::getline(in, line);) lines.push_back(line);
    return lines;
}

struct DemoRun {
    pid_t pid = -1;
    std::string outputPath;
};

// Starts the demo in the run folder with its output going to a file.
DemoRun StartDemo(const std::vector<std::string>& args, const std::string& outputPath) {
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    std::string command = std::string("cd '") + HERON_RUN_DIR + "' && exec '" + HERON_DEMO_PATH + "'";
    for (const auto& arg : args) command += " '" + arg + "'";
    command += " > '" + outputPath + "' 2>/dev/null";
    const char* argv[] = {"/bin/sh", "-c", command.c_str(), nullptr};
    DemoRun run;
    run.outputPath = outputPath;
    if (posix_spawn(&run.pid, "/bin/sh", nullptr, nullptr, const_cast<char**>(argv), environ) != 0)
        run.pid = -1;
    return run;
}

// Exit status, or -1 when the demo was still running after the timeout (it is then killed).
int WaitForExit(pid_t pid, std::chrono::seconds timeout) {
    auto deadline = std::chrono::steady_clock::now() + timeout;
    int status = 0;
    while (std::chrono::steady_clock::now() < deadline) {
        if (waitpid(pid, &status, WNOHANG) == pid) return WIFEXITED(status) ? WEXITSTATUS(status) : -2;
        std::this_thread::sleep_for(std::chrono::milliseconds(50));
    }
    kill(pid, SIGKILL);
    waitpid(pid, &status, 0);
    return -1;
}

bool StartsWith(const std::string& text, const std::string& prefix) {
    return text.compare(0, prefix.size(), prefix) == 0;
}

}  // namespace

TEST(DemoRun, PrintsTheBootstrapAndEndsAfterTheGivenFrames) {
    std::string screenshot = std::string(HERON_RUN_DIR) + "/test-screenshot.png";
    std::remove(screenshot.c_str());
    DemoRun run = StartDemo({"--frames", "30", "--screenshot", screenshot}, "demo-frames.out");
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
    if (std::system("command -v xdotool > /dev/null") != 0) GTEST_SKIP() << "xdotool is not installed";
    DemoRun run = StartDemo({"--frames", "1000000"}, "demo-escape.out");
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
    DemoRun run = StartDemo({"--bogus"}, "demo-bogus.out");
    ASSERT_GT(run.pid, 0);
    EXPECT_EQ(WaitForExit(run.pid, std::chrono::seconds(30)), 2);
}
