/*
 * Checks EventManager against SDL's real queue: events are pushed with SDL_PushEvent and then read
 * one Pump at a time. It covers the starting state, one event taken per pump, button and quit
 * codes, the one-frame click id, mouse deltas after warping the pointer, and key releases
 * surviving a flood of motion events. SetUp drains SDL's queue so events left by earlier tests do
 * not reach the fresh EventManager each test owns.
 */
#include <SDL.h>
#include <gtest/gtest.h>

#include "platform/EventManager.h"
#include "platform/Registry.h"

namespace {
SDL_Event KeyEvent(Uint8 type, SDLKey key) {
    SDL_Event event{};
    event.type = type;
    // The state is set to match the type, pressed for down and released for up.
    event.key.state = type == SDL_KEYDOWN ? SDL_PRESSED : SDL_RELEASED;
    event.key.keysym.sym = key;
    return event;
}

SDL_Event ButtonEvent(Uint8 type, Uint8 button) {
    SDL_Event event{};
    event.type = type;
    // Only the type and button are filled; state stays zero.
    event.button.button = button;
    return event;
}

SDL_Event MotionEvent(Uint16 x, Uint16 y) {
    SDL_Event event{};
    event.type = SDL_MOUSEMOTION;
    event.motion.x = x;
    event.motion.y = y;
    return event;
}

// Lets the X server deliver what a warp caused before the next pump.
void Settle() {
    SDL_Delay(50);
    SDL_PumpEvents();
}

class EventManagerTest : public ::testing::Test {
protected:
    void SetUp() override {
        SDL_Event drop;
        // Empties SDL's queue so only this test's pushes are seen.
        while (SDL_PollEvent(&drop)) {
        }
    }
    EventManager events;
};
}  // namespace

TEST_F(EventManagerTest, StartsEmpty) {
    EXPECT_FALSE(events.EventPolled());
    EXPECT_EQ(events.IsKeyDown(SDLK_ESCAPE), 0);
    EXPECT_TRUE(events.IsEvent(EventManager::kNoEvent));
    EXPECT_EQ(events.GetClickId(), -1);
    // Before any motion, the mouse position reads 0.
    EXPECT_EQ(events.GetMouseX(), 0);
    EXPECT_FALSE(events.IsLeftButtonDown());
}

TEST_F(EventManagerTest, TakesOneEventPerPump) {
    // Ten key-downs are queued at once; each pump must take exactly one.
    const SDLKey keys[] = {SDLK_a, SDLK_b, SDLK_c, SDLK_d, SDLK_e, SDLK_f, SDLK_g, SDLK_h, SDLK_i, SDLK_j};
    for (SDLKey key : keys) {
        SDL_Event event = KeyEvent(SDL_KEYDOWN, key);
        ASSERT_EQ(SDL_PushEvent(&event), 0);
    }
    for (int i = 0; i < 10; ++i) {
        events.Pump();
        EXPECT_TRUE(events.EventPolled());
        EXPECT_TRUE(events.IsEvent(EventManager::kKeyPressed));
        EXPECT_EQ(events.IsKeyDown(keys[i]), 1);
        if (i + 1 < 10) {
            // After pump i the next key is still queued, so it is not yet down.
            EXPECT_EQ(events.IsKeyDown(keys[i + 1]), 0) << "caught up early at " << i;
        }
    }
    // No new event: the last record is handled again.
    events.Pump();
    // EventPolled is false, yet the previous key code still answers IsEvent.
    EXPECT_FALSE(events.EventPolled());
    EXPECT_TRUE(events.IsEvent(EventManager::kKeyPressed));
}

TEST_F(EventManagerTest, ButtonsQuitAndCodes) {
    struct Case {
        SDL_Event event;
        uint32_t code;
        bool left;
        bool right;
    } cases[] = {
        {ButtonEvent(SDL_MOUSEBUTTONDOWN, SDL_BUTTON_LEFT), EventManager::kLeftPressed, true, false},
        {ButtonEvent(SDL_MOUSEBUTTONDOWN, SDL_BUTTON_RIGHT), EventManager::kRightPressed, true, true},
        {ButtonEvent(SDL_MOUSEBUTTONDOWN, SDL_BUTTON_MIDDLE), EventManager::kNoEvent, true, true},
        {ButtonEvent(SDL_MOUSEBUTTONUP, SDL_BUTTON_LEFT), EventManager::kLeftReleased, false, true},
        {ButtonEvent(SDL_MOUSEBUTTONUP, SDL_BUTTON_RIGHT), EventManager::kRightReleased, false, false},
        {KeyEvent(SDL_KEYUP, SDLK_q), EventManager::kNoEvent, false, false},
    };
    for (auto& c : cases) {
        ASSERT_EQ(SDL_PushEvent(&c.event), 0);
        events.Pump();
        EXPECT_TRUE(events.IsEvent(c.code)) << int(c.event.type) << "/" << int(c.event.button.button);
        EXPECT_EQ(events.IsLeftButtonDown(), c.left);
        EXPECT_EQ(events.IsRightButtonDown(), c.right);
    }
    SDL_Event quit{};
    quit.type = SDL_QUIT;
    ASSERT_EQ(SDL_PushEvent(&quit), 0);
    events.Pump();
    EXPECT_TRUE(events.IsEvent(EventManager::kQuitRequested));
    // GetEvent answers the raw SDL event last taken.
    EXPECT_EQ(events.GetEvent().type, SDL_QUIT);
}

TEST_F(EventManagerTest, ClickIdLastsOneFrame) {
    events.SetClickId(7);
    EXPECT_EQ(events.GetClickId(), 7);
    events.Pump();
    // Any pump clears the id back to -1, whatever was set.
    EXPECT_EQ(events.GetClickId(), -1);
}

TEST_F(EventManagerTest, MouseDeltasFollowTheWarpedPointer) {
    events.WarpMouse(100, 200);
    Settle();
    events.Pump();
    events.WarpMouse(130, 190);
    Settle();
    events.Pump();
    EXPECT_EQ(events.GetMouseX(), 130);
    EXPECT_EQ(events.GetMouseY(), 190);
    // Deltas are the second position minus the first: 130 - 100 = 30 and 190 - 200 = -10.
    EXPECT_EQ(events.GetMouseDeltaX(), 30);
    EXPECT_EQ(events.GetMouseDeltaY(), -10);
    EXPECT_TRUE(events.MouseMoved());
    events.Pump();
    // A pump with no motion reports no movement.
    EXPECT_FALSE(events.MouseMoved());
}

// A mouse moving faster than the frame rate must not crowd key releases out
// of SDL's 128-event queue: a dropped key-up would leave an arrow key held.
TEST_F(EventManagerTest, MouseMotionFloodDoesNotLoseKeyRelease) {
    for (int frame = 0; frame < 120; ++frame) {
        for (int m = 0; m < 5; ++m) {
            // 120 frames of 5 motions make 600 events, far past the queue's size, against one pump
            // per frame.
            SDL_Event motion = MotionEvent(static_cast<Uint16>(frame), static_cast<Uint16>(m));
            SDL_PushEvent(&motion);
        }
        if (frame == 0 || frame == 60) {
            SDL_Event key = KeyEvent(frame == 0 ? SDL_KEYDOWN : SDL_KEYUP, SDLK_LEFT);
            // Both key pushes must find room in the queue despite the motions queued before them.
            ASSERT_EQ(SDL_PushEvent(&key), 0) << "queue full at frame " << frame;
        }
        events.Pump();
    }
    // Ten more pumps take whatever the flood left in the queue.
    for (int frame = 0; frame < 10; ++frame) events.Pump();
    EXPECT_EQ(events.IsKeyDown(SDLK_LEFT), 0);
}
