// A full shadow rebuild of an animated, closed key-frame mesh (BuildFromFrames)
// at 512, 2048 and 4096 triangles, the blend factor moving every frame as a
// figure's does. Compare the time per face across sizes: the rebuild should
// grow linearly. The "allocs" counter is the heap allocations per rebuild
// once the first rebuilds have sized the buffers; it should be 0.
#include <benchmark/benchmark.h>

#include "AllocationCounter.h"
#include "TorusMesh.h"
#include "scene/shadow/ShadowVolume.h"

namespace {

SubObject Frame(const TorusMesh& mesh) {
    SubObject frame;
    frame.vertices = mesh.vertices;
    frame.numVertices = static_cast<int32_t>(mesh.vertices.size());
    frame.numFaces = static_cast<int32_t>(mesh.faces.size());
    return frame;
}

void BuildFromFramesClosedMesh(benchmark::State& state) {
    // Two key frames: the tube swells between them, so the lit region and
    // its silhouette change with the blend.
    TorusMesh thin = TorusOf(state.range(0), 0.8f);
    TorusMesh thick = TorusOf(state.range(0), 1.3f);
    SubObject frame0 = Frame(thin);
    frame0.faces = thin.faces;
    SubObject frameB = Frame(thick);
    ShadowCaster caster = MakeShadowCaster({&frame0.vertices, &frameB.vertices}, frame0.vertices.size(), frame0.faces);
    ShadowScene scene;
    const float light[4] = {40.0f, 60.0f, 25.0f, 1.0f};
    scene.light = MakeShadowLight(light);
    scene.receivers = Box({-50.0f, -20.0f, -50.0f}, {50.0f, 30.0f, 50.0f});
    const Vector3 position(5.0f, 0.0f, -3.0f), scale(0.35f, 0.35f, 0.35f);

    ShadowVolume volume;
    // The first call only counts; the next ones size the buffers.
    for (int i = 0; i < 8; ++i)
        BuildFromFrames(volume, caster, frame0, frameB, i / 8.0f, scene, position, scale, 30.0f);
    long allocationsBefore = gAllocations.load();
    int step = 0;
    for (auto _ : state) {
        float t = static_cast<float>(step++ % 16) / 15.0f;
        BuildFromFrames(volume, caster, frame0, frameB, t, scene, position, scale, 30.0f);
        benchmark::DoNotOptimize(volume.volumeVertexCount);
    }
    state.counters["allocs"] = benchmark::Counter(static_cast<double>(gAllocations.load() - allocationsBefore),
                                                  benchmark::Counter::kAvgIterations);
    state.counters["faces"] = static_cast<double>(frame0.faces.size());
    state.SetItemsProcessed(state.iterations() * static_cast<int64_t>(frame0.faces.size()));
}

}  // namespace

BENCHMARK(BuildFromFramesClosedMesh)->Arg(512)->Arg(2048)->Arg(4096);
