#pragma once
#include <unistd.h>

#include <filesystem>
#include <string>

#include "demodata/DemoDataSet.h"

#ifndef HERON_FONT_DIR
#define HERON_FONT_DIR "/usr/share/fonts/truetype/dejavu"
#endif

// A fresh temporary folder for one test (named per process, so parallel
// test runs do not share it); the caller removes it.
inline std::filesystem::path MakeTempFolder(const std::string& name) {
    const std::filesystem::path path =
        std::filesystem::temp_directory_path() / ("heron_" + name + "_" + std::to_string(::getpid()));
    std::filesystem::remove_all(path);
    std::filesystem::create_directories(path);
    return path;
}

inline DemoDataSet::Fonts TestFonts() { return DemoDataSet::DejaVu(HERON_FONT_DIR); }
