#pragma once
#include "demodata/KeyFrameFigure.h"
#include "writers/Md2Writer.h"

// The small droid of the demo: a barrel body under a turning dome with an
// eye, two side legs on shoulder joints and a centre leg, each with a foot
// (about 450 triangles, 12 closed parts), facing +X with Z up in the MD2
// file's axes. Its feet rest at kGroundZ: placed at y -25.4 with scale 0.2,
// it stands on the floor at y -30. Animations: "stand" (the dome looks
// around, 8 frames) and "run" (rocking on its shoulders, 9 frames, the last
// repeating the first).
class DroidFigure {
public:
    static constexpr float kGroundZ = -23.0f;
    static constexpr int kSkinSize = 256;

    static constexpr SkinCell kBody{0, 0, 256, 128};
    static constexpr SkinCell kDome{0, 128, 128, 128};
    static constexpr SkinCell kLeg{128, 128, 64, 64};
    static constexpr SkinCell kFoot{192, 128, 64, 64};
    static constexpr SkinCell kShoulder{128, 192, 64, 64};
    static constexpr SkinCell kEye{192, 192, 64, 64};

    static Md2ModelData Build();
};
