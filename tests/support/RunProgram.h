#pragma once
// Runs one of the built programs as a user would, from its run folder, with
// its standard output going to a file there.
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <thread>
#include <vector>

extern char** environ;

inline std::vector<std::string> ReadLines(const std::string& path) {
    std::ifstream in(path);
    std::vector<std::string> lines;
    for (std::string line; std::getline(in, line);) lines.push_back(line);
    return lines;
}

inline bool StartsWith(const std::string& text, const std::string& prefix) {
    return text.compare(0, prefix.size(), prefix) == 0;
}

struct ProgramRun {
    pid_t pid = -1;
    std::string runDir;
    // Relative to runDir (or absolute): standard output and standard error.
    std::string outputPath;
    std::string errorPath;
    // Relative to runDir: the dynamic loader's report on the libraries it
    // loaded, with "." and the pid added.
    std::string loaderReport;
};

// The folder of sdl12-compat's libSDL-1.2.so.0 when the test run asks for
// it (HERON_SDL12_COMPAT_DIR, set by CTest for the second pass of the
// end-to-end tests); empty for the classic SDL 1.2 the programs link with.
inline std::string Sdl12CompatDir() {
    const char* dir = std::getenv("HERON_SDL12_COMPAT_DIR");
    return dir ? dir : "";
}

// Starts `program` in `runDir`, with sdl12-compat loaded first when the test
// run asks for it; its output goes to outputPath (relative to runDir), its
// error stream to errorPath (beside the output, ".err" added, when empty).
// pid is -1 when it could not start. When HERON_TEST_LAUNCHER is set, its
// shell words come before the program: CI runs the programs with leak checks
// that way, leaving the test binaries and the tools they call as they are.
inline ProgramRun StartProgram(const std::string& program, const std::string& runDir,
                               const std::vector<std::string>& args, const std::string& outputPath,
                               const std::string& errorPath = "") {
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    ProgramRun run;
    run.runDir = runDir;
    run.outputPath = outputPath;
    run.errorPath = errorPath.empty() ? outputPath + ".err" : errorPath;
    run.loaderReport = outputPath + ".ld";
    // One report per output name: those of earlier runs go.
    std::error_code error;
    const std::filesystem::path report = std::filesystem::path(runDir) / run.loaderReport;
    for (const auto& entry : std::filesystem::directory_iterator(report.parent_path(), error))
        if (StartsWith(entry.path().filename().string(), report.filename().string() + "."))
            std::filesystem::remove(entry.path(), error);
    // The shell, and a launcher, give their pid to the program they exec, so
    // the loader's report names the program's pid.
    const char* launcher = std::getenv("HERON_TEST_LAUNCHER");
    std::string command = "cd '" + runDir + "' && LD_DEBUG=libs LD_DEBUG_OUTPUT='" + run.loaderReport + "'";
    if (!Sdl12CompatDir().empty()) command += " LD_LIBRARY_PATH='" + Sdl12CompatDir() + "'";
    command += " exec " + (launcher ? std::string(launcher) + " " : "") + "'" + program + "'";
    for (const auto& arg : args) command += " '" + arg + "'";
    command += " > '" + outputPath + "' 2> '" + run.errorPath + "'";
    const char* argv[] = {"/bin/sh", "-c", command.c_str(), nullptr};
    if (posix_spawn(&run.pid, "/bin/sh", nullptr, nullptr, const_cast<char**>(argv), environ) != 0)
        run.pid = -1;
    return run;
}

inline std::vector<std::string> Output(const ProgramRun& run) {
    return ReadLines((std::filesystem::path(run.runDir) / run.outputPath).string());
}

inline std::vector<std::string> ErrorOutput(const ProgramRun& run) {
    return ReadLines((std::filesystem::path(run.runDir) / run.errorPath).string());
}

// The path of the libSDL-1.2.so.0 the finished run started, as the dynamic
// loader reported it; empty when it started none.
inline std::string LoadedSdlLibrary(const ProgramRun& run) {
    const std::string marker = "calling init: ";
    for (const std::string& line : ReadLines(run.runDir + "/" + run.loaderReport + "." + std::to_string(run.pid))) {
        size_t at = line.find(marker);
        if (at != std::string::npos && line.find("/libSDL-1.2.so.0") != std::string::npos)
            return line.substr(at + marker.size());
    }
    return "";
}

// Empty when the finished run started the SDL 1.2 the test run asked for:
// sdl12-compat's from its folder, or otherwise the classic one; else what
// went wrong.
inline std::string WrongSdlLibrary(const ProgramRun& run) {
    const std::string loaded = LoadedSdlLibrary(run);
    if (loaded.empty()) return "the loader reported no libSDL-1.2";
    if (Sdl12CompatDir().empty())
        return loaded.find("sdl12-compat") == std::string::npos ? "" : "asked for classic SDL 1.2, loaded " + loaded;
    std::error_code error;
    const auto folder = std::filesystem::canonical(std::filesystem::path(loaded).parent_path(), error);
    if (folder == std::filesystem::canonical(Sdl12CompatDir(), error)) return "";
    return "asked for " + Sdl12CompatDir() + ", loaded " + loaded;
}

// Exit status, or -1 when the program was still running after the timeout
// (it is then killed), or -2 when a signal ended it.
inline int WaitForExit(pid_t pid, std::chrono::seconds timeout) {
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

inline bool HaveXdotool() {
    return std::system("command -v xdotool > /dev/null") == 0;
}

// Waits up to 30 s for a window of that title and gives it the keyboard.
// Without a window manager keys go where the focus is, and a program on
// SDL 2 (sdl12-compat) leaves no focus at all when its window closes.
inline bool FocusWindow(const std::string& title) {
    return std::system(("timeout 30 xdotool search --sync --name '" + title + "' windowfocus --sync > /dev/null").c_str()) == 0;
}
