#include "scene/shadow/StencilMethod.h"

#include <algorithm>
#include <cstddef>

#include "scene/math/VectorMath.h"

namespace {

struct Interval {
    float low = 1e30f;
    float high = -1e30f;
    void Take(float v) {
        low = std::min(low, v);
        high = std::max(high, v);
    }
};

Interval Project(const Vector3* points, size_t count, Vector3 axis) {
    Interval interval;
    for (size_t i = 0; i < count; ++i) interval.Take(DotProduct(points[i], axis));
    return interval;
}

}  // namespace

StencilMethod ChooseStencilMethod(const Vector3 nearCorners[4], const ShadowLight& light, const Box& caster) {
    if (caster.IsEmpty()) return StencilMethod::DepthPass;
    // A little room for rounding and for the near cap's depth offset.
    Box padded = caster.Padded(1e-3f + 0.01f * caster.LargestSide());
    Vector3 boxCorners[8];
    for (int i = 0; i < 8; ++i) boxCorners[i] = padded.Corner(i);

    // The region a caster must stand in to shadow the rectangle: the
    // rectangle and the light (a point light), or the rectangle and its copy
    // carried toward a directional light past the caster.
    Vector3 region[8];
    size_t regionCount = 0;
    for (int i = 0; i < 4; ++i) region[regionCount++] = nearCorners[i];
    if (light.directional) {
        float reach = 0.0f;
        for (const Vector3& corner : boxCorners) reach = std::max(reach, 2.0f * PointDistance(corner, nearCorners[0]));
        for (int i = 0; i < 4; ++i)
            region[regionCount++] = AddVectors(nearCorners[i], Vector3(reach * light.position.x, reach * light.position.y,
                                                                       reach * light.position.z));
    } else {
        region[regionCount++] = light.position;
    }

    // Separating axes: the box's own, the rectangle's normal, and the normal
    // of each side face of the region. Faces that are too thin to give an
    // axis are skipped, which only makes the answer more cautious.
    Vector3 axes[8] = {{1, 0, 0}, {0, 1, 0}, {0, 0, 1}};
    size_t axisCount = 3;
    axes[axisCount++] = CrossProduct(SubtractVectors(nearCorners[1], nearCorners[0]),
                                     SubtractVectors(nearCorners[3], nearCorners[0]));
    for (int i = 0; i < 4; ++i) {
        Vector3 edge = SubtractVectors(nearCorners[(i + 1) % 4], nearCorners[i]);
        Vector3 side = light.directional ? light.position : SubtractVectors(light.position, nearCorners[i]);
        axes[axisCount++] = CrossProduct(edge, side);
    }
    for (size_t a = 0; a < axisCount; ++a) {
        if (DotProduct(axes[a], axes[a]) < 1e-20f) continue;
        Interval box = Project(boxCorners, 8, axes[a]);
        Interval reach = Project(region, regionCount, axes[a]);
        if (box.high < reach.low || reach.high < box.low) return StencilMethod::DepthPass;
    }
    return StencilMethod::DepthFail;
}
