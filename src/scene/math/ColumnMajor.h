#pragma once
#include "scene/math/Vector4.h"

// Operations on a bare 4x4 float matrix in OpenGL's column-major layout
// (row r, column c at index 4c + r), shared by Matrix4, TransformMatrix and
// the frustum so the product and row reads exist once.

// out = a x b. out may be the same array as a or b.
void MultiplyColumnMajor(const float* a, const float* b, float* out);

void LoadColumnMajorIdentity(float* m);

// The identity with a rotation about axis 0 (x), 1 (y) or 2 (z) written in,
// given the angle's cosine and sine; right-hand rule, as glRotatef.
void LoadAxisRotation(float* m, int axis, float cosine, float sine);

// Row i as (m[i], m[4+i], m[8+i], m[12+i]); four zeros when i is not 0..3.
Vector4 ColumnMajorRow(const float* m, int i);
