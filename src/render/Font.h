#pragma once
#include <cstdint>

#include <GL/glew.h>

#include "formats/image/TgaImage.h"

class ShaderProgram;

// A bitmap font: 256 display lists over a 16 x 16 glyph sheet, printing
// formatted text in character sets 0 and 1 and their bold forms 2 and 3.
class Font {
public:
    Font() = default;
    ~Font();
    Font(const Font&) = delete;
    Font& operator=(const Font&) = delete;

    // Loads the sheet and compiles the glyphs; a missing sheet ends the program.
    bool Build(const char* path);
    void SetScale(float sx, float sy) { scaleX = sx; scaleY = sy; }
    void SetColor(float r, float g, float b, float a);

    // The position is the first glyph's top-left corner in viewport pixels.
    bool Print(int32_t x, int32_t y, int8_t characterSet, const char* format, ...)
        __attribute__((format(printf, 5, 6)));
    bool PrintColored(int32_t x, int32_t y, int8_t characterSet, float r, float g, float b,
                      const char* format, ...) __attribute__((format(printf, 8, 9)));
    bool PrintAt(float x, float y, int8_t characterSet, const char* format, ...)
        __attribute__((format(printf, 5, 6)));
    bool PrintColoredScaled(int32_t x, int32_t y, int8_t characterSet, float r, float g, float b,
                            float a, float sx, float sy, const char* format, ...)
        __attribute__((format(printf, 11, 12)));

    GLuint GetListBase() const { return listBase; }
    GLuint GetSheetTexture() const { return image.textureId; }
    const char* GetText() const { return text; }
    static const int kTextSize = 152;

private:
    struct Pass {
        float x, y;
        int8_t characterSet;
        float color[4];
        float sx, sy;
        bool setTextPosition;
    };
    void Draw(const Pass& pass);
    void CallGlyphs(const Pass& pass, float x, int set, bool bold);

    GLuint listBase = 0;
    float scaleX = 1.0f;
    float scaleY = 1.0f;
    float color[4] = {1.0f, 1.0f, 1.0f, 1.0f};
    const ShaderProgram* program = nullptr;
    char text[kTextSize] = {};
    TgaImage image;
};
