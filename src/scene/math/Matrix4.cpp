/*
 * A 4x4 float matrix stored column-major as OpenGL expects, with row r and column c at index 4c +
 * r. The product and the row reads go through the shared ColumnMajor helpers. The builders reset
 * the matrix and write only the entries they need, and they take angles in degrees. Inversion has
 * a general path through the adjugate and a cheaper affine path that is right only when the upper
 * 3x3 is orthonormal. Bad input gives a fallback rather than NaN: an out-of-range index, a zero
 * divisor, a singular matrix, a zero axis or degenerate frustum bounds.
 */
#include "scene/math/Matrix4.h"

#include <cmath>
#include <cstring>

#include "scene/math/Angles.h"
#include "scene/math/ColumnMajor.h"
#include "scene/math/VectorMath.h"

Matrix4::Matrix4() {
    // A new matrix is the identity, so it changes nothing in a product.
    LoadIdentity();
}

Matrix4::Matrix4(const float* values) {
    Set(values);
}

void Matrix4::Set(const float* values) {
    // values must hold 16 floats in column-major order.
    std::memcpy(entries_, values, sizeof entries_);
}

void Matrix4::SetEntry(unsigned index, float value) {
    // Writes outside 0..15 are ignored, and reads outside that range give 0.
    if (index < 16) entries_[index] = value;
}

float Matrix4::GetEntry(unsigned index) const {
    return index < 16 ? entries_[index] : 0.0f;
}

Vector4 Matrix4::GetRow(int i) const {
    // A row is spread across the columns: row 1 is entries 1, 5, 9 and 13.
    return ColumnMajorRow(entries_, i);
}

Vector4 Matrix4::GetColumn(int i) const {
    if (i < 0 || i > 3) return {};
    // A column is contiguous in storage.
    const float* c = entries_ + 4 * i;
    return {c[0], c[1], c[2], c[3]};
}

void Matrix4::LoadIdentity() {
    LoadColumnMajorIdentity(entries_);
}

void Matrix4::LoadZero() {
    std::memset(entries_, 0, sizeof entries_);
}

Matrix4 Matrix4::operator+(const Matrix4& other) const {
    Matrix4 result;
    for (int i = 0; i < 16; ++i) result.entries_[i] = entries_[i] + other.entries_[i];
    return result;
}

Matrix4 Matrix4::operator-(const Matrix4& other) const {
    return *this + -other;
}

Matrix4 Matrix4::operator-() const {
    Matrix4 result;
    for (int i = 0; i < 16; ++i) result.entries_[i] = -entries_[i];
    return result;
}

bool Matrix4::operator==(const Matrix4& other) const {
    for (int i = 0; i < 16; ++i) {
        // Written as !(==) so that a NaN entry makes a matrix unequal even to itself.
        if (!(entries_[i] == other.entries_[i])) return false;
    }
    return true;
}

Matrix4 Matrix4::operator*(const Matrix4& other) const {
    Matrix4 result;
    // The result is this x other, so for a column vector other is applied first.
    MultiplyColumnMajor(entries_, other.entries_, result.entries_);
    return result;
}

Matrix4& Matrix4::operator*=(const Matrix4& other) {
    // MultiplyColumnMajor builds the product in a local array before copying it, so writing back
    // into entries_ is allowed.
    MultiplyColumnMajor(entries_, other.entries_, entries_);
    return *this;
}

Matrix4 Matrix4::operator*(float s) const {
    Matrix4 result;
    for (int i = 0; i < 16; ++i) result.entries_[i] = entries_[i] * s;
    return result;
}

Matrix4 Matrix4::operator/(float s) const {
    // Callers rely on 0 leaving the matrix alone rather than filling it with
    // infinities; 1 is a plain shortcut.
    if (s == 0.0f || s == 1.0f) return *this;
    return *this * (1.0f / s);
}

Matrix4& Matrix4::operator*=(float s) {
    return *this = *this * s;
}

Matrix4& Matrix4::operator/=(float s) {
    return *this = *this / s;
}

Vector4 Matrix4::operator*(Vector4 v) const {
    const float* m = entries_;
    // A column-vector product: with w = 1, the translation in entries 12..14 is added to x, y and
    // z.
    Vector4 result(m[0] * v.x + m[4] * v.y + m[8] * v.z + m[12] * v.w,
                   m[1] * v.x + m[5] * v.y + m[9] * v.z + m[13] * v.w,
                   m[2] * v.x + m[6] * v.y + m[10] * v.z + m[14] * v.w,
                   m[3] * v.x + m[7] * v.y + m[11] * v.z + m[15] * v.w);
    // Keeps w exact even when x, y or z are infinite (0 x inf would be NaN).
    if (IsAffine()) result.w = v.w;
    return result;
}

Vector3 Matrix4::GetRotatedVector3(Vector3 v) const {
    const float* m = entries_;
    // Only the upper 3x3 is used; translation and the bottom row are ignored.
    return {m[0] * v.x + m[4] * v.y + m[8] * v.z,
            m[1] * v.x + m[5] * v.y + m[9] * v.z,
            m[2] * v.x + m[6] * v.y + m[10] * v.z};
}

Vector3 Matrix4::GetInverseRotatedVector3(Vector3 v) const {
    // The transpose undoes the rotation only when the 3x3 is orthonormal; a scale is not undone.
    return GetTranspose().GetRotatedVector3(v);
}

Vector3 Matrix4::GetTranslatedVector3(Vector3 v) const {
    // Adds the translation column alone, without the rotation.
    return AddVectors(v, {entries_[12], entries_[13], entries_[14]});
}

Vector3 Matrix4::GetInverseTranslatedVector3(Vector3 v) const {
    return SubtractVectors(v, {entries_[12], entries_[13], entries_[14]});
}

void Matrix4::Transpose() {
    *this = GetTranspose();
}

Matrix4 Matrix4::GetTranspose() const {
    Matrix4 result;
    for (int r = 0; r < 4; ++r) {
        // Row r of the source becomes column r of the result.
        for (int c = 0; c < 4; ++c) result.entries_[4 * c + r] = entries_[4 * r + c];
    }
    return result;
}

void Matrix4::Invert() {
    *this = GetInverse();
}

Matrix4 Matrix4::GetInverse() const {
    // a(r, c) reads row r and column c from column-major storage.
    auto a = [this](int r, int c) { return entries_[4 * c + r]; };

    // 2x2 minors of the top two rows (s) and the bottom two rows (t).
    const float s0 = a(0, 0) * a(1, 1) - a(1, 0) * a(0, 1);
    // Each minor takes two columns in the order (0,1), (0,2), (0,3), (1,2), (1,3), (2,3); s1 is
    // the 2x2 determinant of rows 0 and 1 over columns 0 and 2.
    const float s1 = a(0, 0) * a(1, 2) - a(1, 0) * a(0, 2);
    const float s2 = a(0, 0) * a(1, 3) - a(1, 0) * a(0, 3);
    const float s3 = a(0, 1) * a(1, 2) - a(1, 1) * a(0, 2);
    const float s4 = a(0, 1) * a(1, 3) - a(1, 1) * a(0, 3);
    const float s5 = a(0, 2) * a(1, 3) - a(1, 2) * a(0, 3);
    const float t0 = a(2, 0) * a(3, 1) - a(3, 0) * a(2, 1);
    const float t1 = a(2, 0) * a(3, 2) - a(3, 0) * a(2, 2);
    const float t2 = a(2, 0) * a(3, 3) - a(3, 0) * a(2, 3);
    const float t3 = a(2, 1) * a(3, 2) - a(3, 1) * a(2, 2);
    const float t4 = a(2, 1) * a(3, 3) - a(3, 1) * a(2, 3);
    const float t5 = a(2, 2) * a(3, 3) - a(3, 2) * a(2, 3);

    // The adjugate (transposed cofactors), filled row by row.
    const float adjugate[4][4] = {
        {a(1, 1) * t5 - a(1, 2) * t4 + a(1, 3) * t3, -a(0, 1) * t5 + a(0, 2) * t4 - a(0, 3) * t3,
         a(3, 1) * s5 - a(3, 2) * s4 + a(3, 3) * s3, -a(2, 1) * s5 + a(2, 2) * s4 - a(2, 3) * s3},
        {-a(1, 0) * t5 + a(1, 2) * t2 - a(1, 3) * t1, a(0, 0) * t5 - a(0, 2) * t2 + a(0, 3) * t1,
         -a(3, 0) * s5 + a(3, 2) * s2 - a(3, 3) * s1, a(2, 0) * s5 - a(2, 2) * s2 + a(2, 3) * s1},
        {a(1, 0) * t4 - a(1, 1) * t2 + a(1, 3) * t0, -a(0, 0) * t4 + a(0, 1) * t2 - a(0, 3) * t0,
         a(3, 0) * s4 - a(3, 1) * s2 + a(3, 3) * s0, -a(2, 0) * s4 + a(2, 1) * s2 - a(2, 3) * s0},
        {-a(1, 0) * t3 + a(1, 1) * t1 - a(1, 2) * t0, a(0, 0) * t3 - a(0, 1) * t1 + a(0, 2) * t0,
         -a(3, 0) * s3 + a(3, 1) * s1 - a(3, 2) * s0, a(2, 0) * s3 - a(2, 1) * s1 + a(2, 2) * s0},
    };

    // Expansion along the source's first column: its entries meet the
    // adjugate's first row (the cofactors of that column).
    const float determinant = a(0, 0) * adjugate[0][0] + a(1, 0) * adjugate[0][1] +
                              a(2, 0) * adjugate[0][2] + a(3, 0) * adjugate[0][3];
    // Only an exactly zero determinant takes this branch and gives the identity; a nearly singular
    // matrix is still divided.
    if (determinant == 0.0f) return Matrix4();

    Matrix4 result;
    for (int r = 0; r < 4; ++r) {
        // The adjugate rows are written into column-major storage.
        for (int c = 0; c < 4; ++c) result.entries_[4 * c + r] = adjugate[r][c];
    }
    // The determinant is non-zero here, so the zero shortcut of operator/ is never taken.
    return result / determinant;
}

void Matrix4::InvertTranspose() {
    *this = GetInverseTranspose();
}

Matrix4 Matrix4::GetInverseTranspose() const {
    return GetInverse().GetTranspose();
}

void Matrix4::AffineInvert() {
    *this = GetAffineInverse();
}

Matrix4 Matrix4::GetAffineInverse() const {
    // The result starts as the identity, so its bottom row stays 0, 0, 0, 1 while the upper 3x3 is
    // transposed.
    Matrix4 result;
    for (int r = 0; r < 3; ++r) {
        for (int c = 0; c < 3; ++c) result.entries_[4 * c + r] = entries_[4 * r + c];
    }
    // The inverse translation is -(R^T t); with an identity rotation and translation (1, 2, 3) the
    // result holds (-1, -2, -3).
    const Vector3 t = result.GetRotatedVector3({entries_[12], entries_[13], entries_[14]});
    result.entries_[12] = -t.x;
    result.entries_[13] = -t.y;
    result.entries_[14] = -t.z;
    return result;
}

Matrix4 Matrix4::GetAffineInverseTranspose() const {
    return GetAffineInverse().GetTranspose();
}

void Matrix4::SetTranslation(Vector3 v) {
    // SetTranslation clears everything else, while SetTranslationPart keeps the existing rotation
    // and scale.
    LoadIdentity();
    SetTranslationPart(v);
}

void Matrix4::SetTranslationPart(Vector3 v) {
    entries_[12] = v.x;
    entries_[13] = v.y;
    entries_[14] = v.z;
}

void Matrix4::SetScale(Vector3 v) {
    LoadIdentity();
    // The scale sits on the diagonal of the identity.
    entries_[0] = v.x;
    entries_[5] = v.y;
    entries_[10] = v.z;
}

void Matrix4::SetUniformScale(float s) {
    SetScale({s, s, s});
}

void Matrix4::SetRotationAxis(float angle, Vector3 axis) {
    LoadIdentity();
    // A zero axis would fill the matrix with NaN.
    if (VectorLength(axis) == 0.0f) return;
    const Vector3 u = NormalizeVector(axis);
    const double radians = DegreesToRadians(double{angle});
    const double c = std::cos(radians);
    const double s = std::sin(radians);
    const double t = 1.0 - c;
    const double x = u.x, y = u.y, z = u.z;
    float* m = entries_;
    // The standard axis-angle rotation, computed in double and written column-major, so m[1] is
    // row 1 of column 0; x*x + (1 - x*x) c equals c + x*x t.
    m[0] = static_cast<float>(x * x + (1.0 - x * x) * c);
    m[1] = static_cast<float>(x * y * t + s * z);
    m[2] = static_cast<float>(x * z * t - s * y);
    m[4] = static_cast<float>(x * y * t - s * z);
    m[5] = static_cast<float>(y * y + (1.0 - y * y) * c);
    m[6] = static_cast<float>(y * z * t + s * x);
    m[8] = static_cast<float>(x * z * t + s * y);
    m[9] = static_cast<float>(y * z * t - s * x);
    m[10] = static_cast<float>(z * z + (1.0 - z * z) * c);
}

void Matrix4::SetRotationX(float angle) {
    SetAxisRotation(0, angle);
}

void Matrix4::SetRotationY(float angle) {
    SetAxisRotation(1, angle);
}

void Matrix4::SetRotationZ(float angle) {
    SetAxisRotation(2, angle);
}

void Matrix4::SetAxisRotation(int axis, float angle) {
    const double radians = DegreesToRadians(double{angle});
    // axis 0, 1 or 2 selects x, y or z.
    LoadAxisRotation(entries_, axis, static_cast<float>(std::cos(radians)), static_cast<float>(std::sin(radians)));
}

void Matrix4::SetRotationEuler(float angleX, float angleY, float angleZ) {
    LoadIdentity();
    const double x = DegreesToRadians(double{angleX}), y = DegreesToRadians(double{angleY});
    const double z = DegreesToRadians(double{angleZ});
    const double cx = std::cos(x), sx = std::sin(x);
    const double cy = std::cos(y), sy = std::sin(y);
    const double cz = std::cos(z), sz = std::sin(z);
    float* m = entries_;
    // The product is Rz x Ry x Rx: on a column vector x turns first, then y, then z. Column 0 is
    // Rz x Ry applied to the x axis.
    m[0] = static_cast<float>(cy * cz);
    m[1] = static_cast<float>(cy * sz);
    m[2] = static_cast<float>(-sy);
    m[4] = static_cast<float>(sx * sy * cz - cx * sz);
    m[5] = static_cast<float>(sx * sy * sz + cx * cz);
    m[6] = static_cast<float>(sx * cy);
    m[8] = static_cast<float>(cx * sy * cz + sx * sz);
    m[9] = static_cast<float>(cx * sy * sz - sx * cz);
    m[10] = static_cast<float>(cx * cy);
}

void Matrix4::SetPerspective(float left, float right, float bottom, float top, float nearPlane,
                             float farPlane) {
    LoadZero();
    // Equal bounds leave the zero matrix, so no division by zero happens.
    if (left == right || bottom == top || nearPlane == farPlane) return;
    float* m = entries_;
    // The glFrustum layout; m[11] = -1 places -z in w for the perspective divide.
    m[0] = 2 * nearPlane / (right - left);
    m[5] = 2 * nearPlane / (top - bottom);
    m[8] = (right + left) / (right - left);
    m[9] = (top + bottom) / (top - bottom);
    m[11] = -1;
    // A farPlane of -1 selects the infinite far plane.
    if (farPlane != -1.0f) {
        m[10] = -(farPlane + nearPlane) / (farPlane - nearPlane);
        m[14] = -2 * farPlane * nearPlane / (farPlane - nearPlane);
    } else {
        // Infinite far plane, pulled in slightly so depth stays below 1.
        m[10] = -0.999f;
        m[14] = -2 * nearPlane * 0.999f;
    }
}

void Matrix4::SetPerspective(float fovy, float aspect, float nearPlane, float farPlane) {
    // 0.017453292 converts degrees to radians, and half the vertical field gives the half-height
    // at the near plane; fovy 90 with near 1 gives h = 1 and bounds of plus or minus aspect and
    // plus or minus 1.
    const float h = static_cast<float>(nearPlane * std::tan(fovy * 0.017453292 / 2));
    SetPerspective(-aspect * h, aspect * h, -h, h, nearPlane, farPlane);
}

void Matrix4::SetOrtho(float left, float right, float bottom, float top, float nearPlane, float farPlane) {
    LoadIdentity();
    float* m = entries_;
    // The box maps onto [-1, 1]; left 0 and right 2 give m[0] = 1 and m[12] = -1, which sends x =
    // 0 to -1 and x = 2 to 1.
    m[0] = 2 / (right - left);
    m[5] = 2 / (top - bottom);
    m[10] = -2 / (farPlane - nearPlane);
    m[12] = -(right + left) / (right - left);
    m[13] = -(top + bottom) / (top - bottom);
    m[14] = -(farPlane + nearPlane) / (farPlane - nearPlane);
}

bool Matrix4::IsAffine() const {
    // A last row of 0, 0, 0, 1 passes w through unchanged, which operator*(Vector4) relies on.
    return entries_[3] == 0.0f && entries_[7] == 0.0f && entries_[11] == 0.0f && entries_[15] == 1.0f;
}
