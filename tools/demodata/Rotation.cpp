/*
 * Builds the rigid transforms that pose model parts. AboutX, AboutY and AboutZ each fill one 2 x 2
 * block of an identity matrix through Make. Placement::Then chains a parent placement with a
 * child's local rotation and offset, so a joint hierarchy is posed by calling Then from the root
 * outwards.
 */
#include "demodata/Rotation.h"

#include <cmath>

#include "scene/math/Angles.h"

namespace {

// Writes cos and sin into rows and columns a and b, so a positive angle turns axis a towards axis
// b: AboutZ(90) maps (1, 0, 0) to (0, 1, 0).
Rotation Make(float c, float s, int a, int b) {
    Rotation r;
    r.m[a][a] = c;
    r.m[a][b] = -s;
    r.m[b][a] = s;
    r.m[b][b] = c;
    return r;
}

} // namespace

Rotation Rotation::AboutX(float degrees) {
    const double t = DegreesToRadians(double{degrees});
    return Make(static_cast<float>(std::cos(t)), static_cast<float>(std::sin(t)), 1, 2);
}

Rotation Rotation::AboutY(float degrees) {
    const double t = DegreesToRadians(double{degrees});
    return Make(static_cast<float>(std::cos(t)), static_cast<float>(std::sin(t)), 2, 0);
}

Rotation Rotation::AboutZ(float degrees) {
    const double t = DegreesToRadians(double{degrees});
    return Make(static_cast<float>(std::cos(t)), static_cast<float>(std::sin(t)), 0, 1);
}

// Applying a product applies r first, then this rotation.
Rotation Rotation::operator*(const Rotation& r) const {
    Rotation out;
    for (int i = 0; i < 3; ++i) {
        for (int j = 0; j < 3; ++j) out.m[i][j] = m[i][0] * r.m[0][j] + m[i][1] * r.m[1][j] + m[i][2] * r.m[2][j];
    }
    return out;
}

Vector3 Rotation::Apply(const Vector3& v) const {
    return {m[0][0] * v.x + m[0][1] * v.y + m[0][2] * v.z, m[1][0] * v.x + m[1][1] * v.y + m[1][2] * v.z,
            m[2][0] * v.x + m[2][1] * v.y + m[2][2] * v.z};
}

Vector3 Placement::Apply(const Vector3& v) const {
    const Vector3 r = rotation.Apply(v);
    return {r.x + origin.x, r.y + origin.y, r.z + origin.z};
}

// The offset is turned by this rotation and then moved by this origin, and the child's own
// rotation acts before this one.
Placement Placement::Then(const Rotation& r, const Vector3& offset) const {
    return {rotation * r, Apply(offset)};
}
