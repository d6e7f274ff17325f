// Tearing down large scenes: many root objects cleared at once, and one parent destroyed with many
// children. Both should grow linearly with the object count.
#include <benchmark/benchmark.h>

#include "platform/core/Destroy.h"
#include "platform/core/Log.h"
#include "platform/core/Scene.h"
#include "platform/core/Transform.h"

namespace fig {
namespace {

// Times removing a great many objects in one call, in two shapes: a flat scene of roots, and a
// single parent whose children go with it. The teardown uses up its objects, so every iteration
// makes new ones with the timer paused. Both benchmarks check the object count of the whole scene
// after the loop and report an error if anything is left.
void BM_ClearSceneOfRoots(benchmark::State& state) {
    Log::SetEnabled(false);
    const auto count = size_t(state.range(0));
    for (auto _ : state) {
        state.PauseTiming();
        for (size_t i = 0; i < count; ++i) SceneObject::Create("Root");
        state.ResumeTiming();
        Scene::Active().Clear();
    }
    if (Scene::Active().ObjectCount() != 0) state.SkipWithError("objects were left");
    state.counters["roots"] = double(count);
}
// Each size is twice the one before, so linear cost shows as a time that doubles from step to
// step.
BENCHMARK(BM_ClearSceneOfRoots)->Arg(100'000)->Arg(200'000)->Arg(400'000)->Unit(benchmark::kMillisecond);

void BM_DestroyParentOfChildren(benchmark::State& state) {
    Log::SetEnabled(false);
    const auto count = size_t(state.range(0));
    for (auto _ : state) {
        state.PauseTiming();
        SceneObject* parent = SceneObject::Create("Parent");
        for (size_t i = 0; i < count; ++i)
            SceneObject::Create("Child")->GetTransform()->SetParent(parent->GetTransform(), false);
        state.ResumeTiming();
        // Only the parent is named here; the count check after the loop fails if its children
        // outlive it.
        DestroyImmediate(parent);
    }
    if (Scene::Active().ObjectCount() != 0) state.SkipWithError("objects were left");
    state.counters["children"] = double(count);
}
BENCHMARK(BM_DestroyParentOfChildren)->Arg(100'000)->Arg(200'000)->Arg(400'000)->Unit(benchmark::kMillisecond);

} // namespace
} // namespace fig
