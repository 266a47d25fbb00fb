#pragma once
#include <cstdint>
#include <vector>

#include "scene/EdgeList.h"
#include "scene/SubObject.h"
#include "scene/TransformMatrix.h"
#include "scene/Vector3.h"

struct XmlModel;

// The shadow one model (or one 3DS sub-object) casts from the scene's point
// light: side walls only, one quad per silhouette edge of the faces lit by
// the light, stretching from the edge to a far end at 1000 times the
// corner-to-light vector. There are no caps, so the scene counts it with
// depth-pass stencil. The walls lie in world coordinates and are drawn with
// the camera's view and no model transform.
//
// Each wall is the triangles (A, B, A') and (B, B', A') with A to B walked as
// the lit face walks it; seen from outside the volume its near walls are back
// faces, which is what the stencil pass counts on.
//
// Storage is reused from build to build: only the first volumeVertexCount
// entries of volumeVertices are valid, and no buffer ever shrinks, so an
// animated model stops allocating once its largest silhouette has been seen.
struct ShadowVolume {
    EdgeList edges;
    // Three corners per triangle, six per silhouette edge.
    std::vector<Vector3> volumeVertices;
    // Valid entries at the front of volumeVertices; a multiple of 6.
    uint32_t volumeVertexCount = 0;
    // The extrusion direction computed last.
    Vector3 extrusionDir;
    // Face normals still have to be computed.
    bool firstBuild = true;
    // Key-frame builds: rebuild on every n-th call.
    uint32_t rebuildInterval = 1;
    uint32_t rebuildCounter = 0;
    // The placement of the build: model corners to world corners.
    TransformMatrix transform;
    // Next entry of volumeVertices to write.
    uint32_t writeIndex = 0;
    // The model's corners in world coordinates for the current build.
    std::vector<Vector3> worldVertices;
    // The scale and turn the stored face normals were computed for.
    Vector3 normalsScale;
    float normalsAngle = 0.0f;
};

// The faces of one 3DS sub-object placed by scale, then turn about Y, then
// position. Face normals are written into the sub-object's faces, from the
// placed corners, on the first build and whenever the scale or the turn has
// changed since; a face then counts as lit when its normal's dot product with
// the light position is at least 0.1, and when reusing stored normals, more
// than 0.1.
void BuildFromSubObject(ShadowVolume& volume, SubObject& subObject, Vector3 light, Vector3 position,
                        Vector3 scale, float angle);

// An MD2 pose between key frames frameA and frameB (blend factor t, 0 to 1),
// with the faces of frame0, placed as above. Face normals are recomputed from
// the pose on every rebuild, so the silhouette follows the animation. The
// first call after construction only counts; from then on every
// rebuildInterval-th call rebuilds, and the calls between leave the volume as
// it was. The frames must share frame0's vertex count.
void BuildFromFrames(ShadowVolume& volume, SubObject& frame0, const SubObject& frameA,
                     const SubObject& frameB, float t, Vector3 light, Vector3 position, Vector3 scale,
                     float angle);

// An XML model's first sub-object (the others cast no shadow), placed as
// above, as the model is drawn. Face normals come from the placed corners
// on every build and are not stored: the model's own normals stay those it
// is drawn with. Every wall is extruded along one direction, from the light
// to the first placed corner of the last lit face: a parallel extrusion.
// Quads contribute four edges. The faces' indices must lie within the
// sub-object's vertices, as the model reader leaves them.
void BuildFromXml(ShadowVolume& volume, const XmlModel& model, Vector3 light, Vector3 position, Vector3 scale,
                  float angle);
