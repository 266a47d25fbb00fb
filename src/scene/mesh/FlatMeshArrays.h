#pragma once
#include <vector>

#include "scene/mesh/SubObject.h"
#include "scene/math/Vector2.h"
#include "scene/math/Vector3.h"

// A sub-object unrolled corner by corner in face order, as the 3DS model
// kind uploads it into vertex buffers: positions and normals for every
// corner, texture coordinates only for a textured sub-object.
struct FlatMeshArrays {
    std::vector<Vector3> positions;
    std::vector<Vector3> normals;
    std::vector<Vector2> texCoords;
};

// Expects a sub-object as the 3DS reader leaves it: face indices below the
// vertex count and, when hasTexture, one texture coordinate per vertex.
FlatMeshArrays ExpandToFlatArrays(const SubObject& object);
