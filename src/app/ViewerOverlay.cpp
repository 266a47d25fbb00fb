/*
 * Draws HeronView's overlay in window pixels. SetLines keeps the summary lines, each cut to
 * ModelSummary::kLineWidth. Draw puts a translucent band behind the summary and one status line,
 * sized to the widest summary line, and prints them from kTop down. It then draws a full-width
 * band with the key help at the bottom. Draw saves the polygon mode, forces fill for its bands and
 * text, and afterwards sets both faces back to the saved front-face mode.
 */
#include "app/ViewerOverlay.h"

#include <algorithm>
#include <iterator>

#include <GL/glew.h>

#include "app/ModelSummary.h"
#include "platform/GraphicsCore.h"
#include "platform/Registry.h"
#include "render/Font.h"
#include "render/FontManager.h"

namespace {

// Font 1 advances 12 pixels a character on 16-pixel glyphs.
constexpr int kCharWidth = 12;
// 18 pixels between lines leaves a 2-pixel gap under the 16-pixel glyphs.
constexpr int kLineHeight = 18;
// Below the engine's frame-rate line.
constexpr int kTop = 28;
constexpr int kLeft = 6;

const char* const kKeyHelp[] = {
    "Drag: turn   Wheel: zoom   Arrows: move the light   N/P: next/previous animation",
    "W: wireframe   B: bounding boxes   S: shadows   Esc: quit",
};

// A translucent dark band behind text, in window pixels.
void Band(float left, float top, float right, float bottom) {
    gGraphicsCore->Begin2D();
    glLoadIdentity();
    glDisable(GL_TEXTURE_2D);
    glColor4f(0.0f, 0.0f, 0.0f, 0.45f);
    glBegin(GL_QUADS);
    glVertex2f(left, top);
    glVertex2f(left, bottom);
    glVertex2f(right, bottom);
    glVertex2f(right, top);
    glEnd();
    glColor4f(1.0f, 1.0f, 1.0f, 1.0f);
    gGraphicsCore->End2D();
}

void Print(int x, int y, int characterSet, float r, float g, float b, const std::string& text) {
    // The text is the model's, so it is never a format.
    gFontManager->GetFont(1)->PrintColored(x, y, static_cast<int8_t>(characterSet), r, g, b, "%s", text.c_str());
}

}  // namespace

void ViewerOverlay::SetLines(const std::vector<std::string>& summary) {
    lines.clear();
    for (const std::string& line : summary) lines.push_back(line.substr(0, ModelSummary::kLineWidth));
}

void ViewerOverlay::Draw(const State& state) const {
    GLint polygonMode[2];
    glGetIntegerv(GL_POLYGON_MODE, polygonMode);
    glPolygonMode(GL_FRONT_AND_BACK, GL_FILL);

    size_t widest = 0;
    for (const std::string& line : lines) widest = std::max(widest, line.size());
    const int height = static_cast<int>(lines.size() + 1) * kLineHeight;
    // With 3 summary lines whose widest is 40 characters, the band is 6*2 + 12*40 = 492 pixels
    // wide and runs from y = 24 to 28 + 4*18 = 100.
    Band(0.0f, kTop - 4.0f, static_cast<float>(kLeft * 2 + kCharWidth * widest), static_cast<float>(kTop + height));
    int y = kTop;
    for (size_t i = 0; i < lines.size(); ++i, y += kLineHeight)
        Print(kLeft, y, i == 0 ? 2 : 0, 1.0f, i == 0 ? 0.85f : 0.95f, i == 0 ? 0.55f : 0.9f, lines[i]);
    std::string status = std::string("Shadows: ") + (state.shadows ? "on" : "off") +
                         "   Wireframe: " + (state.wireframe ? "on" : "off") +
                         "   Boxes: " + (state.boxes ? "on" : "off");
    // A model without animations shows only the three switches.
    if (!state.playing.empty()) status = "Playing: " + state.playing + "   " + status;
    Print(kLeft, y, 0, 0.6f, 0.9f, 1.0f, status);

    const int windowHeight = static_cast<int>(gGraphicsCore->GetHeight());
    // In a 768-pixel window, the help starts at 768 - 2*18 - 6 = 726 and its band at 722.
    const int helpTop = windowHeight - static_cast<int>(std::size(kKeyHelp)) * kLineHeight - 6;
    Band(0.0f, helpTop - 4.0f, static_cast<float>(gGraphicsCore->GetWidth()), static_cast<float>(windowHeight));
    y = helpTop;
    for (const char* help : kKeyHelp) {
        Print(kLeft, y, 0, 0.85f, 0.85f, 0.85f, help);
        y += kLineHeight;
    }
    glPolygonMode(GL_FRONT_AND_BACK, static_cast<GLenum>(polygonMode[0]));
}
