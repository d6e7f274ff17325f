// Per-call cost of the IK solvers: one two-bone limb solve and one look-at solve. The target moves
// on every iteration so no result can be reused.
#include <benchmark/benchmark.h>

#include "platform/anim/LookAtIK.h"
#include "platform/anim/TwoBoneIK.h"

namespace fig {
namespace {

// Target offsets cycled through: in reach, out of reach, behind the root.
constexpr Vector3 kOffsets[] = {
    {0.2f, -0.2f, 0.3f}, {0.5f, 0.4f, 0.3f}, {-0.1f, -0.3f, -0.2f}, {0.0f, -0.5f, 0.1f}};
constexpr int kOffsetCount = sizeof kOffsets / sizeof kOffsets[0];

void BM_TwoBoneIK(benchmark::State& state) {
    TwoBoneIK ik;
    ik.root = {{0.2f, 1.4f, 0.0f}, Quaternion::Euler(10, 20, 30)};
    ik.mid = {{0.25f, 1.12f, -0.1f}, Quaternion::Euler(-15, 40, 5)};
    ik.end = {{0.22f, 0.9f, 0.05f}, Quaternion::Euler(30, -60, 80)};
    ik.targetRotation = Quaternion::Euler(5, 90, 0);
    ik.bendHint = Vector3(0.3f, 1.2f, -0.5f);
    ik.fallbackNormal = Vector3::Up;
    TwoBoneIK::Result result;
    int i = 0;
    for (auto _ : state) {
        ik.targetPosition = ik.root.position + kOffsets[i++ % kOffsetCount];
        benchmark::DoNotOptimize(ik.Run(result));
        benchmark::DoNotOptimize(result);
    }
}
BENCHMARK(BM_TwoBoneIK);

void BM_LookAtIK(benchmark::State& state) {
    LookAtIK ik;
    ik.headPosition = {0.0f, 1.6f, 0.1f};
    ik.headRotation = Quaternion::Euler(0, 30, 0);
    ik.weight = 0.8f;
    Quaternion result;
    int i = 0;
    for (auto _ : state) {
        ik.targetPosition = ik.headPosition + kOffsets[i++ % kOffsetCount];
        benchmark::DoNotOptimize(ik.Run(result));
        benchmark::DoNotOptimize(result);
    }
}
BENCHMARK(BM_LookAtIK);

} // namespace
} // namespace fig
