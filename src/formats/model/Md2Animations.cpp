/*
 * Walks the frames in order and closes a group whenever the name without its frame number changes
 * or the last frame is reached. Each closed group's name and frame range are then recorded as an
 * animation.
 */
#include "formats/model/Md2Animations.h"

#include <cstring>
#include <string>

namespace {

bool IsDigit(char c) { return c >= '0' && c <= '9'; }

// The frame name without its trailing frame number.
std::string GroupName(const Md2Frame& frame) {
    std::string name(frame.name, strnlen(frame.name, sizeof frame.name));
    size_t n = name.size();
    if (n < 2) return name;
    // For pain101 the second-to-last character is a digit, giving pain1; for run6 only the last
    // one is, giving run.
    if (IsDigit(name[n - 2])) return name.substr(0, n - 2);
    if (IsDigit(name[n - 1])) return name.substr(0, n - 1);
    return name;
}

}  // namespace

std::vector<AnimationRange> BuildMd2Animations(const std::vector<Md2Frame>& frames) {
    std::vector<AnimationRange> animations;
    std::string lastName;
    AnimationRange pending;
    // An empty frame list gives -1, so the loop never runs and no animations are returned.
    int32_t lastFrame = static_cast<int32_t>(frames.size()) - 1;
    for (int32_t i = 0; i <= lastFrame; ++i) {
        std::string name = GroupName(frames[i]);
        // At the last frame the pending group is closed with that frame as its end, even if the
        // name stays the same.
        if (name != lastName || i == lastFrame) {
            if (!lastName.empty()) {
                // Names are at most 16 characters, well inside the field.
                std::memcpy(pending.name, lastName.c_str(), lastName.size() + 1);
                pending.endFrame = i;
                animations.push_back(pending);
                pending = AnimationRange();
            }
            pending.startFrame = i;
        }
        lastName = name;
    }
    return animations;
}
