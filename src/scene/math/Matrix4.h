#pragma once
#include "scene/math/Vector3.h"
#include "scene/math/Vector4.h"

// A 4x4 float matrix in OpenGL's column-major layout: row r, column c at
// index 4c + r, so 12, 13, 14 hold the translation and 3, 7, 11, 15 the bottom
// row. Points are column vectors multiplied on the right. Angles are in
// degrees and rotations follow the right-hand rule, as with glRotatef.
class Matrix4 {
public:
    // The identity.
    Matrix4();
    // Sixteen values in index order, that is column by column.
    explicit Matrix4(const float* values);

    void Set(const float* values);
    const float* Data() const { return entries_; }

    // Indices of 16 or more are ignored by the setter and read as 0.
    void SetEntry(unsigned index, float value);
    float GetEntry(unsigned index) const;
    // Four zeros for i outside 0..3.
    Vector4 GetRow(int i) const;
    Vector4 GetColumn(int i) const;

    void LoadIdentity();
    void LoadZero();

    Matrix4 operator+(const Matrix4& other) const;
    Matrix4 operator-(const Matrix4& other) const;
    Matrix4 operator-() const;
    // Equal only when all sixteen values compare equal, so NaN never matches.
    bool operator==(const Matrix4& other) const;
    bool operator!=(const Matrix4& other) const { return !(*this == other); }

    // this x other.
    Matrix4 operator*(const Matrix4& other) const;
    Matrix4& operator*=(const Matrix4& other);
    Matrix4 operator*(float s) const;
    // Dividing by exactly 0 or 1 gives an unchanged copy.
    Matrix4 operator/(float s) const;
    Matrix4& operator*=(float s);
    Matrix4& operator/=(float s);

    // M x v; with a bottom row of exactly (0, 0, 0, 1), w passes through.
    Vector4 operator*(Vector4 v) const;
    // The upper 3x3 times v, or its transpose times v.
    Vector3 GetRotatedVector3(Vector3 v) const;
    Vector3 GetInverseRotatedVector3(Vector3 v) const;
    // v plus, or minus, the translation (m12, m13, m14).
    Vector3 GetTranslatedVector3(Vector3 v) const;
    Vector3 GetInverseTranslatedVector3(Vector3 v) const;

    void Transpose();
    Matrix4 GetTranspose() const;
    // A singular matrix (determinant exactly 0) inverts to the identity.
    void Invert();
    Matrix4 GetInverse() const;
    void InvertTranspose();
    Matrix4 GetInverseTranspose() const;
    // Only for rotation-plus-translation matrices: R^T with translation -(R^T t).
    void AffineInvert();
    Matrix4 GetAffineInverse() const;
    Matrix4 GetAffineInverseTranspose() const;

    // These reset to the identity first, except SetTranslationPart.
    void SetTranslation(Vector3 v);
    void SetTranslationPart(Vector3 v);
    void SetScale(Vector3 v);
    void SetUniformScale(float s);
    // A zero axis leaves the identity.
    void SetRotationAxis(float angle, Vector3 axis);
    void SetRotationX(float angle);
    void SetRotationY(float angle);
    void SetRotationZ(float angle);
    void SetRotationEuler(float angleX, float angleY, float angleZ);

    // glFrustum's matrix. Equal left/right, bottom/top or near/far give the
    // zero matrix; far == -1 puts the far plane at infinity.
    void SetPerspective(float left, float right, float bottom, float top, float nearPlane, float farPlane);
    // gluPerspective's matrix, fovy in degrees.
    void SetPerspective(float fovy, float aspect, float nearPlane, float farPlane);
    // glOrtho's matrix; equal bounds are not guarded.
    void SetOrtho(float left, float right, float bottom, float top, float nearPlane, float farPlane);

private:
    bool IsAffine() const;
    // axis 0, 1, 2 for x, y, z.
    void SetAxisRotation(int axis, float angle);

    float entries_[16];
};
