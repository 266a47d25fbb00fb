#include "scene/mesh/ModelPlacement.h"

#include <algorithm>

void ModelPlacement::UpdateWorldBounds(Vector3 boxMin, Vector3 boxMax) {
    transform = PlacementMatrix(position, scale, angle);
    PlacedBox(transform, boxMin, boxMax, worldBoundsMin, worldBoundsMax);
}

TransformMatrix PlacementMatrix(Vector3 position, Vector3 scale, float angleDegrees) {
    TransformMatrix s, r, t;
    s.MakeScale(scale);
    r.MakeRotationY(angleDegrees);
    t.MakeTranslation(position);
    return t * r * s;
}

void PlacedBox(const TransformMatrix& matrix, Vector3 boxMin, Vector3 boxMax, Vector3& outMin,
               Vector3& outMax) {
    for (int corner = 0; corner < 8; ++corner) {
        Vector3 p((corner & 1) ? boxMax.x : boxMin.x, (corner & 2) ? boxMax.y : boxMin.y,
                  (corner & 4) ? boxMax.z : boxMin.z);
        matrix.TransformPoint(p);
        if (corner == 0) {
            outMin = outMax = p;
            continue;
        }
        outMin = Vector3(std::min(outMin.x, p.x), std::min(outMin.y, p.y), std::min(outMin.z, p.z));
        outMax = Vector3(std::max(outMax.x, p.x), std::max(outMax.y, p.y), std::max(outMax.z, p.z));
    }
}

bool IsMirrored(Vector3 scale) {
    bool mirrored = scale.x < 0.0f;
    mirrored ^= scale.y < 0.0f;
    mirrored ^= scale.z < 0.0f;
    return mirrored;
}
