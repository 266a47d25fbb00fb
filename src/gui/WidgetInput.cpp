#include "gui/WidgetInput.h"

#include <SDL.h>

#include "platform/EventManager.h"
#include "platform/Registry.h"

namespace {
// Only a record taken from the queue in this frame counts: the event
// manager keeps the previous one when no new event came.
bool LeftButtonEvent(Uint8 type) {
    if (!gEventManager->EventPolled()) return false;
    const SDL_Event event = gEventManager->GetEvent();
    return event.type == type && event.button.button == SDL_BUTTON_LEFT;
}
}  // namespace

bool WidgetInput::MouseOver(float left, float top, float width, float height) {
    const float mouseX = static_cast<float>(gEventManager->GetMouseX());
    const float mouseY = static_cast<float>(gEventManager->GetMouseY());
    return left <= mouseX && mouseX <= left + width && top <= mouseY && mouseY <= top + height;
}

bool WidgetInput::LeftButtonPressed() {
    return LeftButtonEvent(SDL_MOUSEBUTTONDOWN);
}

bool WidgetInput::LeftButtonReleased() {
    return LeftButtonEvent(SDL_MOUSEBUTTONUP);
}
