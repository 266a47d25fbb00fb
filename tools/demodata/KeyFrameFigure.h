#pragma once
#include <string>
#include <vector>

#include "demodata/Rotation.h"
#include "demodata/SurfaceMesh.h"
#include "writers/Md2Writer.h"

// A rectangle of a skin picture, in pixels from its top-left corner.
struct SkinCell {
    int x = 0;
    int y = 0;
    int width = 0;
    int height = 0;
};

// A figure made of rigid closed parts, posed once per key frame, and turned
// into an MD2 model: all parts in one mesh, one MD2 frame per pose.
class KeyFrameFigure {
public:
    KeyFrameFigure(int skinWidth, int skinHeight) : skinWidth_(skinWidth), skinHeight_(skinHeight) {}

    // Returns the part's number; the part's texture area is the cell.
    size_t AddPart(SurfaceMesh mesh, SkinCell cell);
    // One placement per part, in part order. Every frame is lifted or lowered
    // so that its lowest point lies at groundZ: the figure stands on its feet.
    void AddFrame(const std::string& name, const std::vector<Placement>& placements, float groundZ);
    Md2ModelData ToMd2(const std::string& skinName) const;

private:
    struct Part {
        SurfaceMesh mesh;
        SkinCell cell;
    };
    int skinWidth_;
    int skinHeight_;
    std::vector<Part> parts_;
    std::vector<Md2FrameData> frames_;
};
