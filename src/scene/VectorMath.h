#pragma once
#include "scene/Vector3.h"

// Vector operations shared by the camera, the lights, the model readers and
// the shadow builders.
Vector3 CrossProduct(Vector3 a, Vector3 b);
float VectorLength(Vector3 v);
// No guard: the caller must not pass a zero vector.
Vector3 NormalizeVector(Vector3 v);
float PointDistance(Vector3 a, Vector3 b);
float DotProduct(Vector3 a, Vector3 b);
Vector3 SubtractVectors(Vector3 a, Vector3 b);
Vector3 AddVectors(Vector3 a, Vector3 b);
// No guard against s == 0.
Vector3 DivideVector(Vector3 v, float s);
