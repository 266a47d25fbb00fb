#pragma once
#include <cstddef>
#include <vector>

class ShaderProgram;

// The engine's GLSL programs, reached by their index in load order: textures
// and text draw with program 0, the model kinds use programs 3 and 9.
class ShaderManager {
public:
    ShaderManager() = default;
    ~ShaderManager();
    ShaderManager(const ShaderManager&) = delete;
    ShaderManager& operator=(const ShaderManager&) = delete;

    // Builds the ten built-in programs from the files under "shaders/".
    void LoadBuiltIns();
    void Add(ShaderProgram* program) { programs.push_back(program); }
    // The index must be below ProgramCount().
    ShaderProgram* GetProgram(size_t index) const { return programs[index]; }
    size_t ProgramCount() const { return programs.size(); }

private:
    std::vector<ShaderProgram*> programs;
};
