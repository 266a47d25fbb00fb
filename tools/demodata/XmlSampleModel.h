#pragma once
#include <string>

#include "formats/xml/XmlElement.h"
#include "writers/RgbaImage.h"

// A sample of the engine's own XML model format for users to start from: a
// small house, walls of boards (a textured material, four quads and a quad
// floor) under a red roof (a material without a colour map, four
// triangles). The house is one closed object with shared corners, counter-
// clockwise seen from outside, so it casts a clean shadow. Not loaded by the
// demo.
class XmlSampleModel {
public:
    // The <HeronModelFormat> document; colorMap is the walls' image, named
    // as the engine will open it (relative to the working folder).
    static XmlElement Document(const std::string& colorMap);
    static bool Write(const std::string& path, const std::string& colorMap);
    // 64 x 64 horizontal boards, the same mirrored left to right, so the
    // walls' coordinates may run either way round the house.
    static RgbaImage Boards();
};
