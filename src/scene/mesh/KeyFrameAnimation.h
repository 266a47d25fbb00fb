#pragma once
#include <cstdint>

#include "scene/mesh/ModelData.h"

// Playback of a model's named key-frame runs: which key frame follows the
// current one, and how far the pose has moved towards it by a given time.
// The current animation and frame live in the ModelData, as the readers
// left them.
struct KeyFrameAnimation {
    // Milliseconds since the last frame switch, as last measured.
    float elapsed = 0.0f;
    // Tick count, in milliseconds, of the last frame switch.
    float lastSwitchTime = 0.0f;
    // Key frames per second.
    float animationSpeed = 5.0f;
};

// True when the model has a key frame to show: the current animation and
// the current frame exist.
bool HasKeyFrames(const ModelData& model);

// Starts animation index modulo the animation count at its first frame.
void SetAnimation(ModelData& model, int32_t index);

// The frame after the current one in the current animation: the animation
// plays from startFrame to endFrame - 1 and wraps back to startFrame. A run
// that names no frame after the current one (an end frame of 0, or past the
// model's frames) holds the current frame. Needs HasKeyFrames.
int32_t NextKeyFrame(const ModelData& model);

// Measures the time since the last switch at tick now; once a whole frame
// interval has passed, the current frame becomes next. Returns the blend
// factor towards next, held to 0..1: a long stall or a figure coming back
// into view would otherwise throw the pose far past the key frames.
float AdvanceAnimation(KeyFrameAnimation& animation, ModelData& model, int32_t next, float now);
