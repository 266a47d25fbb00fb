#pragma once
#include "scene/math/Vector3.h"
#include "scene/math/Vector4.h"

// The six planes of the camera's view volume in world space, each (a, b, c, d)
// with a point p inside when a p.x + b p.y + c p.z + d is positive. Planes are
// normalised, so that value is a distance in scene units.
class Frustum {
public:
    enum PlaneIndex { RightPlane, LeftPlane, BottomPlane, TopPlane, FarPlane, NearPlane, PlaneCount };
    // Answers of BoxInFrustum; callers treat any non-zero answer as visible.
    enum BoxAnswer { BoxOutside = 0, BoxIntersecting = 1, BoxInside = 2 };

    // All planes zero until the first extraction.
    Frustum();

    // Rebuilds the planes from a projection and a modelview matrix, both
    // column-major as glGetFloatv returns them, so a caller holding a GL
    // context only has to read the two matrices and pass them here.
    void ExtractFrustum(const float* projection, const float* modelview);

    // Four zeros for an index outside 0..5.
    Vector4 GetPlane(int i) const;

    // The corners of the near plane's rectangle in world space, in the order
    // left-bottom, right-bottom, right-top, left-top. False (and the corners
    // untouched) before the first extraction or for a degenerate projection.
    bool NearCorners(Vector3 corners[4]) const;
    // A point exactly on a plane is outside.
    bool PointInFrustum(float x, float y, float z) const;
    // Outside once the centre lies radius or more behind any plane.
    bool SphereInFrustum(float x, float y, float z, float radius) const;
    // A cube of half-width size; outside when all eight corners lie on or
    // behind one plane.
    bool CubeInFrustum(float x, float y, float z, float size) const;
    // An axis-aligned box given by two opposite corners, in either order. A
    // corner exactly on a plane counts as inside that plane.
    int BoxInFrustum(float x1, float y1, float z1, float x2, float y2, float z2) const;

private:
    float Distance(int plane, float x, float y, float z) const;

    float planes_[PlaneCount][4];
};
