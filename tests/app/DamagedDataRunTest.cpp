// Damages, one at a time, every file the demo opens from its run folder
// (removed, cut to half its size, cut to ten bytes) and runs the demo for a
// few frames on a copy of the folder: it must neither crash nor hang, end
// with its usual status, and say which file it could not use. Each case is a
// test of its own, so CTest can run them side by side.
#include <gtest/gtest.h>

#include <stdlib.h>

#include <cctype>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <ostream>
#include <set>
#include <string>
#include <vector>

#include "RunProgram.h"

namespace {
namespace fs = std::filesystem;

// Every file the demo opens, relative to its run folder.
const char* const kDemoFiles[] = {
    "Data/Font/font.tga",
    "Data/Logo/e3dlogo.png",
    "Data/MousePointer.png",
    "Data/Models/MD2/r2d2/r2d2.pcx",
    "Data/Models/MD2/r2d2/tris.md2",
    "Data/Models/MD2/vader/DarthVader.pcx",
    "Data/Models/MD2/vader/tris.md2",
    "Data/Models/demo/26_okolie.3DS",
    "Data/Models/demo/3anuloid.3DS",
    "Data/Models/demo/kocka.3DS",
    // The material maps the 3DS files name.
    "Data/Models/demo/brass.dds",
    "Data/Models/demo/floor.jpg",
    "Data/Models/demo/stone.dds",
    "Data/Models/demo/wall.bmp",
    "shaders/color.frag",
    "shaders/color.vert",
    "shaders/dirPerPixel.frag",
    "shaders/dirPerPixel.vert",
    "shaders/dirPerPixelTEX.frag",
    "shaders/dirPerPixelTEX.vert",
    "shaders/dirPerVertex.frag",
    "shaders/dirPerVertex.vert",
    "shaders/dirPerVertexTEX.frag",
    "shaders/dirPerVertexTEX.vert",
    "shaders/hfield.frag",
    "shaders/hfield.vert",
    "shaders/pointlight.frag",
    "shaders/pointlight.vert",
    "shaders/simpleTexture.frag",
    "shaders/simpleTexture.vert",
    "shaders/spotlight.frag",
    "shaders/spotlight.vert",
    "shaders/toonf2.frag",
    "shaders/toonf2.vert",
};

// Text is drawn everywhere: without its font sheet the demo cannot go on
// and ends with status 1. Nothing else stops it.
const char* const kFontSheet = "Data/Font/font.tga";

enum class Damage { Removed, CutToHalf, CutToTenBytes };

struct DamageCase {
    std::string file;
    Damage damage;
};

std::string DamageName(Damage damage) {
    switch (damage) {
        case Damage::Removed: return "removed";
        case Damage::CutToHalf: return "cut_to_half";
        case Damage::CutToTenBytes: return "cut_to_ten_bytes";
    }
    return "";
}

void PrintTo(const DamageCase& c, std::ostream* os) { *os << c.file << " " << DamageName(c.damage); }

std::vector<DamageCase> AllCases() {
    std::vector<DamageCase> cases;
    for (const char* file : kDemoFiles)
        for (Damage damage : {Damage::Removed, Damage::CutToHalf, Damage::CutToTenBytes})
            cases.push_back({file, damage});
    return cases;
}

std::string CaseName(const testing::TestParamInfo<DamageCase>& info) {
    std::string name = info.param.file + "_" + DamageName(info.param.damage);
    for (char& c : name)
        if (!std::isalnum(static_cast<unsigned char>(c))) c = '_';
    return name;
}

// A copy of the demo's run folder (Data/ and shaders/) that a test may damage.
class RunFolderCopy {
public:
    RunFolderCopy() {
        std::string pattern = testing::TempDir() + "heron-damaged-XXXXXX";
        if (mkdtemp(&pattern[0])) folder_ = pattern;
        for (const char* part : {"Data", "shaders"})
            fs::copy(fs::path(HERON_RUN_DIR) / part, folder_ / part, fs::copy_options::recursive);
    }
    ~RunFolderCopy() {
        std::error_code ignored;
        fs::remove_all(folder_, ignored);
    }
    RunFolderCopy(const RunFolderCopy&) = delete;
    RunFolderCopy& operator=(const RunFolderCopy&) = delete;

    const fs::path& Folder() const { return folder_; }

private:
    fs::path folder_;
};

void Apply(const fs::path& file, Damage damage) {
    switch (damage) {
        case Damage::Removed: fs::remove(file); break;
        case Damage::CutToHalf: fs::resize_file(file, fs::file_size(file) / 2); break;
        case Damage::CutToTenBytes: fs::resize_file(file, 10); break;
    }
}

struct DemoRun {
    int status;
    // Standard output, then standard error.
    std::vector<std::string> lines;
};

DemoRun RunDemoIn(const fs::path& folder, const std::vector<std::string>& args) {
    ProgramRun run = StartProgram(HERON_DEMO_PATH, folder.string(), args, "demo.out", "demo.err");
    EXPECT_GT(run.pid, 0);
    // A hang is a failure too; the sanitizer build is slow to start.
    DemoRun result{WaitForExit(run.pid, std::chrono::seconds(120)), ReadLines((folder / "demo.out").string())};
    for (const std::string& line : ReadLines((folder / "demo.err").string())) result.lines.push_back(line);
    return result;
}

// The lines a good load prints with the path in them: the font and texture
// progress lines, and the 3DS reader's bare material map names.
bool IsProgressLine(const std::string& line, const std::string& file) {
    return line == file || line == "Loading Font: " + file || line == "Loading Texture: " + file;
}

class DamagedDemoData : public testing::TestWithParam<DamageCase> {};
}  // namespace

TEST_P(DamagedDemoData, DemoEndsAsUsualAndNamesTheFile) {
    const DamageCase& c = GetParam();
    RunFolderCopy copy;
    ASSERT_TRUE(fs::exists(copy.Folder() / c.file)) << "the run folder lacks " << c.file;
    Apply(copy.Folder() / c.file, c.damage);
    DemoRun run = RunDemoIn(copy.Folder(), {"--windowed", "--frames", "3"});

    std::string output;
    for (const std::string& line : run.lines) output += line + "\n";
    ASSERT_NE(run.status, -1) << "the demo hung\n" << output;
    ASSERT_NE(run.status, -2) << "a signal ended the demo\n" << output;
    EXPECT_EQ(run.status, c.file == kFontSheet ? 1 : 0) << output;
    bool named = false;
    for (const std::string& line : run.lines) {
        named = named || (line.find(c.file) != std::string::npos && !IsProgressLine(line, c.file));
        EXPECT_EQ(line.find("Sanitizer"), std::string::npos) << output;
        EXPECT_EQ(line.find("runtime error:"), std::string::npos) << output;
    }
    EXPECT_TRUE(named) << "no message names " << c.file << "\n" << output;
}

INSTANTIATE_TEST_SUITE_P(EveryFile, DamagedDemoData, testing::ValuesIn(AllCases()), CaseName);

// The table above must follow the demo: strace lists what an intact run
// really opens from its folder.
TEST(DamagedDemoDataFiles, AreEveryFileTheDemoOpens) {
    if (std::system("command -v strace > /dev/null") != 0) GTEST_SKIP() << "strace is not installed";
    RunFolderCopy copy;
    const std::string trace = (copy.Folder() / "open.trace").string();
    // strace takes no preloaded libraries, and the demo's leak check (which
    // would trace it too) stays off under it.
    const std::string command = "cd '" + copy.Folder().string() +
                                "' && env -u LD_PRELOAD SDL_AUDIODRIVER=dummy ASAN_OPTIONS=detect_leaks=0"
                                " strace -f -qq -e trace=open,openat -o '" + trace + "' '" + HERON_DEMO_PATH +
                                "' --windowed --frames 2 > /dev/null 2>&1";
    ASSERT_EQ(std::system(command.c_str()), 0);
    std::set<std::string> opened;
    for (const std::string& line : ReadLines(trace)) {
        for (const char* folder : {"\"Data/", "\"shaders/"}) {
            size_t start = line.find(folder);
            if (start == std::string::npos) continue;
            size_t end = line.find('"', start + 1);
            if (end != std::string::npos) opened.insert(line.substr(start + 1, end - start - 1));
        }
    }
    EXPECT_EQ(opened, std::set<std::string>(std::begin(kDemoFiles), std::end(kDemoFiles)));
}
