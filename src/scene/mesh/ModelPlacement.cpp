/*
 * Builds one matrix from a placement's position, scale and Y turn, and the world box that matrix
 * gives a model box. UpdateWorldBounds rebuilds transform before boxing, so the box follows the
 * current fields.
 */
#include "scene/mesh/ModelPlacement.h"

#include "scene/math/Box.h"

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
    const Box box(boxMin, boxMax);
    Box placed;
    for (int corner = 0; corner < 8; ++corner) {
        Vector3 p = box.Corner(corner);
        matrix.TransformPoint(p);
        placed.Grow(p);
    }
    outMin = placed.min;
    outMax = placed.max;
}

bool IsMirrored(Vector3 scale) {
    // Each negative factor flips the result: (-1, -1, 1) gives false, (-1, 1, 1) gives true.
    bool mirrored = scale.x < 0.0f;
    mirrored ^= scale.y < 0.0f;
    mirrored ^= scale.z < 0.0f;
    return mirrored;
}
