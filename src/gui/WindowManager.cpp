/*
 * Holds owned windows in the order they were added and passes drawing and activation on to them; a
 * null window is ignored.
 */
#include "gui/WindowManager.h"

#include "gui/Window.h"

WindowManager::WindowManager() = default;

WindowManager::~WindowManager() = default;

void WindowManager::AddWindow(Window* window) {
    if (window) windows.emplace_back(window);
}

void WindowManager::DrawAll() {
    // Visibility is checked each frame, so a hidden window also skips its drag handling.
    for (auto& window : windows)
        if (window->IsVisible()) window->Draw();
}

void WindowManager::DeactivateAll() {
    for (auto& window : windows) window->SetActive(false);
}

void WindowManager::Activate(int32_t id) {
    // Every window with this id is activated; an id that matches none changes nothing.
    for (auto& window : windows)
        if (window->GetId() == id) window->SetActive(true);
}
