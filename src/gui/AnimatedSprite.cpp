/*
 * Plays a list of owned frame textures: a 1-based current frame is drawn, then advanced when
 * FrameTimeOver finds its time has passed. Draw loops, DrawOnce stops on the last frame, and
 * DrawHovered switches between playing once and resting on frame 0. The construction time and
 * SetClock both reset lastTick, the start of the current frame's time.
 */
#include "gui/AnimatedSprite.h"

#include <SDL.h>

#include "render/Texture.h"

AnimatedSprite::AnimatedSprite(const std::string& baseName, uint32_t count)
    : frameCount(count), clock(SDL_GetTicks) {
    // For base name "btn" and count 3, the files are btn1.png, btn2.png and btn3.png. A count of 0
    // loads nothing, so drawing shows nothing.
    frames.reserve(count);
    for (uint32_t i = 1; i <= count; ++i)
        frames.push_back(std::make_unique<Texture>(baseName + std::to_string(i) + ".png"));
    lastTick = clock();
}

AnimatedSprite::~AnimatedSprite() = default;

void AnimatedSprite::SetClock(TickClock tickClock) {
    clock = std::move(tickClock);
    lastTick = clock();
}

Texture* AnimatedSprite::Frame(uint32_t index) const {
    return index < frames.size() ? frames[index].get() : nullptr;
}

float AnimatedSprite::FirstFrameWidth() const {
    return frames.empty() ? 0.0f : frames[0]->GetWidth();
}

float AnimatedSprite::FirstFrameHeight() const {
    return frames.empty() ? 0.0f : frames[0]->GetHeight();
}

void AnimatedSprite::Draw() {
    Draw(x, y);
}

void AnimatedSprite::Draw(float px, float py) {
    DrawCurrent(px, py);
    if (!FrameTimeOver()) return;
    // With 3 frames the sequence is 1, 2, 3, 1. With 0 frames it stays at 1.
    currentFrame = currentFrame < frameCount ? currentFrame + 1 : 1;
}

void AnimatedSprite::DrawOnce() {
    DrawOnce(x, y);
}

void AnimatedSprite::DrawOnce(float px, float py) {
    DrawCurrent(px, py);
    // The frame stops at the last one; only Rewind or DrawHovered going unhovered starts it over.
    if (FrameTimeOver() && currentFrame < frameCount) ++currentFrame;
}

void AnimatedSprite::DrawHovered(bool hovered, float px, float py) {
    if (hovered) {
        DrawOnce(px, py);
    } else {
        // Rewinding on every unhovered draw makes the next hover start at frame 1. lastTick is
        // left as it is.
        Rewind();
        DrawFrame(0, px, py);
    }
}

void AnimatedSprite::DrawFrame(uint32_t index, float px, float py) const {
    if (const Texture* frame = Frame(index)) frame->Draw(px, py, 1.0f, 0.0f, 1.0f, 1.0f, 1.0f, 1.0f);
}

void AnimatedSprite::DrawCurrent(float px, float py) const {
    // currentFrame is 1-based and DrawFrame takes a 0-based index.
    DrawFrame(currentFrame - 1, px, py);
}

// A frame lasts 1000 / framesPerSecond milliseconds; a rate of 0 holds the
// current frame. Tick differences are unsigned, so the clock may wrap.
bool AnimatedSprite::FrameTimeOver() {
    if (framesPerSecond == 0) return false;
    const uint32_t now = clock();
    const float frameTime = 1000.0f / static_cast<float>(framesPerSecond);
    // At the default 20 frames per second a frame lasts 50 ms, so a difference of 50 holds and 51
    // advances. With lastTick 4294967290 and now 10, the unsigned difference is 16. Each call
    // advances at most one frame.
    if (static_cast<float>(now - lastTick) <= frameTime) return false;
    // lastTick moves to now rather than by one frame time, so time beyond the frame's length is
    // dropped.
    lastTick = now;
    return true;
}
