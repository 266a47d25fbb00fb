#include "platform/EventManager.h"

#include <cstring>

EventManager::EventManager() {
    std::memset(&event, 0, sizeof event);
    std::memset(keys, 0, sizeof keys);
}

void EventManager::Pump() {
    UpdateMouse();
    clickId = -1;
    CoalesceMouseMotion();
    eventPolled = SDL_PollEvent(&event) == 1;
    eventCode = kNoEvent;
    keyWentDown = false;
    // Runs also without a new event: the record still holds the previous one.
    HandleEvent();
}

void EventManager::UpdateMouse() {
    previousMouseX = mouseX;
    previousMouseY = mouseY;
    int x = 0;
    int y = 0;
    SDL_GetMouseState(&x, &y);
    mouseX = x;
    mouseY = y;
}

// Only one event is taken per frame, and SDL 1.2's queue holds 128: a moving
// mouse would fill it within seconds and key releases would be dropped. The
// position is read from the mouse state anyway, so only the newest motion
// event is kept.
void EventManager::CoalesceMouseMotion() {
    const int kQueueCapacity = 128;
    SDL_PumpEvents();
    SDL_Event motions[kQueueCapacity];
    int count = SDL_PeepEvents(motions, kQueueCapacity, SDL_GETEVENT, SDL_MOUSEMOTIONMASK);
    if (count > 0) SDL_PeepEvents(&motions[count - 1], 1, SDL_ADDEVENT, 0);
}

void EventManager::HandleEvent() {
    switch (event.type) {
    case SDL_KEYDOWN:
        keyWentDown = true;
        eventCode = kKeyPressed;
        if (event.key.keysym.sym < kKeyCount) keys[event.key.keysym.sym] = 1;
        break;
    case SDL_KEYUP:
        if (event.key.keysym.sym < kKeyCount) keys[event.key.keysym.sym] = 0;
        break;
    case SDL_MOUSEBUTTONDOWN:
        if (event.button.button == SDL_BUTTON_LEFT) {
            leftButton = true;
            eventCode = kLeftPressed;
        } else if (event.button.button == SDL_BUTTON_RIGHT) {
            rightButton = true;
            eventCode = kRightPressed;
        }
        break;
    case SDL_MOUSEBUTTONUP:
        if (event.button.button == SDL_BUTTON_LEFT) {
            leftButton = false;
            eventCode = kLeftReleased;
        } else if (event.button.button == SDL_BUTTON_RIGHT) {
            rightButton = false;
            eventCode = kRightReleased;
        }
        break;
    case SDL_QUIT:
        eventCode = kQuitRequested;
        break;
    default:
        break;
    }
}

void EventManager::WarpMouse(int32_t x, int32_t y) {
    SDL_WarpMouse(static_cast<uint16_t>(x), static_cast<uint16_t>(y));
}
