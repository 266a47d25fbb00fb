#pragma once
#include <cstddef>
#include <memory>
#include <vector>

#include "render/ShaderProgram.h"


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
    // Takes ownership.
    void Add(ShaderProgram* program) { programs.emplace_back(program); }
    // The index must be below ProgramCount().
    ShaderProgram* GetProgram(size_t index) const { return programs[index].get(); }
    size_t ProgramCount() const { return programs.size(); }

private:
    std::vector<std::unique_ptr<ShaderProgram>> programs;
};
