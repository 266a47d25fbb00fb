#include <GL/glew.h>
#include <gtest/gtest.h>

#include <string>

#include "formats/io/ByteWriter.h"
#include "ConsoleCapture.h"
#include "GlTestEnvironment.h"
#include "platform/Registry.h"
#include "render/Font.h"
#include "render/FontManager.h"

namespace {
// A 256 x 256 sheet, bottom row first as TGA stores it, in which only glyph
// 'A' of set 0 (cell column 1, row 2 from the top) is solid white.
std::string WriteSheet() {
    ByteWriter tga;
    tga.U8(0).U8(0).U8(2).Zeros(5).U16(0).U16(0).U16(256).U16(256).U8(32).U8(0);
    for (int fileRow = 0; fileRow < 256; ++fileRow) {
        int rowFromTop = 255 - fileRow;
        for (int x = 0; x < 256; ++x) {
            bool inGlyph = rowFromTop / 16 == 2 && x / 16 == 1;
            uint8_t v = inGlyph ? 255 : 0;
            tga.U8(v).U8(v).U8(v).U8(v);
        }
    }
    const std::string path = "/tmp/heron-font-sheet.tga";
    FILE* file = std::fopen(path.c_str(), "wb");
    std::fwrite(tga.Data().data(), 1, tga.Size(), file);
    std::fclose(file);
    return path;
}

Font& TestFont() {
    static Font* font = [] {
        Font* f = new Font;
        f->Build(WriteSheet().c_str());
        return f;
    }();
    return *font;
}
}  // namespace

TEST(Font, PrintsGlyphsFromTheSheetWithTheirAdvance) {
    Font& font = TestFont();
    glClearColor(0, 0, 0, 0);
    glClear(GL_COLOR_BUFFER_BIT);
    font.PrintColored(100, 200, 0, 1.0f, 0.0f, 0.0f, "%s", "AAAAAAAAAA");
    // Ten glyphs, 12 pixels apart, each 16 pixels square: the last starts at x = 208.
    EXPECT_GT(ReadPixel(108, 208).r, 200);
    EXPECT_EQ(ReadPixel(108, 208).g, 0);
    EXPECT_GT(ReadPixel(215, 208).r, 200);
    EXPECT_EQ(ReadPixel(226, 208).r, 0);
    EXPECT_EQ(ReadPixel(108, 198).r, 0);   // above the line
    EXPECT_EQ(ReadPixel(108, 218).r, 0);   // below it
    // Character set 1 shows other cells of the sheet: all blank here.
    glClear(GL_COLOR_BUFFER_BIT);
    font.PrintColored(100, 200, 1, 1.0f, 0.0f, 0.0f, "A");
    EXPECT_EQ(ReadPixel(108, 208).r, 0);
}

TEST(Font, BoldAndScaledPrints) {
    Font& font = TestFont();
    glClear(GL_COLOR_BUFFER_BIT);
    font.PrintColoredScaled(10, 10, 2, 0.0f, 1.0f, 0.0f, 1.0f, 2.0f, 2.0f, "AA");
    // Doubled: glyphs 32 pixels square, 24 apart; bold adds one pixel on the right.
    // The second glyph covers x 34 to 65, its bold copy reaches 66.
    EXPECT_GT(ReadPixel(40, 40).g, 200);
    EXPECT_GT(ReadPixel(66, 20).g, 60);
    EXPECT_EQ(ReadPixel(68, 20).g, 0);
    // Set 7 acts as set 3: bold set 1, blank in this sheet.
    glClear(GL_COLOR_BUFFER_BIT);
    font.PrintColored(10, 10, 7, 0.0f, 1.0f, 0.0f, "A");
    EXPECT_EQ(ReadPixel(18, 18).g, 0);
}

TEST(Font, PrintRestoresTheStateItTouched) {
    Font& font = TestFont();
    glEnable(GL_DEPTH_TEST);
    glDisable(GL_BLEND);
    glDisable(GL_TEXTURE_2D);
    glBlendFunc(GL_ONE, GL_ZERO);
    glMatrixMode(GL_PROJECTION);
    GLint projectionDepth = 0;
    glGetIntegerv(GL_PROJECTION_STACK_DEPTH, &projectionDepth);
    font.Print(0, 0, 0, "%s", "");  // an empty text still saves and restores
    font.Print(0, 0, 3, "%d%%", 100);
    EXPECT_TRUE(glIsEnabled(GL_DEPTH_TEST));
    EXPECT_FALSE(glIsEnabled(GL_BLEND));
    EXPECT_FALSE(glIsEnabled(GL_TEXTURE_2D));
    GLint value = 0;
    glGetIntegerv(GL_BLEND_SRC, &value);
    EXPECT_EQ(value, GL_ONE);
    glGetIntegerv(GL_MATRIX_MODE, &value);
    EXPECT_EQ(value, GL_PROJECTION);
    glGetIntegerv(GL_PROJECTION_STACK_DEPTH, &value);
    EXPECT_EQ(value, projectionDepth);
    glGetIntegerv(GL_CURRENT_PROGRAM, &value);
    EXPECT_EQ(value, 0);
    EXPECT_STREQ(font.GetText(), "100%");
    glMatrixMode(GL_MODELVIEW);
}

TEST(Font, LongTextIsCutToTheBuffer) {
    Font& font = TestFont();
    std::string longText(400, 'A');
    font.Print(0, 0, 0, "%s", longText.c_str());
    EXPECT_EQ(std::string(font.GetText()), std::string(Font::kTextSize - 1, 'A'));
}

TEST(FontManager, NumbersFontsFromOneAndFallsBackToTheLast) {
    FontManager fonts;
    EXPECT_EQ(fonts.GetFont(1), nullptr);
    ConsoleCapture console;
    fonts.LoadFont(WriteSheet());
    fonts.LoadFont(WriteSheet());
    EXPECT_EQ(console.Out(), "Loading Font: /tmp/heron-font-sheet.tga\nLoading Font: /tmp/heron-font-sheet.tga\n");
    EXPECT_EQ(fonts.GetFontCount(), 2u);
    EXPECT_NE(fonts.GetFont(1), fonts.GetFont(2));
    EXPECT_EQ(fonts.GetFont(0), fonts.GetFont(2));
    EXPECT_EQ(fonts.GetFont(5), fonts.GetFont(2));
}

TEST(FontManager, DeletesItsFontsWithTheirListsAndSheets) {
    GLuint lists, sheet;
    {
        FontManager fonts;
        ConsoleCapture quiet;
        fonts.LoadFont(WriteSheet());
        lists = fonts.GetFont(1)->GetListBase();
        sheet = fonts.GetFont(1)->GetSheetTexture();
        ASSERT_TRUE(glIsList(lists));
        ASSERT_TRUE(glIsTexture(sheet));
    }
    EXPECT_FALSE(glIsList(lists));
    EXPECT_FALSE(glIsList(lists + 255));
    EXPECT_FALSE(glIsTexture(sheet));
}

TEST(Font, MissingSheetEndsTheProgramWithItsMessage) {
    EXPECT_EXIT(
        {
            Font font;
            font.Build("/tmp/no-such-font.tga");
        },
        ::testing::ExitedWithCode(1), "");
}
