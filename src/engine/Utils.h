#pragma once
#include <cstdint>

// Frame timing and the frame-rate caption, texture loading by file name, and
// immediate-mode drawing aids for debugging.
class Utils {
public:
    // Called once per frame while the engine shows its frame rate.
    void UpdateFps();
    int32_t GetFps() const { return fps; }
    // Seconds between the two latest UpdateFps calls.
    double GetFrameInterval() const { return frameInterval; }
    const char* GetFpsText() const { return fpsText; }

    // A texture for a model skin or material map, read by the reader the
    // format words in the file name pick; 0 when it cannot be read.
    uint32_t LoadTexture(const char* path);
    uint32_t LoadSdlBmpTexture(const char* path);

    void DrawCube(float x, float y, float z);
    void DrawGrid(float x, float y, float z);
    void DrawQuad(float x, float y, float z);
    void DrawAxes();

private:
    int32_t fps = 0;
    double frameInterval = 0.0;
    char fpsText[24] = " Current FPS: 0";
    // Seconds, from SDL's start.
    float lastFrameTime = 0.0f;
    float frameCount = 0.0f;
    float lastReportTime = 0.0f;
};
