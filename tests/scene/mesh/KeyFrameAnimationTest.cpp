/*
 * Exercises key-frame playback on a ModelData whose sub-objects stand for frames and whose
 * animation ranges mark runs of them. SetAnimation picks a run by a wrapping index and moves to
 * its start frame. NextKeyFrame steps within the run, and HasKeyFrames rejects models with nothing
 * to play. AdvanceAnimation turns elapsed time into a blend factor and switches frames.
 */
#include "scene/mesh/KeyFrameAnimation.h"

#include <gtest/gtest.h>

#include <cstring>

namespace {

// frames key frames and the given runs of (start, end).
ModelData Animated(int frames, std::initializer_list<std::pair<int, int>> runs) {
    ModelData model;
    model.subObjects.resize(static_cast<size_t>(frames));
    model.numSubObjects = frames;
    for (const auto& run : runs) {
        AnimationRange range;
        std::strcpy(range.name, "run");
        range.startFrame = run.first;
        range.endFrame = run.second;
        model.animations.push_back(range);
    }
    model.numAnimations = static_cast<int32_t>(model.animations.size());
    return model;
}

}  // namespace

TEST(KeyFrameAnimation, NextFramePlaysStartToEndMinusOneAndWraps) {
    ModelData model = Animated(12, {{0, 4}, {4, 11}});
    SetAnimation(model, 1);
    std::vector<int32_t> played;
    for (int i = 0; i < 9; ++i) {
        played.push_back(model.currentFrame);
        model.currentFrame = NextKeyFrame(model);
    }
    // With run (4, 11) the frames go 4 to 10 and then back to 4, so the end frame itself is never
    // shown.
    EXPECT_EQ(played, (std::vector<int32_t>{4, 5, 6, 7, 8, 9, 10, 4, 5}));
}

TEST(KeyFrameAnimation, SetAnimationWrapsItsIndex) {
    ModelData model = Animated(12, {{0, 4}, {4, 11}});
    // With two runs, index 2 wraps to 0 and 5 to 1. Index -1 lands on run 1, so negative indices
    // wrap from the end.
    struct Case {
        int32_t index, animation, frame;
    } cases[] = {{1, 1, 4}, {2, 0, 0}, {5, 1, 4}, {-1, 1, 4}};
    for (const Case& c : cases) {
        SetAnimation(model, c.index);
        EXPECT_EQ(model.currentAnimation, c.animation) << c.index;
        EXPECT_EQ(model.currentFrame, c.frame) << c.index;
    }
}

TEST(KeyFrameAnimation, ModelsWithoutAPlayableRunHoldOrShowNothing) {
    EXPECT_FALSE(HasKeyFrames(ModelData())) << "failed load";
    EXPECT_FALSE(HasKeyFrames(Animated(3, {}))) << "no animations";
    ModelData outside = Animated(3, {{5, 9}});
    SetAnimation(outside, 0);
    EXPECT_FALSE(HasKeyFrames(outside)) << "run starting past the frames";

    ModelData endZero = Animated(3, {{0, 0}});
    ASSERT_TRUE(HasKeyFrames(endZero));
    EXPECT_EQ(NextKeyFrame(endZero), 0) << "an end frame of 0 holds the frame";
    ModelData endPast = Animated(3, {{0, 8}});
    endPast.currentFrame = 2;
    EXPECT_EQ(NextKeyFrame(endPast), 2) << "a run past the last frame holds it";
}

TEST(KeyFrameAnimation, BlendFactorGrowsWithTimeAndIsHeldToOne) {
    ModelData model = Animated(10, {{0, 10}});
    KeyFrameAnimation animation;
    animation.lastSwitchTime = 1000.0f;
    // From the switch at 1000 ms, 50 ms gives 0.25 and 100 ms gives 0.5, so a frame lasts 200 ms.
    // At 1200 the frame becomes 1 and timing restarts there, so 1300 gives 0.5 again.
    struct Step {
        float now;
        float t;
        int32_t frameAfter;
    } steps[] = {
        {1000.0f, 0.0f, 0},  {1050.0f, 0.25f, 0}, {1100.0f, 0.5f, 0},
        {1200.0f, 1.0f, 1},  // 200 ms at 5 frames per second: the switch
        {1300.0f, 0.5f, 1},
        {9000.0f, 1.0f, 2},  // a long stall still blends no further than the next frame
        {8000.0f, 0.0f, 2},  // a clock running back gives no negative blend
    };
    for (const Step& s : steps) {
        SCOPED_TRACE(::testing::Message() << "now " << s.now);
        float t = AdvanceAnimation(animation, model, NextKeyFrame(model), s.now);
        EXPECT_FLOAT_EQ(t, s.t);
        EXPECT_EQ(model.currentFrame, s.frameAfter);
    }
    // Elapsed time stays negative after the clock runs back; only the returned blend is held at
    // zero.
    EXPECT_FLOAT_EQ(animation.elapsed, -1000.0f);
}
