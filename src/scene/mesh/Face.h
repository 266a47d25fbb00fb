#pragma once
#include <cstdint>

#include "scene/math/Vector3.h"

// One triangle of a SubObject. The readers guarantee every vertexIndex is
// below the sub-object's numVertices, so the shadow and drawing code index
// without further checks.
struct Face {
    int32_t vertexIndex[3] = {0, 0, 0};
    // MD2 only: indices into frame 0's texCoords; 0 for 3DS faces.
    int32_t texCoordIndex[3] = {0, 0, 0};
    // Written by ComputeFaceNormal when a shadow is first built, not by the readers.
    Vector3 normal;
};
