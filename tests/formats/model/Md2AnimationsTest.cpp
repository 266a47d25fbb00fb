/*
 * Checks that BuildMd2Animations groups consecutive MD2 frames whose names share a stem into named
 * frame ranges. Each case gives frame names and the ranges expected, in order. Frames turns the
 * names into a frame array, and the loop compares each range's name, start and end.
 */
#include "formats/model/Md2Animations.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

namespace {

// One expected range: its name with the frame number cut off, and its start and end frame indices.
struct Expected {
    std::string name;
    int start;
    int end;
};

struct Case {
    const char* what;
    std::vector<std::string> frameNames;
    std::vector<Expected> animations;
};

std::vector<Md2Frame> Frames(const std::vector<std::string>& names) {
    std::vector<Md2Frame> frames(names.size());
    // strncpy copies at most 16 bytes and pads shorter names with zeros, so a 16-character name is
    // left without a terminator, as the last case needs.
    for (size_t i = 0; i < names.size(); ++i) std::strncpy(frames[i].name, names[i].c_str(), 16);
    return frames;
}

TEST(Md2Animations, GroupsFramesByName) {
    const Case cases[] = {
        {"two groups", {"stand01", "stand02", "stand03", "run1", "run2"}, {{"stand", 0, 3}, {"run", 3, 4}}},
        {"number cut only from the last two places", {"pain101", "pain102", "jump1"}, {{"pain1", 0, 2}}},
        {"a final frame alone is not a group", {"walk1", "walk2", "die1"}, {{"walk", 0, 2}}},
        // A group starts at its first frame's index whatever that frame's number.
        {"numbers not from 1", {"a10", "a11"}, {{"a", 0, 1}}},
        {"names without digits", {"idle", "idle", "wave", "wave"}, {{"idle", 0, 2}, {"wave", 2, 3}}},
        {"first group starts later", {"x", "run5", "run6", "run7"}, {{"x", 0, 1}, {"run", 1, 3}}},
        {"empty names make no group", {"01", "02", "go1", "go2"}, {{"go", 2, 3}}},
        {"one frame", {"stand01"}, {}},
        {"no frames", {}, {}},
        {"16 characters without terminator", {"abcdefghijklmn01", "abcdefghijklmn02"}, {{"abcdefghijklmn", 0, 1}}},
    };
    for (const Case& c : cases) {
        // Each failure is labelled with the case's description.
        SCOPED_TRACE(c.what);
        std::vector<AnimationRange> got = BuildMd2Animations(Frames(c.frameNames));
        // ASSERT_EQ returns from the whole test, so a count mismatch also skips every later case.
        ASSERT_EQ(got.size(), c.animations.size());
        for (size_t i = 0; i < got.size(); ++i) {
            EXPECT_EQ(got[i].name, c.animations[i].name);
            EXPECT_EQ(got[i].startFrame, c.animations[i].start);
            EXPECT_EQ(got[i].endFrame, c.animations[i].end);
        }
    }
}

}  // namespace
