#include "scene/shadow/ShadowExtrusion.h"

#include <algorithm>
#include <cmath>

#include "scene/math/VectorMath.h"

namespace {

// The rays must meet the chosen plane at a cosine of at least this much; a
// flatter plane would carry far ends out almost without end.
constexpr float kLeastCosine = 0.02f;

// The outward unit normal of side s of a box (0..5: -x, +x, -y, +y, -z, +z).
Vector3 SideNormal(int side) {
    float sign = side & 1 ? 1.0f : -1.0f;
    int axis = side / 2;
    return Vector3(axis == 0 ? sign : 0.0f, axis == 1 ? sign : 0.0f, axis == 2 ? sign : 0.0f);
}

// n . p for the plane of side s, n outward.
float SideOffset(const Box& box, int side) {
    return DotProduct(SideNormal(side), side & 1 ? box.max : box.min);
}

// How one side of the receiver box would do as the plane of the far ends:
// the flattest angle at which a ray meets it, and how far the farthest
// corner has to travel to reach it.
struct SideFit {
    float leastCosine = 1.0f;
    float longestRun = 0.0f;
};

void FitSides(const ShadowLight& light, const Box& receivers, const Vector3* corners, size_t count,
              SideFit fits[6]) {
    for (size_t i = 0; i < count; ++i) {
        Vector3 away = AwayFromLight(light, corners[i]);
        float length = VectorLength(away);
        // A corner on the light itself: no side is met by every ray.
        if (length == 0.0f) {
            for (int side = 0; side < 6; ++side) fits[side].leastCosine = -1.0f;
            return;
        }
        for (int side = 0; side < 6; ++side) {
            float cosine = DotProduct(SideNormal(side), away) / length;
            float gap = SideOffset(receivers, side) - DotProduct(SideNormal(side), corners[i]);
            fits[side].leastCosine = std::min(fits[side].leastCosine, cosine);
            if (cosine > 0.0f) fits[side].longestRun = std::max(fits[side].longestRun, gap / cosine);
        }
    }
}

}  // namespace

ShadowExtrusion ShadowExtrusion::Choose(const ShadowLight& light, const Box& receivers, const Vector3* corners,
                                        size_t count, float nearestFace) {
    ShadowExtrusion extrusion;
    extrusion.light = light;
    SideFit fits[6];
    FitSides(light, receivers, corners, count, fits);

    // The side the walls reach soonest, among those every ray meets squarely
    // enough: the least fill.
    int bestSide = -1;
    for (int side = 0; side < 6; ++side) {
        if (fits[side].leastCosine < kLeastCosine) continue;
        if (bestSide < 0 || fits[side].longestRun < fits[bestSide].longestRun) bestSide = side;
    }
    if (bestSide >= 0) {
        extrusion.normal = SideNormal(bestSide);
        float offset = SideOffset(receivers, bestSide);
        // A caster reaching past the box (an animated pose outgrowing its
        // box) pushes the plane out, so every wall keeps some length.
        float clearance = 1e-3f * (1.0f + receivers.LargestSide());
        for (size_t i = 0; i < count; ++i)
            offset = std::max(offset, DotProduct(extrusion.normal, corners[i]) + clearance);
        extrusion.offset = offset;
        return extrusion;
    }
    extrusion.ontoPlane = false;
    float farthest = 0.0f;
    for (int i = 0; i < 8; ++i) farthest = std::max(farthest, PointDistance(light.position, receivers.Corner(i)));
    for (size_t i = 0; i < count; ++i) farthest = std::max(farthest, PointDistance(light.position, corners[i]));
    extrusion.scale = std::max(1.0f, farthest / std::max(nearestFace, 1e-4f * farthest));
    return extrusion;
}

Vector3 ShadowExtrusion::FarEnd(Vector3 corner) const {
    if (!ontoPlane) {
        Vector3 ray = SubtractVectors(corner, light.position);
        return Vector3(light.position.x + scale * ray.x, light.position.y + scale * ray.y,
                       light.position.z + scale * ray.z);
    }
    Vector3 away = AwayFromLight(light, corner);
    float along = (offset - DotProduct(normal, corner)) / DotProduct(normal, away);
    return Vector3(corner.x + along * away.x, corner.y + along * away.y, corner.z + along * away.z);
}

Box ShadowReach(const ShadowScene& scene, const Box& caster) {
    if (caster.IsEmpty()) return caster;
    Vector3 corners[8];
    for (int i = 0; i < 8; ++i) corners[i] = caster.Corner(i);
    // The nearest the light comes to the box bounds how near any face of
    // the caster can be; a light inside the box could be on a face.
    Vector3 nearest(std::min(std::max(scene.light.position.x, caster.min.x), caster.max.x),
                    std::min(std::max(scene.light.position.y, caster.min.y), caster.max.y),
                    std::min(std::max(scene.light.position.z, caster.min.z), caster.max.z));
    float distance = scene.light.directional ? 0.0f : PointDistance(nearest, scene.light.position);
    ShadowExtrusion extrusion = ShadowExtrusion::Choose(scene.light, scene.receivers, corners, 8, distance);
    Box reach = caster;
    for (const Vector3& corner : corners) reach.Grow(extrusion.FarEnd(corner));
    return reach;
}
