#include <gtest/gtest.h>

#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <string>

#include "engine/Registry.h"
#include "render/ShaderManager.h"
#include "render/ShaderProgram.h"

TEST(ShaderManager, BuildsTheTenBuiltInProgramsFromTheShaderFolder) {
    ASSERT_EQ(gShaderManager->ProgramCount(), 10u);
    for (size_t i = 0; i < 10; ++i) {
        GLhandleARB handle = gShaderManager->GetProgram(i)->GetHandle();
        ASSERT_NE(handle, 0u) << i;
        GLint linked = 0;
        glGetObjectParameterivARB(handle, GL_OBJECT_LINK_STATUS_ARB, &linked);
        EXPECT_EQ(linked, 1) << "program " << i << " did not link";
    }
    // Screen-space drawing relies on program 0's tint.
    EXPECT_GE(glGetUniformLocationARB(gShaderManager->GetProgram(0)->GetHandle(), "colors"), 0);
}

TEST(ShaderManager, MissingFilesAreReportedAndKeepTheIndices) {
    char folder[] = "/tmp/heron-shaders-XXXXXX";
    ASSERT_NE(mkdtemp(folder), nullptr);
    char* home = getcwd(nullptr, 0);
    ASSERT_EQ(chdir(folder), 0);
    ShaderManager manager;
    testing::internal::CaptureStdout();
    manager.LoadBuiltIns();
    std::string output = testing::internal::GetCapturedStdout();
    ASSERT_EQ(chdir(home), 0);
    std::free(home);
    rmdir(folder);

    EXPECT_EQ(output.rfind(
                  "\n-------------========= Loading built in shaders ==========------------\n\n"
                  "Loading simple texture shader...\n"
                  "\nCannot Load vertex shader: shaders/simpleTexture.vert\n"
                  "\nCannot Load fragment shader: shaders/simpleTexture.frag\n"
                  "Loading simple color shader...\n",
                  0),
              0u)
        << output;
    ASSERT_EQ(manager.ProgramCount(), 10u);
    EXPECT_EQ(manager.GetProgram(0)->GetHandle(), 0u);
    EXPECT_EQ(manager.GetProgram(9)->GetHandle(), 0u);
}

TEST(ShaderProgram, ReadsWindowsLineEndsAsPlainOnes) {
    const char* path = "/tmp/heron-crlf.vert";
    FILE* file = std::fopen(path, "wb");
    std::fputs("void main() {\r\n    gl_Position = ftransform();\r\n}\r\n", file);
    std::fclose(file);
    char* text = ShaderProgram::ReadTextFile(path);
    ASSERT_NE(text, nullptr);
    EXPECT_STREQ(text, "void main() {\n    gl_Position = ftransform();\n}\n");
    delete[] text;
    EXPECT_EQ(ShaderProgram::ReadTextFile("/tmp/no-such-shader.vert"), nullptr);
    std::remove(path);
}
