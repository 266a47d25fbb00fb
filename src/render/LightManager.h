#pragma once
#include <cstddef>
#include <vector>

class Light;

// The scene's lights, numbered from 1; light 1 casts the shadows.
class LightManager {
public:
    size_t LightCount() const { return lights.size(); }

private:
    std::vector<Light*> lights;
};
