#pragma once
#include <vector>

#include "scene/mesh/Face.h"
#include "scene/math/Vector3.h"

// Writes the unit normal of the face's first three corners, taken from
// vertices, into face.normal. A degenerate face keeps its zero-length normal
// unnormalised, so it never counts as facing a light.
void ComputeFaceNormal(Face& face, const std::vector<Vector3>& vertices);
// The same normal turned about the Y axis by angleDegrees, for models drawn
// with that rotation.
void ComputeFaceNormal(Face& face, const std::vector<Vector3>& vertices, float angleDegrees);
