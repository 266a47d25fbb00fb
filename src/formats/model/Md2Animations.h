#pragma once
#include <vector>

#include "formats/model/Md2Loader.h"
#include "scene/mesh/AnimationRange.h"

// Groups key frames into named animations by their names: a digit in one of
// the last two places starts the frame number, and the text before it names
// the group (stand01 -> stand, run6 -> run, pain101 -> pain1). Each group
// starts at the index of its first frame and ends at the index of the next
// group's first frame; the last group ends at the last frame, and a last
// group made of the final frame alone is not recorded. A group whose name is
// empty is not recorded either.
std::vector<AnimationRange> BuildMd2Animations(const std::vector<Md2Frame>& frames);
