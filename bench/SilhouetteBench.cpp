// Silhouette extraction on closed meshes: the face test against the light,
// then AddFaceEdges for every lit face, as a shadow build does each frame.
// The hashed EdgeList runs against the plain list-scan rule in the same run;
// compare the two per mesh size, and each one's time per face across sizes.
#include <benchmark/benchmark.h>

#include <vector>

#include "ListScanEdges.h"
#include "TorusMesh.h"
#include "scene/mesh/EdgeList.h"
#include "scene/mesh/FaceNormal.h"
#include "scene/math/VectorMath.h"

namespace {

TorusMesh MeshOf(int64_t triangles) {
    TorusMesh mesh = TorusOf(triangles);
    for (Face& f : mesh.faces) ComputeFaceNormal(f, mesh.vertices);
    return mesh;
}

const Vector3 kLight = {40.0f, 60.0f, 25.0f};

void Hashed(benchmark::State& state) {
    TorusMesh mesh = MeshOf(state.range(0));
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
    TorusMesh mesh = MeshOf(state.range(0));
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
