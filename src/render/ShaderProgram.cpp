#include "render/ShaderProgram.h"

#include <cstring>
#include <string>

#include "formats/io/Console.h"

namespace {
// A driver's log can run to hundreds of lines for one slip; the first few
// say what went wrong.
constexpr int kLogLines = 5;

// Prints the first lines of a shader or program object's info log, indented
// under the line that named the file.
void PrintInfoLog(GLhandleARB object) {
    GLint length = 0;
    glGetObjectParameterivARB(object, GL_OBJECT_INFO_LOG_LENGTH_ARB, &length);
    if (length <= 1) return;
    std::string log(static_cast<size_t>(length), '\0');
    glGetInfoLogARB(object, length, nullptr, &log[0]);
    log.resize(std::strlen(log.c_str()));
    int printed = 0, skipped = 0;
    size_t start = 0;
    while (start < log.size()) {
        size_t end = log.find('\n', start);
        if (end == std::string::npos) end = log.size();
        if (end > start) {
            if (printed < kLogLines) {
                Console::Print(ConsoleLevel::Error, ConsoleStream::Out, "    %s\n",
                               log.substr(start, end - start).c_str());
                ++printed;
            } else {
                ++skipped;
            }
        }
        start = end + 1;
    }
    if (skipped > 0) Console::Print(ConsoleLevel::Error, ConsoleStream::Out, "    (%d more lines)\n", skipped);
}

// True when the shader compiled; otherwise says which file failed and why.
bool Compiled(GLhandleARB shader, const char* kind, const char* path) {
    GLint compiled = 0;
    glGetObjectParameterivARB(shader, GL_OBJECT_COMPILE_STATUS_ARB, &compiled);
    if (compiled) return true;
    Console::Print(ConsoleLevel::Error, ConsoleStream::Out, "Cannot compile %s shader: %s\n", kind, path);
    PrintInfoLog(shader);
    return false;
}
}  // namespace

ShaderProgram::~ShaderProgram() = default;

void ShaderProgram::Load(const char* fragmentPath, const char* vertexPath) {
    GLhandleARB vertexShader = glCreateShaderObjectARB(GL_VERTEX_SHADER_ARB);
    GLhandleARB fragmentShader = glCreateShaderObjectARB(GL_FRAGMENT_SHADER_ARB);
    bool failed = false;
    vertexSource = ReadTextFile(vertexPath);
    if (!vertexSource) {
        Console::Print(ConsoleLevel::Error, ConsoleStream::Out, "\nCannot Load vertex shader: %s\n",
                       vertexPath ? vertexPath : "");
        failed = true;
    }
    fragmentSource = ReadTextFile(fragmentPath);
    if (!fragmentSource) {
        Console::Print(ConsoleLevel::Error, ConsoleStream::Out, "\nCannot Load fragment shader: %s\n",
                       fragmentPath ? fragmentPath : "");
        failed = true;
    }
    // The program stays unlinked (handle 0); the window stays up, and what
    // would draw with it falls back to the fixed pipeline.
    if (failed) return;

    const GLcharARB* vertexText = vertexSource.get();
    const GLcharARB* fragmentText = fragmentSource.get();
    glShaderSourceARB(vertexShader, 1, &vertexText, nullptr);
    glShaderSourceARB(fragmentShader, 1, &fragmentText, nullptr);
    glCompileShaderARB(vertexShader);
    glCompileShaderARB(fragmentShader);
    // Both are checked, so every broken file is named at once.
    bool compiled = Compiled(vertexShader, "vertex", vertexPath);
    compiled = Compiled(fragmentShader, "fragment", fragmentPath) && compiled;
    if (!compiled) return;

    GLhandleARB program = glCreateProgramObjectARB();
    glAttachObjectARB(program, vertexShader);
    glAttachObjectARB(program, fragmentShader);
    glLinkProgramARB(program);
    GLint linked = 0;
    glGetObjectParameterivARB(program, GL_OBJECT_LINK_STATUS_ARB, &linked);
    if (!linked) {
        Console::Print(ConsoleLevel::Error, ConsoleStream::Out, "Cannot link shaders: %s and %s\n", vertexPath,
                       fragmentPath);
        PrintInfoLog(program);
        // An unlinked program cannot be used; handle 0 draws with the fixed
        // pipeline as a missing file does.
        glDeleteObjectARB(program);
        return;
    }
    handle = program;
}

std::unique_ptr<char[]> ShaderProgram::ReadTextFile(const char* path) {
    if (!path) return nullptr;
    FILE* file = std::fopen(path, "rt");
    if (!file) return nullptr;
    std::unique_ptr<char[]> text;
    if (std::fseek(file, 0, SEEK_END) == 0) {
        long size = std::ftell(file);
        std::rewind(file);
        if (size > 0) {
            text = std::make_unique<char[]>(static_cast<size_t>(size) + 1);
            size_t got = std::fread(text.get(), 1, static_cast<size_t>(size), file);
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
