/*
 * Checks the logger's file and console echo; the log's name is fixed, so each test works in a
 * folder named after itself and returns to the starting folder afterwards. One test reads the log
 * while the logger is alive and again after it ends, expecting a banner, a start line, the
 * messages and a stop line; the other blocks the file with a folder and expects a notice and the
 * echo.
 */
#include "engine/Logger.h"

#include <gtest/gtest.h>

#include <sys/stat.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <sstream>
#include <string>

#include "ConsoleCapture.h"

namespace {
std::string ReadAll(const char* path) {
    std::ifstream in(path);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}
// The log's name is fixed, and tests run in parallel: each works in a folder of its own.
class LoggerTest : public ::testing::Test {
protected:
    void SetUp() override {
        // With a null buffer getcwd allocates the path, which is copied and then freed.
        char* cwd = getcwd(nullptr, 0);
        home = cwd;
        std::free(cwd);
        folder = home + "/" + ::testing::UnitTest::GetInstance()->current_test_info()->name();
        // The result of mkdir is ignored, so a folder left by an earlier run is reused.
        mkdir(folder.c_str(), 0700);
        ASSERT_EQ(chdir(folder.c_str()), 0);
    }
    void TearDown() override { ASSERT_EQ(chdir(home.c_str()), 0); }
    std::string home;
    std::string folder;
};
}  // namespace

TEST_F(LoggerTest, WritesBannerMessagesAndStopLine) {
    ConsoleCapture console;
    {
        Logger logger;
        logger.Log("first ", false);
        // The text holds %s and %d, which must appear literally, so they are not taken as a
        // format.
        logger.Log("second 100%s %d\n", true);
        // Flushed at once: the file is complete while the logger still runs.
        EXPECT_NE(ReadAll("Heron_Engine.log").find("first second 100%s %d\n"), std::string::npos);
    }
    // Only the echoed message reaches the console, and it gains one more newline.
    EXPECT_EQ(console.Out(), "second 100%s %d\n\n");
    std::string log = ReadAll("Heron_Engine.log");
    std::istringstream lines(log);
    std::string banner, started, message, stopped, rest;
    std::getline(lines, banner);
    std::getline(lines, started);
    std::getline(lines, message);
    std::getline(lines, stopped);
    EXPECT_FALSE(banner.empty());
    EXPECT_EQ(started, "Logger started...");
    EXPECT_EQ(message, "first second 100%s %d");
    EXPECT_EQ(stopped, "Logger stopped...");
    EXPECT_FALSE(std::getline(lines, rest));
}

TEST_F(LoggerTest, WithoutAFileStillEchoes) {
    std::remove("Heron_Engine.log");
    // A folder under the log's name makes opening it fail.
    ASSERT_EQ(mkdir("Heron_Engine.log", 0700), 0);  // a folder cannot be opened for writing
    ConsoleCapture console;
    {
        Logger logger;
        logger.Log("echoed", true);
    }
    EXPECT_EQ(console.Out(), "Cannot create log file!\nechoed\n");
    rmdir("Heron_Engine.log");
}
