#pragma once
#include <cstdint>
#include <vector>

#include <gtest/gtest.h>

class Engine;

// Opens the engine's real window once per test binary (a 1024 x 768 window
// on the X display of the test run) and shuts the engine down at the end.
class GlTestEnvironment : public ::testing::Environment {
public:
    void SetUp() override;
    void TearDown() override;
    static Engine* GetEngine();
    // Shuts the engine down (for tests of the shutdown) and starts a new one.
    static void DestroyEngine();
    static void CreateEngine();
};

// RGB of the back-buffer pixel at (x, y), y counted from the top.
struct Rgb {
    int r, g, b;
};
Rgb ReadPixel(int x, int y);
