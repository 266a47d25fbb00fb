#include "scene/shadow/ShadowCaster.h"

#include <algorithm>
#include <cstring>
#include <tuple>
#include <unordered_map>
#include <utility>

namespace {

// Hashes a corner's position in every pose; equal keys hold equal positions.
struct PositionKey {
    const std::vector<const std::vector<Vector3>*>* poses;
    uint32_t vertex;
};

bool SamePlace(const PositionKey& a, const PositionKey& b) {
    for (const std::vector<Vector3>* pose : *a.poses) {
        const Vector3& p = (*pose)[a.vertex];
        const Vector3& q = (*pose)[b.vertex];
        if (p.x != q.x || p.y != q.y || p.z != q.z) return false;
    }
    return true;
}

size_t HashPlace(const PositionKey& key) {
    size_t hash = 1469598103934665603ull;
    for (const std::vector<Vector3>* pose : *key.poses) {
        const Vector3& p = (*pose)[key.vertex];
        // +0.0f folds -0.0f into 0, which compares equal to it.
        const float parts[3] = {p.x + 0.0f, p.y + 0.0f, p.z + 0.0f};
        uint32_t bits[3];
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
    for (uint32_t v = 0; v < vertexCount; ++v) weld[v] = first.emplace(PositionKey{&poses, v}, v).first->second;
    return weld;
}

// Triangles joined through shared edges, each part found by union-find.
class Parts {
public:
    explicit Parts(size_t count) : parent(count) {
        for (size_t i = 0; i < count; ++i) parent[i] = static_cast<uint32_t>(i);
    }
    uint32_t Find(uint32_t t) {
        while (parent[t] != t) t = parent[t] = parent[parent[t]];
        return t;
    }
    void Join(uint32_t a, uint32_t b) { parent[Find(a)] = Find(b); }

private:
    std::vector<uint32_t> parent;
};

// One side of an edge, as the triangle that owns it walks it.
struct HalfEdge {
    uint32_t low, high;  // the unordered pair
    uint32_t from, to;
    uint32_t triangle;
};

// The loop of open edges of one part, in walking order; empty when the
// part's open edges do not form exactly one simple loop.
std::vector<uint32_t> SingleLoop(const std::vector<HalfEdge>& open) {
    std::unordered_map<uint32_t, uint32_t> next;
    for (const HalfEdge& e : open)
        if (!next.emplace(e.from, e.to).second) return {};
    std::vector<uint32_t> loop = {open[0].from};
    for (uint32_t v = open[0].to; v != open[0].from; v = next[v]) {
        if (loop.size() == open.size() || next.count(v) == 0) return {};
        loop.push_back(v);
    }
    if (loop.size() != open.size()) return {};
    return loop;
}

// Marks the parts with open edges: a single loop is closed with a fan
// walking its edges the other way, as a face beside each would; any other
// part casts from both sides.
void CloseOrMarkOpenParts(ShadowCaster& caster) {
    size_t triangles = caster.TriangleCount();
    std::vector<HalfEdge> halves;
    halves.reserve(3 * triangles);
    for (uint32_t t = 0; t < triangles; ++t)
        for (int k = 0; k < 3; ++k) {
            uint32_t a = caster.corners[3 * t + k], b = caster.corners[3 * t + (k + 1) % 3];
            halves.push_back({std::min(a, b), std::max(a, b), a, b, t});
        }
    std::sort(halves.begin(), halves.end(),
              [](const HalfEdge& x, const HalfEdge& y) { return std::tie(x.low, x.high) < std::tie(y.low, y.high); });
    Parts parts(triangles);
    std::vector<HalfEdge> open;
    for (size_t i = 0; i < halves.size();) {
        size_t j = i + 1;
        while (j < halves.size() && halves[j].low == halves[i].low && halves[j].high == halves[i].high) {
            parts.Join(halves[i].triangle, halves[j].triangle);
            ++j;
        }
        if (j - i == 1) open.push_back(halves[i]);
        i = j;
    }
    caster.openEdges = static_cast<uint32_t>(open.size());

    std::unordered_map<uint32_t, std::vector<HalfEdge>> openByPart;
    for (const HalfEdge& e : open) openByPart[parts.Find(e.triangle)].push_back(e);
    std::vector<uint8_t> twoSidedPart(triangles, 0);
    for (const auto& [part, edges] : openByPart) {
        std::vector<uint32_t> loop = SingleLoop(edges);
        if (loop.empty()) {
            twoSidedPart[part] = 1;
            continue;
        }
        for (size_t i = 1; i + 1 < loop.size(); ++i)
            caster.corners.insert(caster.corners.end(), {loop[0], loop[i + 1], loop[i]});
    }
    caster.twoSided.assign(caster.TriangleCount(), 0);
    for (uint32_t t = 0; t < triangles; ++t) caster.twoSided[t] = twoSidedPart[parts.Find(t)];
}

}  // namespace

ShadowCaster MakeShadowCaster(const std::vector<const std::vector<Vector3>*>& poses, size_t vertexCount,
                              const uint32_t* triangles, size_t triangleCount) {
    ShadowCaster caster;
    std::vector<uint32_t> weld = WeldByPlace(poses, vertexCount);
    caster.corners.reserve(3 * triangleCount);
    for (size_t t = 0; t < triangleCount; ++t) {
        uint32_t a = weld[triangles[3 * t]], b = weld[triangles[3 * t + 1]], c = weld[triangles[3 * t + 2]];
        if (a == b || b == c || c == a) continue;
        caster.corners.insert(caster.corners.end(), {a, b, c});
    }
    CloseOrMarkOpenParts(caster);
    return caster;
}

ShadowCaster MakeShadowCaster(const std::vector<const std::vector<Vector3>*>& poses, size_t vertexCount,
                              const std::vector<Face>& faces) {
    std::vector<uint32_t> triangles;
    triangles.reserve(3 * faces.size());
    for (const Face& face : faces)
        for (int k = 0; k < 3; ++k) triangles.push_back(static_cast<uint32_t>(face.vertexIndex[k]));
    return MakeShadowCaster(poses, vertexCount, triangles.data(), faces.size());
}

std::string OpenEdgesMessage(const char* path, uint32_t openEdges) {
    return "Open edges in " + std::string(path) + ": " + std::to_string(openEdges) +
           " (its shadow volume is closed over them)";
}
