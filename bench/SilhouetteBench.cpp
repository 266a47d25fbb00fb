// Silhouette extraction on closed meshes: the face test against the light,
// then AddFaceEdges for every lit face, as a shadow build does each frame.
// The hashed EdgeList runs against the plain list-scan rule in the same run;
// compare the two per mesh size, and each one's time per face across sizes.
#include <benchmark/benchmark.h>

#include <cmath>
#include <vector>

#include "ListScanEdges.h"
#include "scene/EdgeList.h"
#include "scene/FaceNormal.h"
#include "scene/VectorMath.h"

namespace {

struct Mesh {
    std::vector<Vector3> vertices;
    std::vector<Face> faces;
};

// A torus of rings x segments quads, two triangles each: closed, every edge
// shared by exactly two faces, so lit regions have real interior edges.
Mesh Torus(int rings, int segments) {
    Mesh mesh;
    const float pi = 3.14159265f;
    for (int r = 0; r < rings; ++r) {
        float u = 2 * pi * r / rings;
        for (int s = 0; s < segments; ++s) {
            float v = 2 * pi * s / segments;
            float d = 3.0f + std::cos(v);
            mesh.vertices.push_back({d * std::cos(u), std::sin(v), d * std::sin(u)});
        }
    }
    auto at = [&](int r, int s) { return (r % rings) * segments + (s % segments); };
    for (int r = 0; r < rings; ++r) {
        for (int s = 0; s < segments; ++s) {
            Face a, b;
            int quad[4] = {at(r, s), at(r + 1, s), at(r + 1, s + 1), at(r, s + 1)};
            a.vertexIndex[0] = quad[0], a.vertexIndex[1] = quad[1], a.vertexIndex[2] = quad[2];
            b.vertexIndex[0] = quad[0], b.vertexIndex[1] = quad[2], b.vertexIndex[2] = quad[3];
            mesh.faces.push_back(a);
            mesh.faces.push_back(b);
        }
    }
    for (Face& f : mesh.faces) ComputeFaceNormal(f, mesh.vertices);
    return mesh;
}

Mesh MeshOf(int64_t triangles) {
    // 2 x rings x segments triangles, with segments = 2 x rings.
    int rings = static_cast<int>(std::lround(std::sqrt(triangles / 4.0)));
    return Torus(rings, 2 * rings);
}

const Vector3 kLight = {40.0f, 60.0f, 25.0f};

void Hashed(benchmark::State& state) {
    Mesh mesh = MeshOf(state.range(0));
    EdgeList list;
    for (auto _ : state) {
        ClearEdges(list);
        for (const Face& f : mesh.faces)
            if (DotProduct(f.normal, kLight) >= 0.1f) AddFaceEdges(list, f);
        benchmark::DoNotOptimize(list.EdgeCount());
    }
    state.SetItemsProcessed(state.iterations() * static_cast<int64_t>(mesh.faces.size()));
}

void ListScan(benchmark::State& state) {
    Mesh mesh = MeshOf(state.range(0));
    std::vector<Edge> list;
    for (auto _ : state) {
        list.clear();
        for (const Face& f : mesh.faces)
            if (DotProduct(f.normal, kLight) >= 0.1f) ListScanAddFaceEdges(list, f);
        benchmark::DoNotOptimize(list.size());
    }
    state.SetItemsProcessed(state.iterations() * static_cast<int64_t>(mesh.faces.size()));
}

}  // namespace

BENCHMARK(Hashed)->Arg(256)->Arg(1024)->Arg(4096);
BENCHMARK(ListScan)->Arg(256)->Arg(1024)->Arg(4096);
