#pragma once
#include <cmath>

#include "scene/math/Vector3.h"

// Vector operations shared by the camera, the lights, the model readers and
// the shadow builders. Defined here so that the readers' per-vertex loops
// inline them: as calls into another file they took a third of an MD2 load.

inline Vector3 CrossProduct(Vector3 a, Vector3 b) {
    return {a.y * b.z - a.z * b.y, a.z * b.x - a.x * b.z, a.x * b.y - a.y * b.x};
}

// The squares are summed in double precision, so lengths past the float
// range of their squares stay finite; the root is rounded to float.
inline float VectorLength(Vector3 v) {
    const double sum = static_cast<double>(v.x) * v.x + static_cast<double>(v.y) * v.y +
                       static_cast<double>(v.z) * v.z;
    return static_cast<float>(std::sqrt(sum));
}

inline Vector3 SubtractVectors(Vector3 a, Vector3 b) { return {a.x - b.x, a.y - b.y, a.z - b.z}; }

inline Vector3 AddVectors(Vector3 a, Vector3 b) { return {a.x + b.x, a.y + b.y, a.z + b.z}; }

// No guard against s == 0.
inline Vector3 DivideVector(Vector3 v, float s) { return {v.x / s, v.y / s, v.z / s}; }

// No guard: the caller must not pass a zero vector.
inline Vector3 NormalizeVector(Vector3 v) { return DivideVector(v, VectorLength(v)); }

inline float PointDistance(Vector3 a, Vector3 b) { return VectorLength(SubtractVectors(b, a)); }

// The point a fraction t of the way from a to b (t = 0 gives a): a pose
// between two key frames.
inline Vector3 BlendVectors(Vector3 a, Vector3 b, float t) {
    return {a.x + t * (b.x - a.x), a.y + t * (b.y - a.y), a.z + t * (b.z - a.z)};
}

inline float DotProduct(Vector3 a, Vector3 b) { return a.x * b.x + a.y * b.y + a.z * b.z; }

// The normal of the triangle a, b, c by the right-hand rule, its length twice
// the triangle's area.
inline Vector3 TriangleNormal(Vector3 a, Vector3 b, Vector3 c) {
    return CrossProduct(SubtractVectors(b, a), SubtractVectors(c, a));
}

// v at unit length; a zero vector (a degenerate face's normal) stays zero.
inline Vector3 UnitOrZero(Vector3 v) {
    const float length = VectorLength(v);
    return length != 0.0f ? DivideVector(v, length) : v;
}
