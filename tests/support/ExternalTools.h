#pragma once
#include <unistd.h>

#include <cctype>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <sstream>
#include <string>
#include <vector>

// Runs Debian's image tools (ImageMagick's convert, libjpeg-turbo's cjpeg and
// djpeg) to make reference files and decodes at test time. Tests skip when a
// tool is missing.

// Full path of a program: /usr/bin first (the distribution's own build),
// then every folder of PATH; empty when there is none.
inline std::string FindTool(const std::string& name) {
    std::vector<std::string> folders = {"/usr/bin"};
    if (const char* path = std::getenv("PATH")) {
        std::stringstream list(path);
        for (std::string folder; std::getline(list, folder, ':');) folders.push_back(folder);
    }
    for (const auto& folder : folders) {
        std::filesystem::path candidate = std::filesystem::path(folder) / name;
        if (!folder.empty() && access(candidate.c_str(), X_OK) == 0) return candidate.string();
    }
    return std::string();
}

// Runs a shell command line; true when it exits with 0.
inline bool RunCommand(const std::string& commandLine) { return std::system(commandLine.c_str()) == 0; }

// Quotes one argument for the shell.
inline std::string ShellQuote(const std::string& text) {
    std::string quoted = "'";
    for (char c : text) quoted += c == '\'' ? std::string("'\\''") : std::string(1, c);
    return quoted + "'";
}

inline std::vector<uint8_t> ReadBytes(const std::filesystem::path& path) {
    std::ifstream file(path, std::ios::binary);
    return std::vector<uint8_t>(std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>());
}

// A fresh folder under the system's temp folder, removed with its files.
class TempFolder {
public:
    TempFolder() {
        std::string pattern = (std::filesystem::temp_directory_path() / "heron-test-XXXXXX").string();
        if (char* made = mkdtemp(pattern.data())) path_ = made;
    }
    ~TempFolder() {
        std::error_code ignored;
        if (!path_.empty()) std::filesystem::remove_all(path_, ignored);
    }
    TempFolder(const TempFolder&) = delete;
    TempFolder& operator=(const TempFolder&) = delete;

    std::string File(const std::string& name) const { return (path_ / name).string(); }

private:
    std::filesystem::path path_;
};

// Every file of a kind under Debian's assimp-testmodels: pictures nobody here wrote.
inline std::vector<std::filesystem::path> ThirdPartyFiles(const std::string& extension) {
    std::vector<std::filesystem::path> files;
    const std::filesystem::path root = "/usr/share/assimp/models";
    std::error_code error;
    for (auto it = std::filesystem::recursive_directory_iterator(root, error);
         !error && it != std::filesystem::recursive_directory_iterator(); it.increment(error)) {
        std::string name = it->path().extension().string();
        for (char& c : name) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
        if (it->is_regular_file() && name == extension) files.push_back(it->path());
    }
    return files;
}
