// One orbit step of the scene camera, as a pointer drag gives it each frame: the camera 10 units
// behind its pivot, pitched 20° down, turned by a delta that changes every iteration (the deltas
// are made before the timed loop) and fed back the state it steered to, as the scene component
// keeps it. The orbited rate counts the steps that ran, and the drift is how far the orbit distance
// strayed from 10 at the end, so a step that stops turning or loses the orbit cannot pass as a
// speed-up.
#include <benchmark/benchmark.h>

#include <array>
#include <cmath>

#include "editor/scene/OrbitStep.h"

namespace fig::editor {
namespace {

constexpr int kSteps = 64;

void BM_OrbitStep(benchmark::State& bench) {
    NavigationState state;
    state.cameraRotation = state.targetRotation = Quaternion::Euler(20, 0, 0);
    state.cameraPosition = state.targetPosition = state.pivot - state.Forward() * 10;
    state.orbitDistance = 10;
    std::array<Vector2, kSteps> deltas;
    for (int i = 0; i < kSteps; ++i)
        deltas[size_t(i)] = {std::sin(float(i)) * 3, std::cos(float(i) * 0.7f) * 2};
    const NavigationSettings settings;
    size_t i = 0;
    int64_t orbited = 0;
    for (auto _ : bench) {
        const Vector2 d = deltas[i++ % kSteps];
        NavigationState next;
        if (OrbitStep{state, settings, d.x, d.y, 0}.Run(next)) {
            state = next;
            ++orbited;
        }
        benchmark::DoNotOptimize(state);
    }
    bench.counters["orbited"] = benchmark::Counter(double(orbited) / double(bench.iterations()));
    bench.counters["drift"] = std::abs(Vector3::Distance(state.cameraPosition, state.pivot) - 10);
}
BENCHMARK(BM_OrbitStep);

} // namespace
} // namespace fig::editor
