// The GUI example's generated pictures: sizes the example lays its window
// out by, frames that really animate, and a panel that lets the scene show.
#include <gtest/gtest.h>

#include <algorithm>

#include "demodata/DemoDataSet.h"
#include "demodata/GuiImages.h"

namespace {
uint8_t Alpha(const RgbaImage& image, uint32_t x, uint32_t y) {
    // Byte 3 of an RGBA pixel.
    return image.At(x, y)[3];
}
}  // namespace

TEST(GuiImagesTest, SpriteFramesHaveOneSizeAndEachDiffersFromTheNext) {
    for (uint32_t i = 1; i <= GuiImages::kGemFrames; ++i) {
        const RgbaImage frame = GuiImages::GemFrame(i, GuiImages::kGemFrames);
        // i % kGemFrames + 1 wraps, so the last frame is also compared with frame 1.
        const RgbaImage next = GuiImages::GemFrame(i % GuiImages::kGemFrames + 1, GuiImages::kGemFrames);
        ASSERT_EQ(frame.width, 64u);
        ASSERT_EQ(frame.height, 64u);
        EXPECT_NE(frame.pixels, next.pixels) << "gem frame " << i;
    }
    for (bool on : {false, true}) {
        const RgbaImage first = GuiImages::SwitchFrame(on, 1, GuiImages::kSwitchFrames);
        const RgbaImage last = GuiImages::SwitchFrame(on, GuiImages::kSwitchFrames, GuiImages::kSwitchFrames);
        EXPECT_EQ(first.width, 128u);
        EXPECT_EQ(first.height, 32u);
        EXPECT_NE(first.pixels, last.pixels) << "the hover glow is missing";
    }
    // The on and off switches must differ already at frame 1 of 4.
    EXPECT_NE(GuiImages::SwitchFrame(false, 1, 4).pixels, GuiImages::SwitchFrame(true, 1, 4).pixels);
}

TEST(GuiImagesTest, PanelIsTranslucentWithAnOpaqueFrameAndTransparentCorners) {
    const RgbaImage panel = GuiImages::Panel();
    ASSERT_EQ(panel.width, 256u);
    // The corner is fully transparent, the top edge centre is the near-opaque frame, and the body
    // is translucent, strictly between 150 and 255.
    EXPECT_EQ(Alpha(panel, 0, 0), 0);
    EXPECT_GT(Alpha(panel, 128, 0), 200);
    const uint8_t body = Alpha(panel, 128, 128);
    EXPECT_GT(body, 150);
    EXPECT_LT(body, 255);
    // The title band is lighter than the body below it.
    EXPECT_GT(panel.At(128, 10)[2], panel.At(128, 128)[2]);
}

TEST(GuiImagesTest, DataSetListsEveryNumberedFrame) {
    const std::vector<std::string> files = DemoDataSet::Files();
    auto listed = [&files](const std::string& name) {
        return std::find(files.begin(), files.end(), name) != files.end();
    };
    // Frames are numbered from 1, so gem0 must be absent.
    for (uint32_t i = 1; i <= GuiImages::kGemFrames; ++i) EXPECT_TRUE(listed("Gui/gem" + std::to_string(i) + ".png"));
    EXPECT_FALSE(listed("Gui/gem0.png"));
    for (uint32_t i = 1; i <= GuiImages::kSwitchFrames; ++i) {
        EXPECT_TRUE(listed("Gui/switchOff" + std::to_string(i) + ".png"));
        EXPECT_TRUE(listed("Gui/switchOn" + std::to_string(i) + ".png"));
    }
    for (const char* name : {"Gui/panel.png", "Gui/lamp.png", "Gui/dragCursor.png"}) EXPECT_TRUE(listed(name));
}
