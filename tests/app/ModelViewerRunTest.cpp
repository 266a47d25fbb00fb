// Runs HeronView as a user would: on assimp's sample models (framed on the
// ground and shadowed), on every MD2 and 3DS file of that package, on files
// its readers refuse, and with real key presses.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>
#include <thread>
#include <vector>

#include "ImageMagick.h"
#include "RunProgram.h"
#include "TempFile.h"

namespace {

const std::string kAssimp = "/usr/share/assimp/models/";

// Uses one known file as the sign that the whole sample package is installed; each test skips
// rather than fails when it is absent.
bool HaveAssimpModels() {
    return std::filesystem::exists(kAssimp + "MD2/sydney.md2");
}

// Every run starts the built viewer in the shared run folder, and its output goes to outputPath
// there, which is where the shadow test reads it back.
ProgramRun StartViewer(const std::vector<std::string>& args, const std::string& outputPath) {
    return StartProgram(HERON_VIEWER_PATH, HERON_RUN_DIR, args, outputPath);
}

// Report lines carry variable tails such as load times and counts, so checks match only their
// fixed start.
bool HasLineStartingWith(const std::vector<std::string>& lines, const std::string& prefix) {
    return std::any_of(lines.begin(), lines.end(), [&](const std::string& l) { return StartsWith(l, prefix); });
}

// Rebuilds captured lines into one text, only to print it in failure messages.
std::string Joined(const std::vector<std::string>& lines) {
    std::string text;
    for (const std::string& line : lines) text += line + "\n";
    return text;
}

// A file that cannot be opened gives an empty vector, because its stream ends at once.
std::vector<uint8_t> ReadBytes(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return std::vector<uint8_t>(std::istreambuf_iterator<char>(in), {});
}

// A finished run's last frame, packed RGB, top row first.
struct Frame {
    std::vector<uint8_t> rgb;
    // Rows are 1024 pixels of 3 bytes, the size Capture checks; for example, (2,1) starts at byte
    // 3*(1024+2)=3078.
    const uint8_t* At(int x, int y) const { return &rgb[3 * (size_t(y) * 1024 + size_t(x))]; }
    // The sum of the channels, from 0 to 765, is the single scale on which ground, model and
    // shadow are compared.
    int Brightness(int x, int y) const { return At(x, y)[0] + At(x, y)[1] + At(x, y)[2]; }
};

// Runs the viewer on a model for two frames and reads the screenshot back.
Frame Capture(const std::string& name, std::vector<std::string> args) {
    // Removing the old screenshot first means a run that writes none cannot pass on a stale image.
    const std::string screenshot = std::string(HERON_RUN_DIR) + "/" + name + ".png";
    std::remove(screenshot.c_str());
    args.insert(args.end(), {"--windowed", "--frames", "2", "--screenshot", screenshot});
    ProgramRun run = StartViewer(args, name + ".out");
    // EXPECT rather than ASSERT, so the screenshot is still decoded and the message carries the
    // viewer's error output.
    EXPECT_EQ(WaitForExit(run.pid, std::chrono::seconds(60)), 0) << name << "\n" << Joined(ErrorOutput(run));
    Frame frame;
    frame.rgb = ImageMagick().Decode(screenshot, "rgb");
    // Every later pixel read assumes exactly 1024x768 packed RGB.
    EXPECT_EQ(frame.rgb.size(), 1024u * 768u * 3u) << name;
    return frame;
}

// Between the summary at the top and the key help at the bottom, where the
// model is framed and its shadow falls.
constexpr int kSceneTop = 260, kSceneBottom = 720, kSceneLeft = 120, kSceneRight = 1000;

// One model to view: its file under kAssimp, extra arguments placed after the path, and the start
// of the summary line the viewer must print.
struct ViewedModel {
    const char* file;
    std::vector<std::string> extra;
    const char* firstLine;
};

// gtest prints a parameter with this, so messages show only the file name.
void PrintTo(const ViewedModel& model, std::ostream* out) {
    *out << model.file;
}

class ModelViewerFrames : public ::testing::TestWithParam<ViewedModel> {};

}  // namespace

// Each model is captured twice, differing only in --no-shadows, so comparing the two pixel by
// pixel isolates the shadow from the lighting.
TEST_P(ModelViewerFrames, ShowTheModelOnTheGroundWithItsShadow) {
    if (!HaveAssimpModels() || !ImageMagick().Found()) GTEST_SKIP() << "assimp-testmodels or ImageMagick missing";
    const ViewedModel& model = GetParam();
    // For example, "MD2/sydney.md2" gives "viewer-sydney", and the plain capture is
    // "viewer-sydney-plain".
    const std::string name = "viewer-" + std::filesystem::path(model.file).stem().string();
    std::vector<std::string> args = {kAssimp + model.file};
    args.insert(args.end(), model.extra.begin(), model.extra.end());
    Frame shadowed = Capture(name, args);
    // The plain capture keeps the same extra arguments, so skin and animation match the shadowed
    // frame.
    args.push_back("--no-shadows");
    Frame plain = Capture(name + "-plain", args);
    ASSERT_EQ(shadowed.rgb.size(), plain.rgb.size());
    ASSERT_FALSE(plain.rgb.empty());

    // Only the shadowed run's output is checked, such as viewer-sydney.out.
    std::vector<std::string> lines = ReadLines(std::string(HERON_RUN_DIR) + "/" + name + ".out");
    EXPECT_TRUE(HasLineStartingWith(lines, model.firstLine)) << Joined(lines);
    EXPECT_TRUE(HasLineStartingWith(lines, "Faces: ")) << Joined(lines);

    // The lit ground, measured where the model never stands: the lower
    // corners, away from the middle of the view.
    long ground = 0, samples = 0;
    // 40 rows by 6 columns give 240 samples, taken from both lower corners.
    for (int y = 660; y < 700; ++y)
        for (int x : {20, 40, 60, 960, 980, 1000}) {
            ground += plain.Brightness(x, y);
            ++samples;
        }
    // Integer division, so ground is the mean brightness rounded down.
    ground /= samples;
    // The model: pixels unlike the grey ground, coloured or much darker than
    // it (its sides turned from the light), in the middle of the view; the
    // ground alone, in the lower corners, has hardly any.
    auto unlikeGround = [&](int x, int y) {
        const uint8_t* p = plain.At(x, y);
        // The clear colour where no ground is (0.13, 0.14, 0.17).
        if (std::abs(p[0] - 33) + std::abs(p[1] - 36) + std::abs(p[2] - 43) < 6) return false;
        // A spread above 30 means coloured; brightness below 60% of ground means much darker, so
        // with ground 450 any pixel under 270 counts.
        int spread = std::max({p[0], p[1], p[2]}) - std::min({p[0], p[1], p[2]});
        return spread > 30 || plain.Brightness(x, y) * 10 < ground * 6;
    };
    // Two strips 100 pixels wide over rows 600 to 719 hold 24000 pixels; fewer than 100 unlike
    // ground shows that the classifier leaves plain ground alone.
    size_t cornerPixels = 0;
    for (int y = 600; y < 720; ++y)
        for (int x = 0; x < 100; ++x) cornerPixels += unlikeGround(x, y) + unlikeGround(1023 - x, y);
    EXPECT_LT(cornerPixels, 100u);
    size_t modelPixels = 0, shadowPixels = 0;
    std::vector<double> ratios;
    // The scene rectangle is 880 by 460 pixels.
    for (int y = kSceneTop; y < kSceneBottom; ++y)
        for (int x = kSceneLeft; x < kSceneRight; ++x) {
            modelPixels += unlikeGround(x, y);
            // Shadow: lit ground darkened to about half with shadows on.
            if (plain.Brightness(x, y) * 10 > ground * 8 && shadowed.Brightness(x, y) * 4 < plain.Brightness(x, y) * 3) {
                ++shadowPixels;
                ratios.push_back(double(shadowed.Brightness(x, y)) / plain.Brightness(x, y));
            }
        }
    // Printed on every run, so the margins over the thresholds can be seen even when the test
    // passes.
    std::printf("%s: ground brightness %ld, model pixels %zu, shadow pixels %zu\n", model.file, ground, modelPixels,
                shadowPixels);
    EXPECT_GT(modelPixels, 3000u) << "the model does not show";
    // ASSERT, so ratios is never empty when its middle element is taken below.
    ASSERT_GT(shadowPixels, 3000u) << "no shadow on the ground";
    // The median comes from a partial sort, so a few pixels at shadow edges, darkened less, do not
    // pull it.
    std::nth_element(ratios.begin(), ratios.begin() + long(ratios.size() / 2), ratios.end());
    // Accepts medians from 0.42 to 0.58.
    EXPECT_NEAR(ratios[ratios.size() / 2], 0.5, 0.08) << "shadows keep half the light";
}

// The four models include faerie with a separate skin and an animation, and a 3DS file without an
// extension.
INSTANTIATE_TEST_SUITE_P(
    AssimpModels, ModelViewerFrames,
    ::testing::Values(ViewedModel{"MD2/sydney.md2", {}, "sydney.md2: MD2, loaded in "},
                      ViewedModel{"MD2/faerie.md2", {"--skin", kAssimp + "MD2/faerie2.bmp", "--animation", "run"},
                                  "faerie.md2: MD2, loaded in "},
                      ViewedModel{"3DS/test1.3ds", {}, "test1.3ds: 3DS, loaded in "},
                      // No extension: known by its first chunk.
                      ViewedModel{"3DS/testFormatDetection", {}, "testFormatDetection: 3DS, loaded in "}),
    [](const ::testing::TestParamInfo<ViewedModel>& param) {
        std::string name = std::filesystem::path(param.param.file).stem().string();
        // Test names come from the file stem, so faerie becomes "faerieWithSkinAndAnimation"; the
        // stems differ, so the names stay unique.
        return name + (param.param.extra.empty() ? "" : "WithSkinAndAnimation");
    });

TEST(ModelViewerRun, EveryAssimpMd2And3dsFileOpensOrIsRefusedByItsReader) {
    if (!HaveAssimpModels()) GTEST_SKIP() << "assimp-testmodels is not installed";
    std::vector<std::string> files;
    for (const char* folder : {"MD2", "3DS"})
        for (const auto& entry : std::filesystem::directory_iterator(kAssimp + folder)) {
            std::string extension = entry.path().extension().string();
            // Lowercasing lets ".MD2" or ".3DS" spellings join the sweep.
            std::transform(extension.begin(), extension.end(), extension.begin(), ::tolower);
            if (extension == ".md2" || extension == ".3ds") files.push_back(entry.path().string());
        }
    // At least 10 files, so a sweep that found almost nothing cannot pass.
    ASSERT_GE(files.size(), 10u);
    for (const std::string& file : files) {
        ProgramRun run = StartViewer({file, "--windowed", "--frames", "1"}, "viewer-sweep.out");
        int status = WaitForExit(run.pid, std::chrono::seconds(60));
        std::vector<std::string> errors = ErrorOutput(run);
        // Status 0 must have drawn the model; status 1 is a refusal; any other status is reported
        // as a crash or hang.
        if (status == 0) {
            EXPECT_TRUE(HasLineStartingWith(Output(run), "Faces: ")) << file;
        } else {
            // Refused: the reader's message, then the viewer's line.
            EXPECT_EQ(status, 1) << file << " crashed or hung";
            EXPECT_TRUE(HasLineStartingWith(errors, "HeronView: ")) << file << "\n" << Joined(errors);
        }
    }
}

namespace {
// One file the viewer must refuse, with the message that identifies the reader that refused it.
struct RefusedCase {
    const char* name;
    // Writes the file (a path in the test's temporary folder) and gives
    // the viewer's arguments.
    std::vector<std::string> (*make)();
    // Expected on standard output (or, when onError, standard error), with
    // %s for the model's path.
    const char* readerMessage;
    bool onError;
};

// Plain concatenation, relying on TempDir ending in a separator.
std::string Temp(const std::string& name) {
    return testing::TempDir() + name;
}

std::string WithPath(const char* text, const std::string& path) {
    std::string result = text;
    size_t at = result.find("%s");
    // Only the first %s is replaced; a message without one, like the XML case, is used unchanged.
    if (at != std::string::npos) result.replace(at, 2, path);
    return result;
}

const RefusedCase kRefused[] = {
    {"cut.md2",
     [] {
         // The file keeps the start of a real MD2, so it is read as MD2, but the data it points to
         // lies past the 4000 kept bytes.
         std::vector<uint8_t> bytes = ReadBytes(kAssimp + "MD2/sydney.md2");
         bytes.resize(4000);
         return std::vector<std::string>{WriteTempFile("cut.md2", bytes)};
     },
     "Invalid file format (data past the end of the file): %s!", true},
    {"notes.md2",
     [] { return std::vector<std::string>{WriteTempFile("notes.md2", {'a', ' ', 'n', 'o', 't', 'e'})}; },
     "Invalid file format (shorter than its header): %s!", true},
    {"cut.3ds",
     [] {
         std::vector<uint8_t> bytes = ReadBytes(kAssimp + "3DS/fels.3ds");
         bytes.resize(600);
         return std::vector<std::string>{WriteTempFile("cut.3ds", bytes)};
     },
     "Unable to load damaged 3DS file (chunk longer than its parent): %s!", false},
    {"missing.3DS", [] { return std::vector<std::string>{Temp("missing.3DS")}; }, "Unable to find the file: %s!",
     false},
    {"bad.xml",
     [] {
         const std::string text = "<HeronModelFormat><model numsubobjects=\"0\" nummaterials=\"0\"/></HeronModelFormat>";
         return std::vector<std::string>{WriteTempFile("bad.xml", std::vector<uint8_t>(text.begin(), text.end()))};
     },
     "Model Name not found in the xml! Not a valid Heron Engine Model file!", false},
    {"notes.txt",
     [] { return std::vector<std::string>{WriteTempFile("notes.txt", {'h', 'i'})}; },
     "HeronView: %s is no MD2, 3DS or XML model, by its name or by its content", true},
    {"unknown animation",
     [] { return std::vector<std::string>{kAssimp + "MD2/sydney.md2", "--animation", "dance"}; },
     "HeronView: no animation named \"dance\" in %s (it has: stand, run0, attack,", true},
};
}  // namespace

TEST(ModelViewerRun, RefusedFilesEndWithTheReadersMessageAndStatusOne) {
    if (!HaveAssimpModels()) GTEST_SKIP() << "assimp-testmodels is not installed";
    for (const RefusedCase& c : kRefused) {
        SCOPED_TRACE(c.name);
        std::vector<std::string> args = c.make();
        // Every make function puts the model path first, and that path replaces %s.
        const std::string path = args.front();
        args.insert(args.end(), {"--windowed", "--frames", "1"});
        ProgramRun run = StartViewer(args, "viewer-refused.out");
        EXPECT_EQ(WaitForExit(run.pid, std::chrono::seconds(60)), 1);
        const std::vector<std::string> lines = c.onError ? ErrorOutput(run) : Output(run);
        const std::string expected = WithPath(c.readerMessage, path);
        // Matched anywhere in a line, so the message may sit inside longer text.
        EXPECT_TRUE(std::any_of(lines.begin(), lines.end(),
                                [&](const std::string& l) { return l.find(expected) != std::string::npos; }))
            << "expected: " << expected << "\n" << Joined(lines);
        EXPECT_FALSE(HasLineStartingWith(Output(run), "Faces: ")) << "nothing is shown";
        // Whichever stream holds the reader's message, each refusal also ends with the viewer's
        // own line on standard error.
        EXPECT_TRUE(HasLineStartingWith(ErrorOutput(run), "HeronView: ")) << Joined(ErrorOutput(run));
    }
}

TEST(ModelViewerRun, ContentOverrulesAnExtensionThatLies) {
    if (!HaveAssimpModels()) GTEST_SKIP() << "assimp-testmodels is not installed";
    // MD2 bytes under a .3ds name: the reader must be chosen by content, as the "MD2" in the
    // summary shows.
    const std::string figure = WriteTempFile("figure.3ds", ReadBytes(kAssimp + "MD2/sydney.md2"));
    ProgramRun run = StartViewer({figure, "--windowed", "--frames", "1"}, "viewer-lying.out");
    ASSERT_EQ(WaitForExit(run.pid, std::chrono::seconds(60)), 0);
    std::vector<std::string> lines = Output(run);
    EXPECT_TRUE(HasLineStartingWith(lines, "figure.3ds: MD2, loaded in ")) << Joined(lines);
    EXPECT_TRUE(HasLineStartingWith(lines, "Faces: 679   Vertices: 342   Frames: 198")) << Joined(lines);
    // No skin beside it under its name: the plain one, and the viewer says so.
    EXPECT_TRUE(HasLineStartingWith(lines, "No skin given or found beside the model")) << Joined(lines);
}

TEST(ModelViewerRun, KeysStepTheAnimationsAndFlipTheSwitches) {
    if (!HaveAssimpModels()) GTEST_SKIP() << "assimp-testmodels is not installed";
    if (!HaveXdotool()) GTEST_SKIP() << "xdotool is not installed";
    // A frame limit this large keeps the viewer running until Escape closes it.
    ProgramRun run = StartViewer({kAssimp + "MD2/sydney.md2", "--windowed", "--frames", "1000000"}, "viewer-keys.out");
    ASSERT_GT(run.pid, 0);
    // The window is found by a title that includes the file name, and it is focused so xdotool's
    // keys reach it.
    ASSERT_TRUE(FocusWindow("HeronView - sydney.md2")) << "the viewer's window never appeared";
    std::this_thread::sleep_for(std::chrono::milliseconds(300));
    // One frame takes one event: keys a little apart, so each has its frame.
    for (const char* key : {"n", "n", "p", "p", "p", "s", "w", "b", "Escape"}) {
        ASSERT_EQ(std::system(("xdotool key " + std::string(key)).c_str()), 0);
        std::this_thread::sleep_for(std::chrono::milliseconds(150));
    }
    EXPECT_EQ(WaitForExit(run.pid, std::chrono::seconds(30)), 0);
    std::vector<std::string> lines = Output(run);
    // Order follows the keys: n to run0, n to attack, p back to run0, p to stand, p from the first
    // animation to death, then s, w and b; Escape adds no line.
    const std::vector<std::string> expected = {"Playing: run0 40-45",   "Playing: attack 46-53", "Playing: run0 40-45",
                                               "Playing: stand 0-39",   "Playing: death 178-196", "Shadows: off",
                                               "Wireframe: on",         "Bounding boxes: on"};
    std::vector<std::string> reported;
    for (const std::string& line : lines)
        if (std::find(expected.begin(), expected.end(), line) != expected.end()) reported.push_back(line);
    EXPECT_EQ(reported, expected) << Joined(lines);
}

TEST(ModelViewerRun, RunsOnTheSdlLibraryTheTestRunAsksFor) {
    if (!HaveAssimpModels()) GTEST_SKIP() << "assimp-testmodels is not installed";
    ProgramRun run = StartViewer({kAssimp + "MD2/sydney.md2", "--windowed", "--frames", "1"}, "viewer-sdl.out");
    ASSERT_EQ(WaitForExit(run.pid, std::chrono::seconds(60)), 0);
    // An empty answer means the viewer ran on the SDL library the test run asked for.
    EXPECT_EQ(WrongSdlLibrary(run), "");
}
