#pragma once
#include "scene/math/Vector3.h"
#include "scene/math/Vector4.h"

// A light 4x4 column-major matrix that builds one transform at a time and
// applies it to points in place. Model objects and shadow volumes keep one as
// scratch space and move each point by scale, then rotation about Y, then
// translation. Every Make operation starts again from the identity.
class TransformMatrix {
public:
    // The identity.
    TransformMatrix();
    // Sixteen values written row by row, as the matrix reads on paper.
    TransformMatrix(float r0c0, float r0c1, float r0c2, float r0c3,
                    float r1c0, float r1c1, float r1c2, float r1c3,
                    float r2c0, float r2c1, float r2c2, float r2c3,
                    float r3c0, float r3c1, float r3c2, float r3c3);

    const float* Data() const { return entries_; }
    // Four zeros for i outside 0..3.
    Vector4 GetRow(int i) const;

    void MakeIdentity();
    void MakeTranslation(Vector3 v);
    void MakeTranslationX(float x);
    void MakeTranslationY(float y);
    void MakeTranslationZ(float z);
    void MakeScale(Vector3 v);
    // Angles in degrees, right-hand rule.
    void MakeRotationX(float angle);
    void MakeRotationY(float angle);
    void MakeRotationZ(float angle);

    // p = M x (p, 1).
    void TransformPoint(Vector3& p) const;
    // d = upper 3x3 x d.
    void TransformDirection(Vector3& d) const;

    TransformMatrix operator+(const TransformMatrix& other) const;
    TransformMatrix operator-(const TransformMatrix& other) const;
    // this x other.
    TransformMatrix operator*(const TransformMatrix& other) const;
    TransformMatrix operator*(float s) const;

private:
    // axis 0, 1, 2 for x, y, z.
    void MakeRotation(int axis, float angle);

    float entries_[16];
};
