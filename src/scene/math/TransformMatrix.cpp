/*
 * Keeps a 4x4 matrix column-major, with row r and column c at 4c + r. It fills the matrix with one
 * translation, scale or axis rotation at a time through the ColumnMajor helpers. TransformPoint
 * and TransformDirection then apply the result in place. The operators build new matrices by
 * value.
 */
#include "scene/math/TransformMatrix.h"

#include <cmath>

#include "scene/math/Angles.h"
#include "scene/math/ColumnMajor.h"

TransformMatrix::TransformMatrix() {
    MakeIdentity();
}

// Transposes arguments given row by row into column-major storage. For example, r0c3, the x
// translation, lands at index 12.
TransformMatrix::TransformMatrix(float r0c0, float r0c1, float r0c2, float r0c3,
                                 float r1c0, float r1c1, float r1c2, float r1c3,
                                 float r2c0, float r2c1, float r2c2, float r2c3,
                                 float r3c0, float r3c1, float r3c2, float r3c3)
    : entries_{r0c0, r1c0, r2c0, r3c0, r0c1, r1c1, r2c1, r3c1,
               r0c2, r1c2, r2c2, r3c2, r0c3, r1c3, r2c3, r3c3} {}

Vector4 TransformMatrix::GetRow(int i) const {
    return ColumnMajorRow(entries_, i);
}

void TransformMatrix::MakeIdentity() {
    LoadColumnMajorIdentity(entries_);
}

// Starting from the identity leaves only the translation column changed. For example, (2, 3, 4)
// writes 2, 3 and 4 to indices 12, 13 and 14.
void TransformMatrix::MakeTranslation(Vector3 v) {
    MakeIdentity();
    entries_[12] = v.x;
    entries_[13] = v.y;
    entries_[14] = v.z;
}

void TransformMatrix::MakeTranslationX(float x) {
    MakeTranslation({x, 0, 0});
}

void TransformMatrix::MakeTranslationY(float y) {
    MakeTranslation({0, y, 0});
}

void TransformMatrix::MakeTranslationZ(float z) {
    MakeTranslation({0, 0, z});
}

// Indices 0, 5 and 10 are the diagonal.
void TransformMatrix::MakeScale(Vector3 v) {
    MakeIdentity();
    entries_[0] = v.x;
    entries_[5] = v.y;
    entries_[10] = v.z;
}

void TransformMatrix::MakeRotationX(float angle) {
    MakeRotation(0, angle);
}

void TransformMatrix::MakeRotationY(float angle) {
    MakeRotation(1, angle);
}

void TransformMatrix::MakeRotationZ(float angle) {
    MakeRotation(2, angle);
}

void TransformMatrix::MakeRotation(int axis, float angle) {
    // Single precision throughout, as the model kinds have always moved points.
    const float radians = DegreesToRadians(angle);
    // Passes the cosine and sine of the angle rather than the angle, so both are computed here
    // once.
    LoadAxisRotation(entries_, axis, std::cos(radians), std::sin(radians));
}

void TransformMatrix::TransformPoint(Vector3& p) const {
    const float* m = entries_;
    // Uses rows 0 to 2 only. The bottom row is ignored and nothing is divided by w. The braced
    // list reads the old p in full before the assignment.
    p = {m[0] * p.x + m[4] * p.y + m[8] * p.z + m[12],
         m[1] * p.x + m[5] * p.y + m[9] * p.z + m[13],
         m[2] * p.x + m[6] * p.y + m[10] * p.z + m[14]};
}

void TransformMatrix::TransformDirection(Vector3& d) const {
    const float* m = entries_;
    // The translation at 12 to 14 is left out, so directions are turned and scaled but not moved.
    d = {m[0] * d.x + m[4] * d.y + m[8] * d.z,
         m[1] * d.x + m[5] * d.y + m[9] * d.z,
         m[2] * d.x + m[6] * d.y + m[10] * d.z};
}

TransformMatrix TransformMatrix::operator+(const TransformMatrix& other) const {
    TransformMatrix result;
    for (int i = 0; i < 16; ++i) result.entries_[i] = entries_[i] + other.entries_[i];
    return result;
}

TransformMatrix TransformMatrix::operator-(const TransformMatrix& other) const {
    // Subtraction is the other matrix scaled by -1 and then added.
    return *this + other * -1.0f;
}

TransformMatrix TransformMatrix::operator*(const TransformMatrix& other) const {
    TransformMatrix result;
    // In a * b, b acts on a point first.
    MultiplyColumnMajor(entries_, other.entries_, result.entries_);
    return result;
}

TransformMatrix TransformMatrix::operator*(float s) const {
    TransformMatrix result;
    for (int i = 0; i < 16; ++i) result.entries_[i] = entries_[i] * s;
    return result;
}
