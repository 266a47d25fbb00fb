#pragma once
#include "scene/Face.h"

// A face over three vertex indices, the rest of its fields left default.
inline Face Triangle(int a, int b, int c) {
    Face f;
    f.vertexIndex[0] = a;
    f.vertexIndex[1] = b;
    f.vertexIndex[2] = c;
    return f;
}
