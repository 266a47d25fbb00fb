#include "scene/mesh/FaceNormal.h"

#include <cmath>

#include "scene/math/VectorMath.h"

namespace {

Vector3 UnnormalisedNormal(const Face& face, const std::vector<Vector3>& vertices) {
    Vector3 a = vertices[face.vertexIndex[0]];
    Vector3 e1 = SubtractVectors(vertices[face.vertexIndex[1]], a);
    Vector3 e2 = SubtractVectors(vertices[face.vertexIndex[2]], a);
    return CrossProduct(e1, e2);
}

void StoreNormalised(Face& face, Vector3 n) {
    float length = VectorLength(n);
    face.normal = length != 0.0f ? DivideVector(n, length) : n;
}

// The rotation part of the model transform's rotation about Y, with sine and
// cosine in single precision as the transform computes them.
Vector3 RotateAboutY(Vector3 v, float angleDegrees) {
    float radians = angleDegrees * 3.14159265358979f / 180.0f;
    float c = std::cos(radians);
    float s = std::sin(radians);
    return {c * v.x + s * v.z, v.y, -s * v.x + c * v.z};
}

}  // namespace

void ComputeFaceNormal(Face& face, const std::vector<Vector3>& vertices) {
    StoreNormalised(face, UnnormalisedNormal(face, vertices));
}

void ComputeFaceNormal(Face& face, const std::vector<Vector3>& vertices, float angleDegrees) {
    StoreNormalised(face, RotateAboutY(UnnormalisedNormal(face, vertices), angleDegrees));
}
