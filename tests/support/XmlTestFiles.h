#pragma once
#include <cstdio>
#include <ostream>
#include <string>

#include <gtest/gtest.h>

#include "formats/xml/xmlParser.h"

// A path in the test temporary folder of the running test's own: tests run
// in parallel and must not share files.
inline std::string TempPath(const std::string& name) {
    const auto* test = testing::UnitTest::GetInstance()->current_test_info();
    std::string prefix = test ? std::string(test->test_suite_name()) + "." + test->name() + "-" : "";
    for (char& c : prefix)
        if (c == '/') c = '_';
    return testing::TempDir() + prefix + name;
}

// Writes `bytes` to a file in the test temporary folder and answers its path.
inline std::string WriteTempFile(const std::string& name, const std::string& bytes) {
    std::string path = TempPath(name);
    FILE* file = std::fopen(path.c_str(), "wb");
    EXPECT_NE(file, nullptr) << path;
    if (file) {
        std::fwrite(bytes.data(), 1, bytes.size(), file);
        std::fclose(file);
    }
    return path;
}

inline std::string ReadTempFile(const std::string& path) {
    std::string bytes;
    if (FILE* file = std::fopen(path.c_str(), "rb")) {
        char chunk[4096];
        size_t got;
        while ((got = std::fread(chunk, 1, sizeof chunk, file)) > 0) bytes.append(chunk, got);
        std::fclose(file);
    }
    return bytes;
}

// A test-name-safe summary of `text`: letters and digits, "_" for the rest.
inline std::string Printable(const char* text) {
    std::string name;
    for (const char* p = text; *p && name.size() < 40; ++p)
        name += (*p >= 'a' && *p <= 'z') || (*p >= 'A' && *p <= 'Z') || (*p >= '0' && *p <= '9') ? *p : '_';
    return name;
}

// The parser options are process-wide: every XML test starts from, and
// leaves behind, the defaults (guess wide characters, UTF-8).
class XmlTest : public testing::Test {
protected:
    void SetUp() override { SetParserOptions(true, true); }
    void TearDown() override { SetParserOptions(true, true); }
};
