/*
 * Keeps a single engine for the whole test binary in a file-level pointer. SetUp creates and
 * starts it, TearDown deletes it, and GetEngine hands that pointer to tests. DestroyEngine and
 * CreateEngine let a test restart it. ReadPixel reads one back-buffer pixel.
 */
#include "GlTestEnvironment.h"

#include <cstdio>
#include <cstdlib>
#include <string>

#include <GL/glew.h>

#include "engine/Engine.h"
#include "platform/GraphicsCore.h"
#include "platform/Registry.h"

namespace {
Engine* gTestEngine = nullptr;
}

void GlTestEnvironment::SetUp() {
    CreateEngine();
}

void GlTestEnvironment::TearDown() {
    DestroyEngine();
}

void GlTestEnvironment::DestroyEngine() {
    delete gTestEngine;
    // Nulled so that GetEngine returns null, not a dangling pointer, between DestroyEngine and
    // CreateEngine.
    gTestEngine = nullptr;
}

void GlTestEnvironment::CreateEngine() {
    gTestEngine = new Engine;
    try {
        gTestEngine->Start(1024, 768, 24, false, false);
    } catch (const std::string& message) {
        // A failed environment would only mark the tests skipped: fail loudly instead.
        std::fprintf(stderr, "the engine could not open its window: %s\n", message.c_str());
        std::exit(1);
    }
}

Engine* GlTestEnvironment::GetEngine() {
    return gTestEngine;
}

Rgb ReadPixel(int x, int y) {
    uint8_t rgb[3] = {0, 0, 0};
    glReadBuffer(GL_BACK);
    glPixelStorei(GL_PACK_ALIGNMENT, 1);
    // GL rows count up from the bottom, so a row counted from the top becomes height - 1 - y. At
    // height 768, y 0 reads GL row 767.
    glReadPixels(x, static_cast<GLint>(gGraphicsCore->GetHeight()) - 1 - y, 1, 1, GL_RGB,
                 GL_UNSIGNED_BYTE, rgb);
    return {rgb[0], rgb[1], rgb[2]};
}
