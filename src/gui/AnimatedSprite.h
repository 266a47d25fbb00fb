#pragma once
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

class Texture;

// A sequence of picture frames played at a fixed rate. Frame i (from 1) is
// read from the base name followed by i and ".png"; the sprite owns them.
// Time comes from a tick clock in milliseconds, SDL's by default, so that
// callers can drive it by hand.
class AnimatedSprite {
public:
    using TickClock = std::function<uint32_t()>;

    AnimatedSprite(const std::string& baseName, uint32_t count);
    ~AnimatedSprite();
    AnimatedSprite(const AnimatedSprite&) = delete;
    AnimatedSprite& operator=(const AnimatedSprite&) = delete;

    // Replaces the clock; the current frame starts its time again.
    void SetClock(TickClock tickClock);
    void SetPosition(float px, float py) { x = px; y = py; }
    void SetX(float px) { x = px; }
    void SetY(float py) { y = py; }
    float GetX() const { return x; }
    float GetY() const { return y; }
    void SetFramesPerSecond(uint32_t rate) { framesPerSecond = rate; }

    // Frame by 0-based index; null past the frames that exist.
    Texture* Frame(uint32_t index) const;
    uint32_t FrameCount() const { return frameCount; }
    // 1-based number of the frame shown.
    uint32_t CurrentFrame() const { return currentFrame; }
    // Back to the first frame.
    void Rewind() { currentFrame = 1; }
    // Width and height of the first frame, 0 without one.
    float FirstFrameWidth() const;
    float FirstFrameHeight() const;

    // Draw the current frame, then move on once its time has passed:
    // looping wraps from the last frame to the first, playing once stops on
    // the last. Without a position the sprite's own is used.
    void Draw();
    void Draw(float px, float py);
    void DrawOnce();
    void DrawOnce(float px, float py);
    // What hover widgets show: played once while hovered, otherwise rewound
    // and resting on its first frame.
    void DrawHovered(bool hovered, float px, float py);
    // Draws one frame (0-based) without advancing.
    void DrawFrame(uint32_t index, float px, float py) const;

private:
    void DrawCurrent(float px, float py) const;
    bool FrameTimeOver();

    std::vector<std::unique_ptr<Texture>> frames;
    uint32_t frameCount = 0;
    uint32_t currentFrame = 1;
    float x = 0.0f;
    float y = 0.0f;
    uint32_t lastTick = 0;
    uint32_t framesPerSecond = 20;
    TickClock clock;
};
