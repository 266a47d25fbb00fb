#include "scene/mesh/FaceNormal.h"

#include <cmath>

#include "scene/math/Angles.h"
#include "scene/math/VectorMath.h"

namespace {

Vector3 UnnormalisedNormal(const Face& face, const std::vector<Vector3>& vertices) {
    return TriangleNormal(vertices[face.vertexIndex[0]], vertices[face.vertexIndex[1]],
                          vertices[face.vertexIndex[2]]);
}

// The rotation part of the model transform's rotation about Y, with sine and
// cosine in single precision as the transform computes them.
Vector3 RotateAboutY(Vector3 v, float angleDegrees) {
    float radians = DegreesToRadians(angleDegrees);
    float c = std::cos(radians);
    float s = std::sin(radians);
    return {c * v.x + s * v.z, v.y, -s * v.x + c * v.z};
}

}  // namespace

void ComputeFaceNormal(Face& face, const std::vector<Vector3>& vertices) {
    face.normal = UnitOrZero(UnnormalisedNormal(face, vertices));
}

void ComputeFaceNormal(Face& face, const std::vector<Vector3>& vertices, float angleDegrees) {
    face.normal = UnitOrZero(RotateAboutY(UnnormalisedNormal(face, vertices), angleDegrees));
}
