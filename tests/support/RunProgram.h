#pragma once
// Runs one of the built programs as a user would, from its run folder, with
// its standard output going to a file there.
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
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
    std::string outputPath;
};

// Starts `program` in `runDir`; its output goes to outputPath (relative to
// runDir), its error stream to errorPath (nowhere when empty). pid is -1 when
// it could not start. When HERON_TEST_LAUNCHER is set, its shell words come
// before the program: CI runs the programs with leak checks that way, leaving
// the test binaries and the tools they call as they are.
inline ProgramRun StartProgram(const std::string& program, const std::string& runDir,
                               const std::vector<std::string>& args, const std::string& outputPath,
                               const std::string& errorPath = "") {
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    const char* launcher = std::getenv("HERON_TEST_LAUNCHER");
    std::string command = "cd '" + runDir + "' && exec " + (launcher ? std::string(launcher) + " " : "") + "'" +
                          program + "'";
    for (const auto& arg : args) command += " '" + arg + "'";
    command += " > '" + outputPath + "' 2>" + (errorPath.empty() ? "/dev/null" : "'" + errorPath + "'");
    const char* argv[] = {"/bin/sh", "-c", command.c_str(), nullptr};
    ProgramRun run;
    run.outputPath = outputPath;
    if (posix_spawn(&run.pid, "/bin/sh", nullptr, nullptr, const_cast<char**>(argv), environ) != 0)
        run.pid = -1;
    return run;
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
