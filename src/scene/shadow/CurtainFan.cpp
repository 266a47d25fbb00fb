#include "scene/shadow/CurtainFan.h"

#include "scene/shadow/WallCorners.h"

namespace {

// Twice the signed area of (a, b, c) in (s, h): a wall's own triangles
// come out negative.
double Turn(const CurtainFoot& a, const CurtainFoot& b, const CurtainFoot& c) {
    return (b.s - a.s) * (c.h - a.h) - (b.h - a.h) * (c.s - a.s);
}

}  // namespace

bool PutCurtainFan(const CurtainFoot* feet, size_t count, Vector3 nearFrom, Vector3 nearTo,
                   std::vector<Vector3>& corners, uint32_t& index) {
    if (count < 2) return false;
    // The polygon's corners in order: along the edge, then back along the
    // foot.
    const CurtainFoot from{feet[0].s, 0.0, nearFrom}, to{feet[count - 1].s, 0.0, nearTo};
    const size_t cornerCount = count + 2;
    auto corner = [&](size_t i) -> const CurtainFoot& {
        i %= cornerCount;
        if (i == 0) return from;
        if (i == 1) return to;
        return feet[count - 1 - (i - 2)];
    };
    for (size_t apex : {size_t{0}, size_t{1}}) {
        bool tiles = true;
        for (size_t j = 1; j + 1 < cornerCount && tiles; ++j)
            tiles = Turn(corner(apex), corner(apex + j), corner(apex + j + 1)) <= 0.0;
        if (!tiles) continue;
        for (size_t j = 1; j + 1 < cornerCount; ++j) {
            const CurtainFoot &a = corner(apex), &b = corner(apex + j), &c = corner(apex + j + 1);
            // A triangle with no area covers nothing.
            if (Turn(a, b, c) == 0.0) continue;
            for (const CurtainFoot* p : {&a, &b, &c}) PutCorner(corners, index, p->world);
        }
        return true;
    }
    return false;
}
