/*
 * Checks shader loading. The shared manager must hold ten built-in programs that link. Loading the
 * built-ins from a folder with no shader files must print a "Cannot Load" line per file and still
 * keep ten slots, each with handle 0. ShaderProgram::ReadTextFile must turn CRLF into LF and give
 * null for a missing file. A program that fails to compile or link must print a line naming the
 * file, followed by the driver's log indented by four spaces, keep handle 0, and draw through the
 * fixed pipeline when used. ConsoleCapture collects the printed text for comparison.
 */
#include <gtest/gtest.h>

#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

#include "ConsoleCapture.h"
#include "GlTestEnvironment.h"
#include "TempFile.h"
#include "platform/GraphicsCore.h"
#include "platform/Registry.h"
#include "render/ShaderManager.h"
#include "render/ShaderProgram.h"

TEST(ShaderManager, BuildsTheTenBuiltInProgramsFromTheShaderFolder) {
    ASSERT_EQ(gShaderManager->ProgramCount(), 10u);
    for (size_t i = 0; i < 10; ++i) {
        GLhandleARB handle = gShaderManager->GetProgram(i)->GetHandle();
        ASSERT_NE(handle, 0u) << i;
        GLint linked = 0;
        // Link status is asked of the driver itself; 1 means the program linked.
        glGetObjectParameterivARB(handle, GL_OBJECT_LINK_STATUS_ARB, &linked);
        EXPECT_EQ(linked, 1) << "program " << i << " did not link";
    }
    // Screen-space drawing relies on program 0's tint.
    EXPECT_GE(glGetUniformLocationARB(gShaderManager->GetProgram(0)->GetHandle(), "colors"), 0);
}

TEST(ShaderManager, MissingFilesAreReportedAndKeepTheIndices) {
    // mkdtemp turns the trailing XXXXXX into a fresh empty directory, and changing into it makes
    // every relative shaders/... path name a missing file.
    char folder[] = "/tmp/heron-shaders-XXXXXX";
    ASSERT_NE(mkdtemp(folder), nullptr);
    // getcwd with a null buffer allocates the path, which is why it is released with std::free
    // once the old directory is restored.
    char* home = getcwd(nullptr, 0);
    ASSERT_EQ(chdir(folder), 0);
    ShaderManager manager;
    ConsoleCapture console;
    manager.LoadBuiltIns();
    const std::string& output = console.Out();
    ASSERT_EQ(chdir(home), 0);
    std::free(home);
    // rmdir only removes an empty directory, which this one still is since loading writes nothing.
    rmdir(folder);

    // rfind with start position 0 can only match at the very beginning, so this is a starts-with
    // check on the printed text.
    EXPECT_EQ(output.rfind(
                  "\n-------------========= Loading built in shaders ==========------------\n\n"
                  "Loading simple texture shader...\n"
                  "\nCannot Load vertex shader: shaders/simpleTexture.vert\n"
                  "\nCannot Load fragment shader: shaders/simpleTexture.frag\n"
                  "Loading simple color shader...\n",
                  0),
              0u)
        << output;
    // A failed program still occupies its slot, so indices keep their meaning; both the first and
    // the last slot hold handle 0.
    ASSERT_EQ(manager.ProgramCount(), 10u);
    EXPECT_EQ(manager.GetProgram(0)->GetHandle(), 0u);
    EXPECT_EQ(manager.GetProgram(9)->GetHandle(), 0u);
}

TEST(ShaderProgram, ReadsWindowsLineEndsAsPlainOnes) {
    const char* path = "/tmp/heron-crlf.vert";
    FILE* file = std::fopen(path, "wb");
    // Binary mode keeps the \r\n pairs on disk exactly as written.
    std::fputs("void main() {\r\n    gl_Position = ftransform();\r\n}\r\n", file);
    std::fclose(file);
    std::unique_ptr<char[]> text = ShaderProgram::ReadTextFile(path);
    ASSERT_NE(text, nullptr);
    // Each \r\n comes back as a single \n, with the text otherwise unchanged.
    EXPECT_STREQ(text.get(), "void main() {\n    gl_Position = ftransform();\n}\n");
    EXPECT_EQ(ShaderProgram::ReadTextFile("/tmp/no-such-shader.vert"), nullptr);
    std::remove(path);
}

namespace {
const char* const kGoodVertex = "void main() { gl_Position = ftransform(); }\n";
const char* const kGoodFragment = "void main() { gl_FragColor = vec4(0.0, 1.0, 0.0, 1.0); }\n";

// Copies the text's characters into bytes for WriteTempFile and returns whatever path it gives
// back.
std::string WriteShader(const std::string& name, const std::string& text) {
    return WriteTempFile(name, std::vector<uint8_t>(text.begin(), text.end()));
}

struct BrokenPair {
    const char* name;
    std::string vertex, fragment;
    // The lines naming what failed, in order; each is followed by the
    // driver's log, indented.
    std::vector<std::string> failures;
    // A log this long is cut to its first five lines and a count of the rest.
    bool longLog = false;
};

// The driver's log is printed indented under the line naming the file.
bool IsLogLine(const std::string& line) {
    // True only when the line starts with four spaces, the indent given to driver log lines.
    return line.rfind("    ", 0) == 0;
}

// Splits at each newline and drops any text after the last one, so "x\n    log\n" gives {"x", "
// log"} and "a\nb" gives only {"a"}.
std::vector<std::string> Lines(const std::string& text) {
    std::vector<std::string> lines;
    size_t start = 0;
    for (size_t end; (end = text.find('\n', start)) != std::string::npos; start = end + 1)
        lines.push_back(text.substr(start, end - start));
    return lines;
}
}  // namespace

TEST(ShaderProgram, NamesTheFileThatFailsToCompileOrLinkAndLeavesTheProgramUnused) {
    // Every case rewrites these same two files, so each case sees only its own shader text.
    const std::string vertex = testing::TempDir() + "broken.vert";
    const std::string fragment = testing::TempDir() + "broken.frag";
    // A compile failure names one file; when both halves fail, the vertex line comes before the
    // fragment line; a link failure names both files in one line.
    const BrokenPair cases[] = {
        {"fragment cut short", kGoodVertex, "void main() { gl_FragColor = vec4(0.0,",
         {"Cannot compile fragment shader: " + fragment}},
        {"both cut short", "void main() { gl_Pos", "void m",
         {"Cannot compile vertex shader: " + vertex, "Cannot compile fragment shader: " + fragment}},
        {"vertex without main", "vec4 Unused() { return ftransform(); }\n", kGoodFragment,
         {"Cannot link shaders: " + vertex + " and " + fragment}},
        {"many slips", kGoodVertex, "void main() { a = 1; b = 2; c = 3; d = 4; e = 5; f = 6; g = 7; }\n",
         {"Cannot compile fragment shader: " + fragment}, true},
    };
    for (const BrokenPair& c : cases) {
        SCOPED_TRACE(c.name);
        WriteShader("broken.vert", c.vertex);
        WriteShader("broken.frag", c.fragment);
        ShaderProgram program;
        ConsoleCapture console;
        // Load takes the fragment path first, then the vertex path.
        program.Load(fragment.c_str(), vertex.c_str());
        const std::string& output = console.Out();
        EXPECT_EQ(program.GetHandle(), 0u);

        std::vector<std::string> lines = Lines(output);
        size_t failure = 0;
        // Each unindented line must be the next expected failure and must be followed by at least
        // one log line. The count check after the loop catches expected failures that never
        // appeared.
        for (size_t i = 0; i < lines.size(); ++i) {
            if (IsLogLine(lines[i])) continue;
            ASSERT_LT(failure, c.failures.size()) << output;
            EXPECT_EQ(lines[i], c.failures[failure++]) << output;
            // The driver's own words follow the line that names the file.
            ASSERT_LT(i + 1, lines.size()) << output;
            EXPECT_TRUE(IsLogLine(lines[i + 1])) << output;
        }
        EXPECT_EQ(failure, c.failures.size()) << output;
        if (c.longLog) {
            // One failure line, five log lines and the closing "(N more lines)" line make seven.
            ASSERT_EQ(lines.size(), 7u) << output;
            EXPECT_TRUE(lines[6].rfind("    (", 0) == 0 && lines[6].find(" more lines)") != std::string::npos)
                << output;
        }

        // Drawing with it falls back to the fixed pipeline: no GL error, and
        // the quad shows the current colour.
        while (glGetError() != GL_NO_ERROR) {
        }
        glClearColor(0, 0, 0, 0);
        glClear(GL_COLOR_BUFFER_BIT);
        program.Use();
        // Errors from earlier calls were drained just above, so this reads only what Use raised on
        // a program with handle 0.
        EXPECT_EQ(glGetError(), static_cast<GLenum>(GL_NO_ERROR));
        gGraphicsCore->Begin2D();
        glDisable(GL_TEXTURE_2D);
        glColor3f(1.0f, 0.0f, 0.0f);
        glRecti(10, 10, 50, 50);
        gGraphicsCore->End2D();
        // Unbinding the program and setting the colour back to white leaves the shared GL state as
        // it was for later draws.
        ShaderProgram::Unuse();
        glColor3f(1.0f, 1.0f, 1.0f);
        // (30, 30) lies inside the rectangle from (10, 10) to (50, 50), so it shows the red
        // current colour.
        Rgb drawn = ReadPixel(30, 30);
        EXPECT_EQ(drawn.r, 255);
        EXPECT_EQ(drawn.g, 0);
    }
    std::remove(vertex.c_str());
    std::remove(fragment.c_str());
}
