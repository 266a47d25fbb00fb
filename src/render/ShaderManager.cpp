/*
 * Builds the ten fixed programs in turn from a table of vertex and fragment file pairs, announcing
 * each one on the console. Each program is appended to the manager's list, so its index is its row
 * in the table.
 */
#include "render/ShaderManager.h"

#include <memory>

#include "formats/io/Console.h"
#include "render/ShaderProgram.h"

namespace {
// One row of the table: the console line shown before loading, then the two shader files.
struct BuiltIn {
    const char* message;
    const char* vertexFile;
    const char* fragmentFile;
};

// Index order matters: callers reach programs by number.
const BuiltIn kBuiltIns[] = {
    {"Loading simple texture shader...", "shaders/simpleTexture.vert", "shaders/simpleTexture.frag"},
    {"Loading simple color shader...", "shaders/color.vert", "shaders/color.frag"},
    {"Loading heightmap texture shader...", "shaders/hfield.vert", "shaders/hfield.frag"},
    {"Loading Directional Per Pixel Diffuse lightning shader...", "shaders/dirPerPixel.vert",
     "shaders/dirPerPixel.frag"},
    {"Loading Directional Per Vertex Diffuse lightning shader...", "shaders/dirPerVertex.vert",
     "shaders/dirPerVertex.frag"},
    {"Loading Point Per Pixel lightning shader...", "shaders/pointlight.vert",
     "shaders/pointlight.frag"},
    {"Loading Spot Per Pixel lightning shader...", "shaders/spotlight.vert", "shaders/spotlight.frag"},
    {"Loading Toon shader...", "shaders/toonf2.vert", "shaders/toonf2.frag"},
    {"Loading vertex diffuse light with texture shader...", "shaders/dirPerVertexTEX.vert",
     "shaders/dirPerVertexTEX.frag"},
    {"Loading pixel diffuse light with texture shader...", "shaders/dirPerPixelTEX.vert",
     "shaders/dirPerPixelTEX.frag"},
};
}  // namespace

ShaderManager::~ShaderManager() = default;

void ShaderManager::LoadBuiltIns() {
    Console::Info("\n-------------========= Loading built in shaders ==========------------\n\n");
    for (const BuiltIn& builtIn : kBuiltIns) {
        Console::Info("%s\n", builtIn.message);
        auto program = std::make_unique<ShaderProgram>();
        // Load takes the fragment file first. A program whose files fail to load, compile or link
        // is still added with handle 0, so the programs after it keep their numbers.
        program->Load(builtIn.fragmentFile, builtIn.vertexFile);
        // release hands the raw pointer to Add, which wraps it in a unique_ptr of its own.
        Add(program.release());
    }
    Console::Info("\n");
}
