#pragma once
#include <cstdint>
#include <vector>

#include "scene/mesh/Face.h"
#include "scene/math/Vector2.h"
#include "scene/math/Vector3.h"

// One mesh: a 3DS object, or one MD2 key frame. MD2 frames after the first
// carry frame 0's counts but no faces or texture coordinates of their own;
// they are drawn and shadowed with frame 0's.
struct SubObject {
    int32_t numVertices = 0;
    int32_t numFaces = 0;
    int32_t numTexCoords = 0;
    // Index into the model's materials; -1 when the named material was missing.
    int32_t materialIndex = 0;
    bool hasTexture = false;
    char name[255] = {};
    std::vector<Vector3> vertices;
    // One unit normal per vertex (zero for a vertex that no face uses).
    std::vector<Vector3> normals;
    // MD2: indexed by Face.texCoordIndex; 3DS: by vertex index.
    std::vector<Vector2> texCoords;
    std::vector<Face> faces;
    Vector3 boundsMin;
    Vector3 boundsMax;
    // 3DS: corners in the flat vertex buffers, 3 x numFaces.
    int32_t arrayVertexCount = 0;
    // 3DS: GL buffer names, filled by the upload step on the GL side.
    uint32_t positionBuffer = 0;
    uint32_t normalBuffer = 0;
    uint32_t texCoordBuffer = 0;
};
