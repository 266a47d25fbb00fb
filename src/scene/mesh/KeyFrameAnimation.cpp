/*
 * Steps a model through its key-frame runs, with the current animation and frame kept in ModelData
 * and the switch timing in KeyFrameAnimation. SetAnimation starts a run, NextKeyFrame names the
 * frame that follows, and AdvanceAnimation moves to it after a whole frame interval and returns
 * the blend towards it.
 */
#include "scene/mesh/KeyFrameAnimation.h"

#include <algorithm>

bool HasKeyFrames(const ModelData& model) {
    return model.currentAnimation >= 0 &&
           static_cast<size_t>(model.currentAnimation) < model.animations.size() &&
           model.currentFrame >= 0 && static_cast<size_t>(model.currentFrame) < model.subObjects.size();
}

void SetAnimation(ModelData& model, int32_t index) {
    int32_t count = static_cast<int32_t>(model.animations.size());
    if (count == 0) return;
    // A negative index counts back from the end rather than indexing before the list.
    model.currentAnimation = ((index % count) + count) % count;
    model.currentFrame = model.animations[model.currentAnimation].startFrame;
}

int32_t NextKeyFrame(const ModelData& model) {
    const AnimationRange& range = model.animations[model.currentAnimation];
    if (range.endFrame <= 0) return model.currentFrame;
    // With startFrame 40 and endFrame 46, frame 45 gives 46 % 46 = 0, which wraps back to 40.
    int32_t next = (model.currentFrame + 1) % range.endFrame;
    if (next == 0) next = range.startFrame;
    if (next < 0 || static_cast<size_t>(next) >= model.subObjects.size()) return model.currentFrame;
    return next;
}

float AdvanceAnimation(KeyFrameAnimation& animation, ModelData& model, int32_t next, float now) {
    animation.elapsed = now - animation.lastSwitchTime;
    // At 5 frames per second the interval is 200 ms, so 100 ms elapsed gives t = 0.5.
    float interval = 1000.0f / animation.animationSpeed;
    float t = animation.elapsed / interval;
    if (animation.elapsed >= interval) {
        model.currentFrame = next;
        animation.lastSwitchTime = now;
    }
    // Written so that a NaN (a speed of 0 with no time passed) gives 0 too.
    if (!(t > 0.0f)) return 0.0f;
    return std::min(t, 1.0f);
}
