// Transform reads and writes: cached world values ten levels deep.
#include <benchmark/benchmark.h>

#include "platform/core/Engine.h"
#include "platform/core/SceneObject.h"
#include "platform/core/Transform.h"

namespace fig {
namespace {

// A chain of `depth` transforms below a root, each offset, turned and scaled a little.
Transform* MakeChain(int depth, Transform** root) {
    Engine::Reset();
    Transform* node = SceneObject::Create("Root")->GetTransform();
    *root = node;
    for (int i = 0; i < depth; ++i) {
        Transform* child = SceneObject::Create("Node")->GetTransform();
        child->SetParent(node, false);
        child->SetLocalPosition({0.1f, 1, 0});
        child->SetLocalRotation(Quaternion::Euler(5, 10, 15));
        child->SetLocalScale({1.01f, 1, 0.99f});
        node = child;
    }
    return node;
}

void BM_WorldPositionUnchanged(benchmark::State& state) {
    Transform* root = nullptr;
    Transform* leaf = MakeChain(10, &root);
    benchmark::DoNotOptimize(leaf->Position()); // first read fills the cache
    for (auto _ : state) benchmark::DoNotOptimize(leaf->Position());
    Engine::Reset();
}
BENCHMARK(BM_WorldPositionUnchanged);

void BM_WorldRotationUnchanged(benchmark::State& state) {
    Transform* root = nullptr;
    Transform* leaf = MakeChain(10, &root);
    benchmark::DoNotOptimize(leaf->Rotation());
    for (auto _ : state) benchmark::DoNotOptimize(leaf->Rotation());
    Engine::Reset();
}
BENCHMARK(BM_WorldRotationUnchanged);

// The root moves every iteration: the whole path below it is recomputed on the read.
void BM_WorldPositionAfterRootMoved(benchmark::State& state) {
    Transform* root = nullptr;
    Transform* leaf = MakeChain(10, &root);
    float x = 0;
    for (auto _ : state) {
        root->SetLocalPosition({x += 0.001f, 0, 0});
        benchmark::DoNotOptimize(leaf->Position());
    }
    Engine::Reset();
}
BENCHMARK(BM_WorldPositionAfterRootMoved);

void BM_SetWorldPositionDeep(benchmark::State& state) {
    Transform* root = nullptr;
    Transform* leaf = MakeChain(10, &root);
    float x = 0;
    for (auto _ : state) leaf->SetPosition({x += 0.001f, 0, 0});
    benchmark::DoNotOptimize(leaf->LocalPosition());
    Engine::Reset();
}
BENCHMARK(BM_SetWorldPositionDeep);

} // namespace
} // namespace fig
