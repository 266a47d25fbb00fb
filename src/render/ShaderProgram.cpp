#include "render/ShaderProgram.h"

#include <cstdio>

ShaderProgram::~ShaderProgram() {
    delete[] fragmentSource;
    delete[] vertexSource;
}

void ShaderProgram::Load(const char* fragmentPath, const char* vertexPath) {
    GLhandleARB vertexShader = glCreateShaderObjectARB(GL_VERTEX_SHADER_ARB);
    GLhandleARB fragmentShader = glCreateShaderObjectARB(GL_FRAGMENT_SHADER_ARB);
    bool failed = false;
    vertexSource = ReadTextFile(vertexPath);
    if (!vertexSource) {
        std::printf("\nCannot Load vertex shader: %s\n", vertexPath ? vertexPath : "");
        failed = true;
    }
    fragmentSource = ReadTextFile(fragmentPath);
    if (!fragmentSource) {
        std::printf("\nCannot Load fragment shader: %s\n", fragmentPath ? fragmentPath : "");
        failed = true;
    }
    // The program stays unlinked (handle 0); the window stays up, and what
    // would draw with it falls back to the fixed pipeline.
    if (failed) return;

    const GLcharARB* vertexText = vertexSource;
    const GLcharARB* fragmentText = fragmentSource;
    glShaderSourceARB(vertexShader, 1, &vertexText, nullptr);
    glShaderSourceARB(fragmentShader, 1, &fragmentText, nullptr);
    glCompileShaderARB(vertexShader);
    glCompileShaderARB(fragmentShader);
    handle = glCreateProgramObjectARB();
    glAttachObjectARB(handle, vertexShader);
    glAttachObjectARB(handle, fragmentShader);
    glLinkProgramARB(handle);
}

char* ShaderProgram::ReadTextFile(const char* path) {
    if (!path) return nullptr;
    FILE* file = std::fopen(path, "rt");
    if (!file) return nullptr;
    char* text = nullptr;
    if (std::fseek(file, 0, SEEK_END) == 0) {
        long size = std::ftell(file);
        std::rewind(file);
        if (size > 0) {
            text = new char[static_cast<size_t>(size) + 1];
            size_t got = std::fread(text, 1, static_cast<size_t>(size), file);
            size_t kept = 0;
            for (size_t i = 0; i < got; ++i)
                if (text[i] != '\r' || i + 1 >= got || text[i + 1] != '\n') text[kept++] = text[i];
            text[kept] = '\0';
        }
    }
    std::fclose(file);
    return text;
}

void ShaderProgram::SetUniform1i(const char* name, GLint value) const {
    glUniform1iARB(glGetUniformLocationARB(handle, name), value);
}
