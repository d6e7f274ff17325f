// The meshes cache: a refresh that rebuilds the batches from N transforms and recomputes every
// matrix (what a cache does when its content changed), a refresh of the matrices only (what the
// automatic modes do each frame they refresh), and the OnTransformChange check of a frame where
// nothing moved. The transforms move between iterations, so matrices are really recomputed.
#include <benchmark/benchmark.h>

#include <memory>

#include "editor/graphics/MeshesCache.h"
#include "platform/core/Engine.h"
#include "platform/core/Log.h"
#include "platform/core/SceneObject.h"
#include "platform/render/Mesh.h"

namespace fig::editor {
namespace {

struct Fixture {
    explicit Fixture(int count) {
        Engine::Reset();
        Log::SetEcho(false);
        cache = SceneObject::Create("Cache")->AddComponent<MeshesCache>();
        for (int i = 0; i < count; ++i) {
            Transform* transform = SceneObject::Create("Target")->GetTransform();
            transform->SetPosition({float(i), 0, 0});
            transforms.push_back(transform);
            cache->Add(&mesh, transform);
        }
    }
    ~Fixture() {
        Engine::Reset();
        Log::SetEcho(true);
    }
    // Moves one transform, so that the next refresh computes a new matrix.
    void Move(int iteration) {
        transforms[size_t(iteration) % transforms.size()]->SetPosition({float(iteration), 1, 0});
    }
    size_t Matrices() const {
        size_t total = 0;
        for (const auto& batch : cache->Batches()) total += batch->Matrices().size();
        return total;
    }

    Mesh mesh{"Quad"};
    MeshesCache* cache = nullptr;
    std::vector<Transform*> transforms;
};

void BM_MeshesCacheRefresh(benchmark::State& state) {
    Fixture fixture(int(state.range(0)));
    int iteration = 0;
    for (auto _ : state) {
        fixture.Move(iteration++);
        fixture.cache->Refresh(false, 128);
    }
    if (fixture.Matrices() != size_t(state.range(0))) state.SkipWithError("not every transform was batched");
}
BENCHMARK(BM_MeshesCacheRefresh)->Arg(1000)->Arg(10000)->Unit(benchmark::kMicrosecond);

void BM_MeshesCacheRefreshMatricesOnly(benchmark::State& state) {
    Fixture fixture(int(state.range(0)));
    fixture.cache->Refresh(false, 128);
    int iteration = 0;
    for (auto _ : state) {
        fixture.Move(iteration++);
        fixture.cache->Refresh(true, 128);
    }
    if (fixture.Matrices() != size_t(state.range(0))) state.SkipWithError("not every transform was batched");
}
BENCHMARK(BM_MeshesCacheRefreshMatricesOnly)->Arg(1000)->Arg(10000)->Unit(benchmark::kMicrosecond);

void BM_MeshesCacheStillFrameCheck(benchmark::State& state) {
    Fixture fixture(int(state.range(0)));
    fixture.cache->SetRefreshMode(CacheRefreshMode::OnTransformChange);
    fixture.cache->Refresh(false, 128);
    int refreshes = 0;
    fixture.cache->Refreshing().Add([&refreshes] { ++refreshes; });
    for (size_t i = 0; i < fixture.transforms.size(); ++i) fixture.cache->Update(); // every new pose seen
    refreshes = 0;
    for (auto _ : state) fixture.cache->Update();
    if (refreshes != 0) state.SkipWithError("a still frame refreshed");
}
BENCHMARK(BM_MeshesCacheStillFrameCheck)->Arg(1000)->Arg(10000)->Unit(benchmark::kMicrosecond);

} // namespace
} // namespace fig::editor
