#pragma once
#include <cstddef>
#include <vector>

class ShaderProgram;

// The engine's GLSL programs, reached by their index in load order.
class ShaderManager {
public:
    size_t ProgramCount() const { return programs.size(); }

private:
    std::vector<ShaderProgram*> programs;
};
