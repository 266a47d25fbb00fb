#pragma once
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "scene/mesh/Face.h"
#include "scene/math/Vector3.h"

// The triangles a mesh casts its shadow with, worked out once when the
// model is loaded.
//
// Corners that stand at the same place in every pose the mesh takes are
// welded into one index, so that seams of the texture mapping (a corner
// repeated with other texture coordinates) do not open the mesh; faces that
// welding leaves without area are dropped.
//
// An edge used by a single face is open. A closed part of the mesh (every
// edge shared) is shadowed by its faces that face the light alone. A part
// with one hole (one loop of open edges: a figure with a gap at the neck, a
// sheet, a box without its lid) has the hole closed by a fan of triangles,
// which blocks no light that the part itself lets through: a straight ray
// cannot pass through a single flat hole and out again without crossing the
// part. A part with several holes (a pipe) may let light through them, so
// it casts with all its faces, those facing away from the light turned
// round: exact, at twice the cost.
struct ShadowCaster {
    // Three welded vertex indices per triangle, each below the mesh's
    // vertex count; the fans closing holes come after the mesh's faces.
    std::vector<uint32_t> corners;
    // One per triangle: cast from both sides of the face.
    std::vector<uint8_t> twoSided;
    // Open edges of the mesh as loaded, before any hole was closed.
    uint32_t openEdges = 0;

    bool IsClosed() const { return openEdges == 0; }
    size_t TriangleCount() const { return corners.size() / 3; }
};

// poses: the mesh's vertex positions in each pose it takes (an MD2 key
// frame each, one set for a static mesh), all of vertexCount entries.
// triangles: three vertex indices each, below vertexCount.
ShadowCaster MakeShadowCaster(const std::vector<const std::vector<Vector3>*>& poses, size_t vertexCount,
                              const uint32_t* triangles, size_t triangleCount);

// The same from a mesh's faces.
ShadowCaster MakeShadowCaster(const std::vector<const std::vector<Vector3>*>& poses, size_t vertexCount,
                              const std::vector<Face>& faces);

// The line a model kind prints for a loaded caster with open edges.
std::string OpenEdgesMessage(const char* path, uint32_t openEdges);
