#pragma once
#include "demodata/KeyFrameFigure.h"
#include "writers/Md2Writer.h"

// The dark knight of the demo: a helmeted, caped humanoid of 17 closed parts
// (about 1200 triangles), facing +X with Z up in the MD2 file's axes. It
// stands with its soles at kGroundZ: the demo places it at y -21.8 with scale
// 0.35, which puts its feet on the floor at y -30. Animations: "stand" (8
// frames, breathing and a turning head) then "run" (a 9-frame stride whose
// last frame repeats the first, so both loop cleanly).
class VaderFigure {
public:
    static constexpr float kGroundZ = -23.4f;
    static constexpr int kSkinSize = 256;

    // Texture areas of the skin picture, shared with its painter.
    static constexpr SkinCell kHelmet{0, 0, 64, 64};
    static constexpr SkinCell kMask{64, 0, 64, 64};
    static constexpr SkinCell kTorso{128, 0, 128, 64};
    static constexpr SkinCell kBelt{0, 64, 64, 64};
    static constexpr SkinCell kCape{64, 64, 64, 64};
    static constexpr SkinCell kUpperArm{128, 64, 64, 64};
    static constexpr SkinCell kForearm{192, 64, 64, 64};
    static constexpr SkinCell kHand{0, 128, 64, 64};
    static constexpr SkinCell kThigh{64, 128, 64, 64};
    static constexpr SkinCell kBoot{128, 128, 64, 64};
    static constexpr SkinCell kFoot{192, 128, 64, 64};
    static constexpr SkinCell kNeck{0, 192, 64, 64};

    static Md2ModelData Build();
};
