/*
 * Tests Console, which formats printf-style text and hands it, with a level and a stream, to a
 * replaceable sink. One test records what an installed sink receives, including text longer than a
 * stack buffer. One redirects descriptors 1 and 2 to files to see what the default sink writes.
 * One shows that ConsoleCapture objects nest and hand the sink back.
 */
#include "formats/io/Console.h"

#include <gtest/gtest.h>

#include <fcntl.h>
#include <unistd.h>

#include <cstdio>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "ConsoleCapture.h"

namespace {

struct Message {
    ConsoleLevel level;
    ConsoleStream stream;
    std::string text;
};

// A function-local static gives Record, a plain function pointer that cannot capture, somewhere to
// store messages; the test clears it before use.
std::vector<Message>& Received() {
    static std::vector<Message> received;
    return received;
}

void Record(ConsoleLevel level, ConsoleStream stream, const char* text) { Received().push_back({level, stream, text}); }

// Runs `write` with the process's standard output and error sent to files,
// and answers what reached each.
void RunWithStreamsInFiles(void (*write)(), std::string& out, std::string& err) {
    const std::string outPath = testing::TempDir() + "console-out.txt";
    const std::string errPath = testing::TempDir() + "console-err.txt";
    // Flushing first keeps text already buffered in stdout out of the capture file.
    std::fflush(stdout);
    // The original descriptors are duplicated so they can be put back afterwards; without them the
    // test run's own output would keep going to the files.
    const int savedOut = dup(1), savedErr = dup(2);
    const int outFile = open(outPath.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
    const int errFile = open(errPath.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
    dup2(outFile, 1);
    dup2(errFile, 2);
    write();
    // stdout is buffered, so it must be flushed while descriptor 1 still points at the file, or
    // the captured text would reach the restored stream instead.
    std::fflush(stdout);
    dup2(savedOut, 1);
    dup2(savedErr, 2);
    for (int fd : {outFile, errFile, savedOut, savedErr}) close(fd);
    auto read = [](const std::string& path) {
        std::ifstream in(path);
        std::stringstream text;
        text << in.rdbuf();
        return text.str();
    };
    out = read(outPath);
    err = read(errPath);
}

}  // namespace

TEST(Console, AnInstalledSinkGetsEveryTextWithItsLevelAndStream) {
    Received().clear();
    Console::SetSink(&Record);
    Console::Info("Loading Font: %s\n", "Data/Font/font.tga");
    Console::Print(ConsoleLevel::Error, ConsoleStream::Err, "error: bad version number! (%i)\n", 5);
    // Write takes the text as it is, so the percent sign is not read as a directive.
    Console::Write(ConsoleLevel::Warning, ConsoleStream::Out, "100% as it stands");
    // Longer than any buffer the console keeps on the stack.
    const std::string path(3000, 'p');
    Console::Info("Loading Texture: %s\n", path.c_str());
    // A null sink puts the standard-stream sink back, so later tests print normally.
    Console::SetSink(nullptr);
    EXPECT_EQ(Console::GetSink(), &Console::WriteToStandardStreams);

    ASSERT_EQ(Received().size(), 4u);
    EXPECT_EQ(Received()[0].level, ConsoleLevel::Info);
    EXPECT_EQ(Received()[0].stream, ConsoleStream::Out);
    EXPECT_EQ(Received()[0].text, "Loading Font: Data/Font/font.tga\n");
    EXPECT_EQ(Received()[1].level, ConsoleLevel::Error);
    EXPECT_EQ(Received()[1].stream, ConsoleStream::Err);
    EXPECT_EQ(Received()[1].text, "error: bad version number! (5)\n");
    EXPECT_EQ(Received()[2].level, ConsoleLevel::Warning);
    EXPECT_EQ(Received()[2].text, "100% as it stands");
    EXPECT_EQ(Received()[3].text, "Loading Texture: " + path + "\n");
}

TEST(Console, TheStandardSinkWritesEachTextUnchangedToItsStream) {
    std::string out, err;
    RunWithStreamsInFiles(
        [] {
            Console::Info("Initialize Graphics Core...");
            Console::Print(ConsoleLevel::Error, ConsoleStream::Err, "Error: %s\n", "no GL");
            Console::Info("done\n");
            // Write does no formatting, so %s reaches stdout literally.
            Console::Write(ConsoleLevel::Error, ConsoleStream::Out, "Cannot link shaders: %s\n");
        },
        out, err);
    EXPECT_EQ(out, "Initialize Graphics Core...done\nCannot link shaders: %s\n");
    EXPECT_EQ(err, "Error: no GL\n");
}

TEST(Console, CapturesNestAndGiveTheSinkBack) {
    ConsoleCapture outer;
    {
        ConsoleCapture inner;
        Console::Print(ConsoleLevel::Error, ConsoleStream::Err, "inner\n");
        EXPECT_EQ(inner.Err(), "inner\n");
    }
    Console::Info("outer\n");
    EXPECT_EQ(outer.Out(), "outer\n");
    EXPECT_EQ(outer.Err(), "");
}
