/*
 * Exercises AnimatedSprite against a live GL context, using numbered PNG frames that the fixtures
 * write to disk. It checks loading, drawing a chosen frame, and how CurrentFrame moves under a
 * clock the test steps by hand. SetUp clears to black and enters the 2D overlay; TearDown leaves
 * it, so each test body draws in pixel coordinates and reads the result back with ReadPixel.
 * Timing comes only from SetClock's function, so frame changes depend solely on how far the test
 * moves `now`.
 */
#include <gtest/gtest.h>

#include "GuiFixtures.h"
#include "gui/AnimatedSprite.h"
#include "render/Texture.h"

using namespace gui_test;

namespace {
const std::vector<Colour> kFiveColours = {
    {255, 0, 0}, {0, 255, 0}, {0, 0, 255}, {255, 255, 0}, {0, 255, 255}};

// A clock the test moves by hand.
struct ManualClock {
    uint32_t now = 1000;
    // The lambda captures this, so the sprite reads the live `now` on every tick, and the
    // ManualClock must outlive any sprite given this function; as a fixture member it outlives the
    // sprites local to each test.
    AnimatedSprite::TickClock Function() {
        return [this] { return now; };
    }
};

class AnimatedSpriteTest : public ::testing::Test {
protected:
    void SetUp() override {
        glClearColor(0, 0, 0, 0);
        glClear(GL_COLOR_BUFFER_BIT);
        gGraphicsCore->Begin2D();
        glLoadIdentity();
    }
    void TearDown() override { gGraphicsCore->End2D(); }
    ManualClock clock;
};
}  // namespace

TEST_F(AnimatedSpriteTest, LoadsNumberedFramesAndDrawsTheOneAsked) {
    // WriteFrames writes load1.png to load5.png, each 16 x 16 and solid in one colour, and answers
    // the base path the sprite loads them from.
    AnimatedSprite sprite(WriteFrames("load", 16, 16, kFiveColours), 5);
    EXPECT_EQ(sprite.FrameCount(), 5u);
    // Frame takes a 0-based index, so with five frames index 5 is past the end and answers null.
    EXPECT_EQ(sprite.Frame(5), nullptr);
    EXPECT_EQ(sprite.FirstFrameWidth(), 16.0f);
    for (uint32_t i = 0; i < 5; ++i) {
        ASSERT_NE(sprite.Frame(i), nullptr);
        // File names count from 1 while indices count from 0: index 2 maps to base + "3.png".
        EXPECT_EQ(sprite.Frame(i)->GetName(), Folder() + "load" + std::to_string(i + 1) + ".png");
        sprite.DrawFrame(i, 20.0f * i, 10.0f);
    }
    // Each sample is a frame's centre: for i = 2, the frame drawn at x 40 covers 40..55 and y
    // 10..25, so (48, 18) lies inside it.
    for (uint32_t i = 0; i < 5; ++i) EXPECT_TRUE(Near(ReadPixel(20 * i + 8, 18), kFiveColours[i])) << i;
    // DrawFrame leaves the playback position alone; CurrentFrame counts from 1 and still reads its
    // start value.
    EXPECT_EQ(sprite.CurrentFrame(), 1u);
}

TEST_F(AnimatedSpriteTest, OneFrameNeverAdvances) {
    AnimatedSprite sprite(WriteFrames("single", 8, 8, {{255, 0, 0}}), 1);
    sprite.SetClock(clock.Function());
    for (int i = 0; i < 10; ++i) {
        // A full second per pass would pass many frame lengths, yet a single frame has nothing to
        // move to.
        clock.now += 1000;
        sprite.Draw(0, 0);
        sprite.DrawOnce(0, 0);
        EXPECT_EQ(sprite.CurrentFrame(), 1u);
    }
}

// At 20 frames a second a frame lasts 50 ms; it moves on only once more
// than that has passed.
TEST_F(AnimatedSpriteTest, PlayedOnceStopsOnTheLastFrameUntilRewound) {
    AnimatedSprite sprite(WriteFrames("five", 8, 8, kFiveColours), 5);
    sprite.SetClock(clock.Function());
    sprite.SetPosition(40.0f, 40.0f);
    clock.now += 50;
    sprite.DrawOnce();
    EXPECT_EQ(sprite.CurrentFrame(), 1u);
    for (uint32_t expected = 2; expected <= 5; ++expected) {
        // 51 ms is just over one 50 ms frame, so each step moves exactly one frame: 2, 3, 4, 5.
        clock.now += 51;
        sprite.DrawOnce();
        EXPECT_EQ(sprite.CurrentFrame(), expected);
    }
    for (int i = 0; i < 5; ++i) {
        // Played once, even 500 ms steps leave it on the last frame instead of wrapping to 1.
        clock.now += 500;
        sprite.DrawOnce();
        EXPECT_EQ(sprite.CurrentFrame(), 5u);
    }
    // SetPosition put the 8 x 8 frame at 40..47 on both axes, so (44, 44) shows the fifth colour.
    EXPECT_TRUE(Near(ReadPixel(44, 44), kFiveColours[4]));
    sprite.Rewind();
    EXPECT_EQ(sprite.CurrentFrame(), 1u);
}

TEST_F(AnimatedSpriteTest, LoopingWrapsToTheFirstFrameAtItsRate) {
    AnimatedSprite sprite(WriteFrames("loop", 8, 8, {kFiveColours[0], kFiveColours[1], kFiveColours[2]}), 3);
    sprite.SetClock(clock.Function());
    sprite.SetFramesPerSecond(4);  // 250 ms a frame
    // Traced at 250 ms a frame: 251 moves to 2; 100 more is not enough; 151 more makes 251 since
    // that change, giving 3; 251 wraps to 1; 251 more gives 2.
    const uint32_t expected[] = {2, 2, 3, 1, 2};
    const uint32_t steps[] = {251, 100, 151, 251, 251};
    for (int i = 0; i < 5; ++i) {
        clock.now += steps[i];
        sprite.Draw();
        EXPECT_EQ(sprite.CurrentFrame(), expected[i]) << "step " << i;
    }
    sprite.SetFramesPerSecond(0);  // holds the frame instead of dividing by zero
    clock.now += 100000;
    sprite.Draw();
    // With the rate at zero, even 100 s leaves it on the frame it held.
    EXPECT_EQ(sprite.CurrentFrame(), 2u);
}

TEST_F(AnimatedSpriteTest, MissingFramesDrawNothing) {
    // No frames are asked for and none exist, so every query below must cope with an empty sprite.
    AnimatedSprite none(Folder() + "absent", 0);
    EXPECT_EQ(none.Frame(0), nullptr);
    EXPECT_EQ(none.FirstFrameWidth(), 0.0f);
    // Drawing an empty sprite must return without drawing anything.
    none.Draw(0, 0);
    none.DrawOnce(0, 0);
    // Two frames are asked for but only partly1.png is written, so the second frame has no
    // picture.
    AnimatedSprite partly(WriteFrames("partly", 8, 8, {{255, 0, 0}}), 2);
    partly.SetClock(clock.Function());
    // 100 ms is past one 50 ms frame, moving playback onto the missing second frame.
    clock.now += 100;
    partly.DrawOnce(0, 0);
    ASSERT_EQ(partly.CurrentFrame(), 2u);
    glClear(GL_COLOR_BUFFER_BIT);
    partly.DrawOnce(0, 0);
    // After the clear, drawing the missing frame leaves the pixel black.
    EXPECT_EQ(ReadPixel(4, 4).r, 0);
}
