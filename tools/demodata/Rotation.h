#pragma once
#include "scene/math/Vector3.h"

// A 3 x 3 rotation for posing model parts; rows times column vectors.
// Only products of proper rotations are built, so windings survive posing.
struct Rotation {
    float m[3][3] = {{1, 0, 0}, {0, 1, 0}, {0, 0, 1}};

    static Rotation AboutX(float degrees);
    static Rotation AboutY(float degrees);
    static Rotation AboutZ(float degrees);
    Rotation operator*(const Rotation& r) const;
    Vector3 Apply(const Vector3& v) const;
};

// A rigid placement: rotate, then translate.
struct Placement {
    Rotation rotation;
    Vector3 origin;

    Vector3 Apply(const Vector3& v) const;
    // This placement followed by a child's local one.
    Placement Then(const Rotation& r, const Vector3& offset) const;
};
