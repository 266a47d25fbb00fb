// The generator as the build runs it: every file of the Data/ tree, and the
// same bytes on every run.
#include <gtest/gtest.h>

#include <cstdlib>
#include <set>

#include "ToolTestSupport.h"
#include "formats/io/FileData.h"

namespace {

// Runs the generator binary through the shell with the output folder and the font folder as
// single-quoted arguments, so paths with spaces stay one argument each. The result is true only
// for exit status zero.
bool RunGenerator(const std::filesystem::path& folder) {
    const std::string command = std::string("'") + HERON_MAKE_DEMO_DATA + "' '" + folder.string() + "' '" +
                                HERON_FONT_DIR + "'";
    return std::system(command.c_str()) == 0;
}

// Lists each regular file below folder as a path relative to it, with directories left out, and
// sorts the list so the comparison does not depend on iteration order.
std::vector<std::string> FilesUnder(const std::filesystem::path& folder) {
    std::vector<std::string> files;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(folder)) {
        if (entry.is_regular_file()) files.push_back(std::filesystem::relative(entry.path(), folder).string());
    }
    std::sort(files.begin(), files.end());
    return files;
}

// Two separate runs into sibling folders. The first must produce exactly the listed files with no
// extras, and each file must be non-empty and match its copy from the second run byte for byte.
TEST(MakeDemoDataTest, WritesTheSameBytesOnEveryRun) {
    const std::filesystem::path folder = MakeTempFolder("make_demo_data");
    ASSERT_TRUE(RunGenerator(folder / "first"));
    ASSERT_TRUE(RunGenerator(folder / "second"));

    // Files() returns writing order, so it is sorted here to match FilesUnder.
    std::vector<std::string> expected = DemoDataSet::Files();
    std::sort(expected.begin(), expected.end());
    EXPECT_EQ(FilesUnder(folder / "first"), expected);
    for (const std::string& file : expected) {
        std::vector<uint8_t> a, b;
        ASSERT_TRUE(ReadFileData((folder / "first" / file).string(), a)) << file;
        ASSERT_TRUE(ReadFileData((folder / "second" / file).string(), b)) << file;
        EXPECT_FALSE(a.empty()) << file;
        EXPECT_TRUE(a == b) << file << " differs between runs";
    }
    std::filesystem::remove_all(folder);
}

TEST(MakeDemoDataTest, FailsWhenTheFontsAreMissing) {
    const std::filesystem::path folder = MakeTempFolder("make_demo_data_no_fonts");
    // The font folder does not exist; stderr is discarded so the expected "Unable to write" lines
    // stay out of the test output.
    const std::string command = std::string("'") + HERON_MAKE_DEMO_DATA + "' '" + (folder / "Data").string() + "' '" +
                                (folder / "no-fonts").string() + "' 2> /dev/null";
    EXPECT_NE(std::system(command.c_str()), 0);
    std::filesystem::remove_all(folder);
}

TEST(MakeDemoDataTest, MaterialMapsAndSkinsGoToTheEngineOwnReaders) {
    // The engine takes the first of these words found anywhere in a texture
    // path; a name without any would go to SDL_image instead.
    auto reader = [](const std::string& path) -> std::string {
        // Order decides ties: a path holding both "bmp" and "dds" maps to "bmp". E.g.
        // "Data/Models/demo/stone.dds" maps to "dds".
        for (const char* word : {"bmp", "pcx", "dds", "jpg", "jpeg"}) {
            if (path.find(word) != std::string::npos) return word;
        }
        return "SDL_image";
    };
    std::set<std::string> used;
    for (const std::string& file : DemoDataSet::Files()) {
        // Textures are the files under Models/ other than the meshes (.3DS, .md2) and the XML
        // model; e.g. "Models/MD2/vader/DarthVader.pcx" counts, and "Models/demo/kocka.3DS" does
        // not.
        const bool texture = file.find("Models/") == 0 && file.find(".3DS") == std::string::npos &&
                             file.find(".md2") == std::string::npos && file.find(".xml") == std::string::npos;
        if (!texture) continue;
        EXPECT_NE(reader("Data/" + file), "SDL_image") << file;
        used.insert(reader("Data/" + file));
    }
    // Each of the four reader words must be reached by at least one texture.
    EXPECT_EQ(used, (std::set<std::string>{"bmp", "dds", "jpg", "pcx"}));
}

} // namespace
