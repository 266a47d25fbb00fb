#pragma once
#include <cstddef>
#include <cstdint>
#include <vector>

#include "scene/math/Box.h"
#include "scene/mesh/EdgeList.h"
#include "scene/shadow/ShadowCaster.h"
#include "scene/shadow/ShadowLight.h"
#include "scene/shadow/ShadowOutline.h"
#include "scene/mesh/SubObject.h"
#include "scene/math/TransformMatrix.h"
#include "scene/math/Vector3.h"

// The shadow one model (or one 3DS sub-object) casts from the scene's light,
// in world coordinates, drawn with the camera's view and no model transform.
//
// The faces that cast are those facing the light (and, for an open mesh,
// those facing away too, turned round), each wound so its front faces the
// light. Every silhouette edge of that region gets a wall: the triangles
// (A, B, A') and (B, B', A'), A to B walked as the casting face walks it,
// A' and B' the far ends where the edge's rays leave the scene (see
// ShadowExtrusion). The front of every wall faces into the volume, so seen
// from outside its near walls are back faces, which is what the stencil
// pass counts on. The caps close the volume for depth-fail counting: the
// near cap is the casting faces themselves turned inward, the far cap the
// same faces carried out to the far ends.
//
// Storage is reused from build to build: only the first volumeVertexCount
// and capVertexCount entries are valid and no buffer ever shrinks, so a
// volume rebuilt every frame stops allocating once its largest silhouette
// has been seen.
struct ShadowVolume {
    EdgeList edges;
    // Three corners per triangle, six per silhouette edge.
    std::vector<Vector3> volumeVertices;
    // Valid entries at the front of volumeVertices; a multiple of 6.
    uint32_t volumeVertexCount = 0;
    // The near cap's triangles, then the far cap's, three corners each.
    std::vector<Vector3> capVertices;
    // Valid entries at the front of capVertices, both caps together; the
    // near cap is the first half.
    uint32_t capVertexCount = 0;
    // The direction away from the light at the b end of the last wall.
    Vector3 extrusionDir;
    bool firstBuild = true;
    // Key-frame builds: rebuild on every n-th call.
    uint32_t rebuildInterval = 1;
    uint32_t rebuildCounter = 0;
    // The placement of the build: model corners to world corners.
    TransformMatrix transform;
    // Next entry of volumeVertices to write.
    uint32_t writeIndex = 0;
    // The model's corners in world coordinates for the current build, and
    // where each one's ray ends.
    std::vector<Vector3> worldVertices;
    std::vector<Vector3> farVertices;
    // The casting faces of the current build, three corners each, wound to
    // face the light.
    std::vector<uint32_t> castingCorners;
    // The placed mesh, and everything the volume spans (mesh and far ends).
    Box caster;
    Box reach;
    // The walls a depth-pass count needs, built with the full walls.
    ShadowOutline outline;
};

// One model's volumes: one for an MD2 or XML model, one per sub-object for
// a 3DS model.
struct ShadowVolumeSpan {
    const ShadowVolume* volumes = nullptr;
    size_t count = 0;
};

// The shadow of a mesh whose corners are already in volume.worldVertices,
// placed in the world (mirrored: by an odd number of negative scales, which
// turns every face's winding round).
void BuildFromPlacedCorners(ShadowVolume& volume, const ShadowCaster& caster, bool mirrored, const ShadowScene& scene);

// One 3DS sub-object placed by scale, then turn about Y, then position.
void BuildFromSubObject(ShadowVolume& volume, const ShadowCaster& caster, const SubObject& subObject,
                        const ShadowScene& scene, Vector3 position, Vector3 scale, float angle);

// An MD2 pose between key frames frameA and frameB (blend factor t, 0 to
// 1), placed as above; the caster holds the faces all frames share. The
// first call after construction only counts; from then on every
// rebuildInterval-th call rebuilds, and the calls between leave the volume
// as it was. The frames must have the caster's vertex count.
void BuildFromFrames(ShadowVolume& volume, const ShadowCaster& caster, const SubObject& frameA,
                     const SubObject& frameB, float t, const ShadowScene& scene, Vector3 position, Vector3 scale,
                     float angle);

// Any mesh given as its corners in model space (count of them), placed as
// above: the entry for model kinds whose records are not SubObjects.
void BuildFromPositions(ShadowVolume& volume, const ShadowCaster& caster, const Vector3* corners, size_t count,
                        const ShadowScene& scene, Vector3 position, Vector3 scale, float angle);
