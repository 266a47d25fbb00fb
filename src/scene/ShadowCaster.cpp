/*
 * Builds a mesh's shadow triangles in three steps: it welds vertices by position across all poses
 * through a hash map, remaps each triangle through the weld and drops those left degenerate, then
 * counts the edges only one surviving triangle uses. The keys point at the caller's poses vector,
 * so they are valid only while WeldByPlace runs.
 */
#include "scene/ShadowCaster.h"

#include <algorithm>
#include <cstring>
#include <unordered_map>
#include <utility>

namespace {

// Hashes a corner's position in every pose; equal keys hold equal positions.
struct PositionKey {
    const std::vector<const std::vector<Vector3>*>* poses;
    uint32_t vertex;
};

// Corners that meet in one key frame but part in another stay separate, so an animated seam never
// gets welded shut.
bool SamePlace(const PositionKey& a, const PositionKey& b) {
    for (const std::vector<Vector3>* pose : *a.poses) {
        const Vector3& p = (*pose)[a.vertex];
        const Vector3& q = (*pose)[b.vertex];
        if (p.x != q.x || p.y != q.y || p.z != q.z) return false;
    }
    return true;
}

size_t HashPlace(const PositionKey& key) {
    // FNV-1a over the bit patterns of every pose's three coordinates, with its 64-bit offset basis
    // and prime.
    size_t hash = 1469598103934665603ull;
    for (const std::vector<Vector3>* pose : *key.poses) {
        const Vector3& p = (*pose)[key.vertex];
        // +0.0f folds -0.0f into 0, which compares equal to it.
        const float parts[3] = {p.x + 0.0f, p.y + 0.0f, p.z + 0.0f};
        uint32_t bits[3];
        // The copy reads the float's bits without breaking aliasing rules.
        std::memcpy(bits, parts, sizeof(bits));
        for (uint32_t b : bits) hash = (hash ^ b) * 1099511628211ull;
    }
    return hash;
}

// For each vertex, the first vertex standing where it stands in every pose.
std::vector<uint32_t> WeldByPlace(const std::vector<const std::vector<Vector3>*>& poses, size_t vertexCount) {
    std::vector<uint32_t> weld(vertexCount);
    auto hash = [](const PositionKey& k) { return HashPlace(k); };
    auto equal = [](const PositionKey& a, const PositionKey& b) { return SamePlace(a, b); };
    std::unordered_map<PositionKey, uint32_t, decltype(hash), decltype(equal)> first(vertexCount, hash, equal);
    // emplace keeps the entry already present for a repeated place, so each vertex maps to the
    // lowest index standing there; vertices 0, 3 and 7 at one spot all map to 0.
    for (uint32_t v = 0; v < vertexCount; ++v) weld[v] = first.emplace(PositionKey{&poses, v}, v).first->second;
    return weld;
}

// Edges used by exactly one triangle, found by sorting the unordered pairs.
uint32_t CountOpenEdges(const std::vector<uint32_t>& corners) {
    std::vector<std::pair<uint32_t, uint32_t>> edges;
    edges.reserve(corners.size());
    for (size_t t = 0; t + 2 < corners.size(); t += 3)
        for (int k = 0; k < 3; ++k) {
            uint32_t a = corners[t + k], b = corners[t + (k + 1) % 3];
            // Storing the pair as (min, max) lets a neighbour's (5,2) match this face's (2,5).
            edges.push_back({std::min(a, b), std::max(a, b)});
        }
    std::sort(edges.begin(), edges.end());
    uint32_t open = 0;
    for (size_t i = 0; i < edges.size();) {
        size_t j = i;
        while (j < edges.size() && edges[j] == edges[i]) ++j;
        // Only a run of length 1 counts as open; an edge shared by three or more faces counts as
        // closed.
        if (j - i == 1) ++open;
        i = j;
    }
    return open;
}

}  // namespace

ShadowCaster MakeShadowCaster(const std::vector<const std::vector<Vector3>*>& poses, size_t vertexCount,
                              const uint32_t* triangles, size_t triangleCount) {
    ShadowCaster caster;
    std::vector<uint32_t> weld = WeldByPlace(poses, vertexCount);
    caster.corners.reserve(3 * triangleCount);
    for (size_t t = 0; t < triangleCount; ++t) {
        uint32_t a = weld[triangles[3 * t]], b = weld[triangles[3 * t + 1]], c = weld[triangles[3 * t + 2]];
        // Two corners welded into one index leave a face without area.
        if (a == b || b == c || c == a) continue;
        caster.corners.insert(caster.corners.end(), {a, b, c});
    }
    caster.openEdges = CountOpenEdges(caster.corners);
    return caster;
}

ShadowCaster MakeShadowCaster(const std::vector<const std::vector<Vector3>*>& poses, size_t vertexCount,
                              const std::vector<Face>& faces) {
    std::vector<uint32_t> triangles;
    triangles.reserve(3 * faces.size());
    for (const Face& face : faces)
        for (int k = 0; k < 3; ++k) triangles.push_back(static_cast<uint32_t>(face.vertexIndex[k]));
    // Each face's indices are cast to unsigned without a range check, so they must already lie
    // below vertexCount.
    return MakeShadowCaster(poses, vertexCount, triangles.data(), faces.size());
}

std::string OpenEdgesMessage(const char* path, uint32_t openEdges) {
    return "Open edges in " + std::string(path) + ": " + std::to_string(openEdges) +
           "; its shadow is cast by both sides of its faces";
}
