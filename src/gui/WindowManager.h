#pragma once
#include <cstddef>
#include <cstdint>
#include <memory>
#include <vector>

class Window;

// The GUI windows drawn over the scene once per frame, in the order they
// were added. The manager owns them and deletes them when it is destroyed.
class WindowManager {
public:
    WindowManager();
    ~WindowManager();
    WindowManager(const WindowManager&) = delete;
    WindowManager& operator=(const WindowManager&) = delete;

    void AddWindow(Window* window);
    // Draws the visible windows; hidden ones neither draw nor react.
    void DrawAll();
    // Every window inactive; they stay visible.
    void DeactivateAll();
    // Activates (and so shows) every window with this id.
    void Activate(int32_t id);
    size_t WindowCount() const { return windows.size(); }

private:
    std::vector<std::unique_ptr<Window>> windows;
};
