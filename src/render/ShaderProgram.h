#pragma once
#include <memory>

#include <GL/glew.h>

// One linked GLSL program; both shader texts stay with it after linking.
class ShaderProgram {
public:
    ShaderProgram() = default;
    ~ShaderProgram();
    ShaderProgram(const ShaderProgram&) = delete;
    ShaderProgram& operator=(const ShaderProgram&) = delete;

    // Note the order: fragment shader first. A missing file, a shader that
    // does not compile or a program that does not link is reported on
    // standard output (with the start of the driver's log) and leaves the
    // handle 0, so drawing with it falls back to the fixed pipeline.
    void Load(const char* fragmentPath, const char* vertexPath);
    // The whole file as a new terminated buffer with Windows line ends made
    // plain, or null for a missing or empty file.
    static std::unique_ptr<char[]> ReadTextFile(const char* path);
    void Use() const { glUseProgramObjectARB(handle); }
    static void Unuse() { glUseProgramObjectARB(0); }
    GLhandleARB GetHandle() const { return handle; }
    // The program must be in use.
    void SetUniform1i(const char* name, GLint value) const;
    const char* GetVertexSource() const { return vertexSource.get(); }
    const char* GetFragmentSource() const { return fragmentSource.get(); }

private:
    std::unique_ptr<char[]> fragmentSource;
    std::unique_ptr<char[]> vertexSource;
    GLhandleARB handle = 0;
};
