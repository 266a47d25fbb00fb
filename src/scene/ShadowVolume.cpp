#include "scene/ShadowVolume.h"

#include <cstddef>

#include "formats/XmlModel.h"
#include "scene/FaceNormal.h"
#include "scene/ModelPlacement.h"
#include "scene/VectorMath.h"

namespace {

constexpr float kFacingThreshold = 0.1f;
constexpr float kExtrusion = 1000.0f;

// Writes over the entries of an earlier build and appends past them.
void PutCorner(ShadowVolume& volume, Vector3 corner) {
    if (volume.writeIndex < volume.volumeVertices.size())
        volume.volumeVertices[volume.writeIndex] = corner;
    else
        volume.volumeVertices.push_back(corner);
    ++volume.writeIndex;
}

Vector3 Extrude(Vector3 p, Vector3 direction) {
    return Vector3(p.x + kExtrusion * direction.x, p.y + kExtrusion * direction.y, p.z + kExtrusion * direction.z);
}

void PutWall(ShadowVolume& volume, Vector3 a, Vector3 b, Vector3 farA, Vector3 farB) {
    PutCorner(volume, a);
    PutCorner(volume, b);
    PutCorner(volume, farA);
    PutCorner(volume, b);
    PutCorner(volume, farB);
    PutCorner(volume, farA);
    volume.volumeVertexCount += 6;
}

// Each far end lies away from the light along its own corner's ray.
void EmitWall(ShadowVolume& volume, Vector3 a, Vector3 b, Vector3 light) {
    volume.extrusionDir = SubtractVectors(a, light);
    Vector3 farA = Extrude(a, volume.extrusionDir);
    volume.extrusionDir = SubtractVectors(b, light);
    PutWall(volume, a, b, farA, Extrude(b, volume.extrusionDir));
}

// Every far end lies along the one direction already in extrusionDir.
void EmitParallelWall(ShadowVolume& volume, Vector3 a, Vector3 b, Vector3) {
    PutWall(volume, a, b, Extrude(a, volume.extrusionDir), Extrude(b, volume.extrusionDir));
}

// A mirrored placement turns every lit face's winding round in the world, so
// its walls are emitted from b to a to keep the volume's inside where the
// stencil pass expects it.
template <typename Emit>
void EmitSilhouette(ShadowVolume& volume, Vector3 light, bool mirrored, Emit emit) {
    const std::vector<Vector3>& world = volume.worldVertices;
    for (const Edge& e : volume.edges.Entries()) {
        if (!e.single) continue;
        if (mirrored)
            emit(volume, world[e.b], world[e.a], light);
        else
            emit(volume, world[e.a], world[e.b], light);
    }
}

// Normals from the placed corners, so turns and uneven scales tilt them as
// they tilt the faces; a mirror would turn them inside out, so it is undone.
void ComputeWorldNormals(std::vector<Face>& faces, const std::vector<Vector3>& world, bool mirrored) {
    for (Face& face : faces) {
        ComputeFaceNormal(face, world);
        if (mirrored) face.normal = Vector3(-face.normal.x, -face.normal.y, -face.normal.z);
    }
}

void StartBuild(ShadowVolume& volume, Vector3 position, Vector3 scale, float angle) {
    ClearEdges(volume.edges);
    volume.volumeVertexCount = 0;
    volume.writeIndex = 0;
    volume.transform = PlacementMatrix(position, scale, angle);
}

// Unit normal of an XML face's first three placed corners, turned round
// under a mirror; zero for a degenerate face, which then never counts as lit.
Vector3 PlacedXmlNormal(const XmlFace& face, const std::vector<Vector3>& world, bool mirrored) {
    Vector3 a = world[face.index[0]];
    Vector3 n = CrossProduct(SubtractVectors(world[face.index[1]], a), SubtractVectors(world[face.index[2]], a));
    float length = VectorLength(n);
    if (length == 0.0f) return n;
    return DivideVector(n, mirrored ? -length : length);
}

// A triangle's three edges, a quad's four, in walking order.
void AddXmlFaceEdges(EdgeList& edges, const XmlFace& face) {
    int corners = face.index[3] == kXmlNoIndex ? 3 : 4;
    for (int i = 0; i < corners; ++i) AddEdge(edges, face.index[i], face.index[(i + 1) % corners]);
}

}  // namespace

void BuildFromSubObject(ShadowVolume& volume, SubObject& subObject, Vector3 light, Vector3 position,
                        Vector3 scale, float angle) {
    StartBuild(volume, position, scale, angle);
    volume.volumeVertices.clear();
    volume.worldVertices.assign(subObject.vertices.begin(), subObject.vertices.end());
    for (Vector3& p : volume.worldVertices) volume.transform.TransformPoint(p);

    bool mirrored = IsMirrored(scale);
    bool placementChanged = scale.x != volume.normalsScale.x || scale.y != volume.normalsScale.y ||
                            scale.z != volume.normalsScale.z || angle != volume.normalsAngle;
    bool freshNormals = volume.firstBuild || placementChanged;
    if (freshNormals) {
        ComputeWorldNormals(subObject.faces, volume.worldVertices, mirrored);
        volume.normalsScale = scale;
        volume.normalsAngle = angle;
    }
    for (const Face& face : subObject.faces) {
        float facing = DotProduct(face.normal, light);
        if (freshNormals ? facing >= kFacingThreshold : facing > kFacingThreshold)
            AddFaceEdges(volume.edges, face);
    }
    volume.firstBuild = false;
    EmitSilhouette(volume, light, mirrored, EmitWall);
}

void BuildFromFrames(ShadowVolume& volume, SubObject& frame0, const SubObject& frameA,
                     const SubObject& frameB, float t, Vector3 light, Vector3 position, Vector3 scale,
                     float angle) {
    if (volume.rebuildCounter != volume.rebuildInterval) {
        ++volume.rebuildCounter;
        return;
    }
    StartBuild(volume, position, scale, angle);

    // The pose being drawn: blended between the key frames, then placed.
    // Placing is affine, so blending first gives the same corners.
    size_t count = frame0.vertices.size();
    volume.worldVertices.resize(count);
    for (size_t i = 0; i < count; ++i) {
        Vector3 p = frameA.vertices[i];
        Vector3 q = frameB.vertices[i];
        Vector3 blended(p.x + t * (q.x - p.x), p.y + t * (q.y - p.y), p.z + t * (q.z - p.z));
        volume.transform.TransformPoint(blended);
        volume.worldVertices[i] = blended;
    }

    bool mirrored = IsMirrored(scale);
    ComputeWorldNormals(frame0.faces, volume.worldVertices, mirrored);
    for (const Face& face : frame0.faces)
        if (DotProduct(face.normal, light) >= kFacingThreshold) AddFaceEdges(volume.edges, face);
    volume.firstBuild = false;

    // Overwritten by index from the front; the storage keeps its largest size.
    size_t needed = 6 * static_cast<size_t>(volume.edges.EdgeCount());
    if (volume.volumeVertices.size() < needed) volume.volumeVertices.resize(needed);
    EmitSilhouette(volume, light, mirrored, EmitWall);

    volume.rebuildCounter = 0;
    ++volume.rebuildCounter;
}

void BuildFromXml(ShadowVolume& volume, const XmlModel& model, Vector3 light, Vector3 position, Vector3 scale,
                  float angle) {
    StartBuild(volume, position, scale, angle);
    volume.volumeVertices.clear();
    volume.worldVertices.clear();
    if (model.subObjects.empty()) return;
    const XmlSubObject& object = model.subObjects[0];
    for (const XmlVertex& v : object.vertices) {
        Vector3 p(v.x, v.y, v.z);
        volume.transform.TransformPoint(p);
        volume.worldVertices.push_back(p);
    }

    bool mirrored = IsMirrored(scale);
    for (const XmlFace& face : object.faces) {
        if (DotProduct(PlacedXmlNormal(face, volume.worldVertices, mirrored), light) < kFacingThreshold) continue;
        volume.extrusionDir = SubtractVectors(volume.worldVertices[face.index[0]], light);
        AddXmlFaceEdges(volume.edges, face);
    }
    volume.firstBuild = false;
    EmitSilhouette(volume, light, mirrored, EmitParallelWall);
}
