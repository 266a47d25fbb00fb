#pragma once
#include <cstddef>
#include <cstdint>
#include <vector>

#include "scene/math/Vector3.h"

// Where a curtain's foot meets a cut of its edge: how far along the edge
// (s), how much nearer the light than the edge at the same ray (h, below 0:
// the foot lies beyond the edge), and the point itself.
struct CurtainFoot {
    double s, h;
    Vector3 world;
};

// A curtain whose foot runs on from one face to the next without a break is
// one flat polygon, in the plane through the light and its edge: the edge
// on top, from nearFrom over the first foot to nearTo over the last, the
// feet below. It goes in as a fan from one end of the edge, wound as the
// walls are: fewer and wider triangles than a wall for each piece, which is
// what a rasteriser pays for. In (s, h) straight lines stay straight, so a
// fan tiles the polygon when each of its triangles turns the way the
// polygon does. False, with nothing put, when neither end sees all of it.
bool PutCurtainFan(const CurtainFoot* feet, size_t count, Vector3 nearFrom, Vector3 nearTo,
                   std::vector<Vector3>& corners, uint32_t& index);
