#pragma once
#include <cstddef>
#include <vector>

class Window;

// The GUI windows drawn over the scene, in the order they were added.
class WindowManager {
public:
    size_t WindowCount() const { return windows.size(); }

private:
    std::vector<Window*> windows;
};
