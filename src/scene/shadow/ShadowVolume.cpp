#include "scene/shadow/ShadowVolume.h"

#include <algorithm>
#include <cmath>
#include <cstddef>

#include "scene/mesh/ModelPlacement.h"
#include "scene/shadow/ShadowExtrusion.h"
#include "scene/shadow/WallCorners.h"
#include "scene/math/VectorMath.h"

namespace {

void PutWall(ShadowVolume& volume, Vector3 a, Vector3 b, Vector3 farA, Vector3 farB) {
    PutWallCorners(volume.volumeVertices, volume.writeIndex, a, b, farA, farB);
    volume.volumeVertexCount += 6;
}

void StartBuild(ShadowVolume& volume, Vector3 position, Vector3 scale, float angle) {
    ClearEdges(volume.edges);
    volume.volumeVertexCount = 0;
    volume.capVertexCount = 0;
    volume.writeIndex = 0;
    volume.castingCorners.clear();
    volume.transform = PlacementMatrix(position, scale, angle);
}

// The casting faces, each wound to face the light, their edges added, and
// the distance from a point light to the nearest casting face's plane.
float CollectCastingFaces(ShadowVolume& volume, const ShadowCaster& caster, bool mirrored, const ShadowLight& light) {
    const std::vector<Vector3>& world = volume.worldVertices;
    float nearest = INFINITY;
    for (size_t t = 0; t < caster.TriangleCount(); ++t) {
        uint32_t a = caster.corners[3 * t], b = caster.corners[3 * t + 1], c = caster.corners[3 * t + 2];
        Vector3 pa = world[a];
        // The geometric normal of the corners as placed; a mirror turns the
        // face's outside to the other side of it.
        Vector3 n = TriangleNormal(pa, world[b], world[c]);
        Vector3 outside = mirrored ? Vector3(-n.x, -n.y, -n.z) : n;
        bool twoSided = caster.twoSided[t] != 0;
        bool lit = FacesLight(light, outside, pa);
        if (!lit && (!twoSided || !FacesLight(light, Vector3(-outside.x, -outside.y, -outside.z), pa))) continue;
        // Wound so that the geometric normal faces the light.
        if ((DotProduct(n, outside) > 0.0f) != lit) std::swap(b, c);
        AddTriangleEdges(volume.edges, a, b, c);
        volume.castingCorners.insert(volume.castingCorners.end(), {a, b, c});
        if (!light.directional) {
            float length = VectorLength(n);
            if (length > 0.0f)
                nearest = std::min(nearest, std::fabs(DotProduct(n, SubtractVectors(light.position, pa))) / length);
        }
    }
    return nearest;
}

void EmitWalls(ShadowVolume& volume, const ShadowLight& light) {
    const std::vector<Vector3>& world = volume.worldVertices;
    const std::vector<Vector3>& far = volume.farVertices;
    // The walls' storage keeps its largest size and is overwritten by index.
    size_t needed = 6 * static_cast<size_t>(volume.edges.EdgeCount());
    if (volume.volumeVertices.size() < needed) volume.volumeVertices.resize(needed);
    for (const Edge& e : volume.edges.Entries()) {
        if (!e.single) continue;
        PutWall(volume, world[e.a], world[e.b], far[e.a], far[e.b]);
        volume.extrusionDir = AwayFromLight(light, world[e.b]);
    }
}

// The near cap faces into the volume, away from the light, so its corners
// run the other way round; the far cap keeps the casting winding.
void EmitCaps(ShadowVolume& volume) {
    const std::vector<uint32_t>& corners = volume.castingCorners;
    uint32_t index = 0;
    for (size_t t = 0; t < corners.size(); t += 3)
        for (int k : {0, 2, 1}) PutCorner(volume.capVertices, index, volume.worldVertices[corners[t + k]]);
    for (uint32_t c : corners) PutCorner(volume.capVertices, index, volume.farVertices[c]);
    volume.capVertexCount = index;
}

// The placed corners of vertices, into volume.worldVertices.
template <typename Corner>
void PlaceCorners(ShadowVolume& volume, size_t count, Corner corner) {
    volume.worldVertices.resize(count);
    for (size_t i = 0; i < count; ++i) {
        Vector3 p = corner(i);
        volume.transform.TransformPoint(p);
        volume.worldVertices[i] = p;
    }
}

}  // namespace

void BuildFromPlacedCorners(ShadowVolume& volume, const ShadowCaster& caster, bool mirrored, const ShadowScene& scene) {
    const std::vector<Vector3>& world = volume.worldVertices;
    float nearest = CollectCastingFaces(volume, caster, mirrored, scene.light);
    ShadowExtrusion extrusion =
        ShadowExtrusion::Choose(scene.light, scene.receivers, world.data(), world.size(), nearest);
    volume.farVertices.resize(world.size());
    volume.caster = Box();
    volume.reach = Box();
    for (size_t i = 0; i < world.size(); ++i) {
        volume.farVertices[i] = extrusion.FarEnd(world[i]);
        volume.caster.Grow(world[i]);
        volume.reach.Grow(volume.farVertices[i]);
    }
    volume.reach.Grow(volume.caster);
    EmitWalls(volume, scene.light);
    EmitCaps(volume);
    volume.outline.Build(volume, scene.light, extrusion);
    volume.firstBuild = false;
}

void BuildFromSubObject(ShadowVolume& volume, const ShadowCaster& caster, const SubObject& subObject,
                        const ShadowScene& scene, Vector3 position, Vector3 scale, float angle) {
    BuildFromPositions(volume, caster, subObject.vertices.data(), subObject.vertices.size(), scene, position, scale,
                       angle);
}

void BuildFromFrames(ShadowVolume& volume, const ShadowCaster& caster, const SubObject& frameA,
                     const SubObject& frameB, float t, const ShadowScene& scene, Vector3 position, Vector3 scale,
                     float angle) {
    if (volume.rebuildCounter != volume.rebuildInterval) {
        ++volume.rebuildCounter;
        return;
    }
    StartBuild(volume, position, scale, angle);
    // The pose being drawn: blended between the key frames, then placed.
    // Placing is affine, so blending first gives the same corners.
    PlaceCorners(volume, frameA.vertices.size(),
                 [&](size_t i) { return BlendVectors(frameA.vertices[i], frameB.vertices[i], t); });
    BuildFromPlacedCorners(volume, caster, IsMirrored(scale), scene);
    volume.rebuildCounter = 0;
    ++volume.rebuildCounter;
}

void BuildFromPositions(ShadowVolume& volume, const ShadowCaster& caster, const Vector3* corners, size_t count,
                        const ShadowScene& scene, Vector3 position, Vector3 scale, float angle) {
    StartBuild(volume, position, scale, angle);
    PlaceCorners(volume, count, [&](size_t i) { return corners[i]; });
    BuildFromPlacedCorners(volume, caster, IsMirrored(scale), scene);
}
