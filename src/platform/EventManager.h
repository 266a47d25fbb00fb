#pragma once
#include <cstdint>

#include <SDL.h>

// Turns SDL's event queue into state polled once per frame: held keys, the
// two mouse buttons, the mouse position and motion, the last event's code and
// the id of a GUI control clicked this frame. At most one event is taken per
// pump.
class EventManager {
public:
    // Codes of the last handled event, as read with IsEvent.
    enum EventCode : uint32_t {
        kNoEvent = 0,
        kKeyPressed = 1,
        kQuitRequested = 2,
        kLeftReleased = 3,
        kRightReleased = 4,
        kLeftPressed = 5,
        kRightPressed = 6,
    };
    static const int kKeyCount = 400;

    EventManager();

    void Pump();
    SDL_Event GetEvent() const { return event; }
    bool EventPolled() const { return eventPolled; }
    uint8_t IsKeyDown(int symbol) const { return keys[symbol]; }
    bool IsEvent(uint32_t code) const { return eventCode == code; }
    bool KeyWentDown() const { return keyWentDown; }
    bool IsLeftButtonDown() const { return leftButton; }
    bool IsRightButtonDown() const { return rightButton; }
    int32_t GetMouseX() const { return mouseX; }
    int32_t GetMouseY() const { return mouseY; }
    int32_t GetMouseDeltaX() const { return mouseX - previousMouseX; }
    int32_t GetMouseDeltaY() const { return mouseY - previousMouseY; }
    bool MouseMoved() const { return mouseX != previousMouseX || mouseY != previousMouseY; }
    void SetClickId(int32_t id) { clickId = id; }
    int32_t GetClickId() const { return clickId; }
    void WarpMouse(int32_t x, int32_t y);

private:
    void UpdateMouse();
    void CoalesceMouseMotion();
    void HandleEvent();

    SDL_Event event;
    uint8_t keys[kKeyCount];
    bool keyWentDown = false;
    uint32_t eventCode = kNoEvent;
    bool eventPolled = false;
    int32_t mouseX = 0;
    int32_t mouseY = 0;
    int32_t previousMouseX = 0;
    int32_t previousMouseY = 0;
    bool leftButton = false;
    bool rightButton = false;
    int32_t clickId = -1;
};
