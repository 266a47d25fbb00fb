/*
 * Component-wise Vector3 arithmetic on values passed and returned by copy; NormalizeVector and
 * PointDistance are built from VectorLength, DivideVector and SubtractVectors.
 */
#include "scene/VectorMath.h"

#include <cmath>

Vector3 CrossProduct(Vector3 a, Vector3 b) {
    // Right-handed: (1,0,0) × (0,1,0) gives (0,0,1).
    return {a.y * b.z - a.z * b.y, a.z * b.x - a.x * b.z, a.x * b.y - a.y * b.x};
}

float VectorLength(Vector3 v) {
    // The squares are summed in double, where a large float component squared still fits; only the
    // root is rounded back to float.
    double sum = static_cast<double>(v.x) * v.x + static_cast<double>(v.y) * v.y +
                 static_cast<double>(v.z) * v.z;
    return static_cast<float>(std::sqrt(sum));
}

Vector3 NormalizeVector(Vector3 v) {
    return DivideVector(v, VectorLength(v));
}

float PointDistance(Vector3 a, Vector3 b) {
    return VectorLength(SubtractVectors(b, a));
}

float DotProduct(Vector3 a, Vector3 b) {
    return a.x * b.x + a.y * b.y + a.z * b.z;
}

Vector3 SubtractVectors(Vector3 a, Vector3 b) {
    return {a.x - b.x, a.y - b.y, a.z - b.z};
}

Vector3 AddVectors(Vector3 a, Vector3 b) {
    return {a.x + b.x, a.y + b.y, a.z + b.z};
}

Vector3 DivideVector(Vector3 v, float s) {
    return {v.x / s, v.y / s, v.z / s};
}
