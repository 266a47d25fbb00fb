#pragma once
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "scene/Face.h"
#include "scene/Vector3.h"

// The triangles a mesh casts its shadow with, worked out once when the
// model is loaded. Corners that stand at the same place in every pose the
// mesh takes are welded into one index, so that seams of the texture
// mapping (a corner repeated with other texture coordinates) do not open
// the mesh; faces that welding leaves without area are dropped.
//
// An edge used by a single face is open. A mesh without open edges is
// closed: the faces that face the light already bound its whole shadow.
// An open mesh (a sheet, a shell with holes) also shadows with the faces
// turned away from the light, which block light as well.
struct ShadowCaster {
    // Three welded vertex indices per triangle, each below the mesh's
    // vertex count.
    std::vector<uint32_t> corners;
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

// The line a model kind prints for a loaded file whose casters have open
// edges.
std::string OpenEdgesMessage(const char* path, uint32_t openEdges);
