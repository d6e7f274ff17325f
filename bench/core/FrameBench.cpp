// Cost of the frame loop per behaviour callback: 10,000 behaviours with Update and LateUpdate.
#include <benchmark/benchmark.h>

#include "platform/core/Behaviour.h"
#include "platform/core/Engine.h"
#include "platform/core/SceneObject.h"
#include "platform/core/Time.h"

namespace fig {
namespace {

int64_t s_sink = 0;

class Ticker : public Behaviour {
    FIG_OBJECT(Ticker, Behaviour)
public:
    void Update() override { ++s_sink; }
    void LateUpdate() override { --s_sink; }
};
FIG_DEFINE_TYPE(Ticker, builder) {}

class EarlyTicker : public Ticker {
    FIG_OBJECT(EarlyTicker, Ticker)
};
FIG_DEFINE_TYPE(EarlyTicker, builder) { builder.Priority(-50); }

// Counter: time per Update or LateUpdate call.
void ReportPerCallback(benchmark::State& state, int64_t callbacksPerFrame) {
    state.counters["per_callback"] = benchmark::Counter(double(callbacksPerFrame),
                                                        benchmark::Counter::kIsIterationInvariantRate |
                                                            benchmark::Counter::kInvert);
}

void BM_FrameWithBehaviours(benchmark::State& state) {
    Engine::Reset();
    Time::SetFixedStep(1.0f / 60);
    const int count = int(state.range(0));
    for (int i = 0; i < count; ++i) {
        SceneObject* o = SceneObject::Create("T");
        // Mixed priorities so the update list is not in creation order.
        if (i % 3 == 0) o->AddComponent<EarlyTicker>();
        else o->AddComponent<Ticker>();
    }
    Engine::RunFrame(); // Start and join the update list
    for (auto _ : state) Engine::RunFrame();
    benchmark::DoNotOptimize(s_sink);
    ReportPerCallback(state, 2 * int64_t(count));
    Engine::Reset();
}
BENCHMARK(BM_FrameWithBehaviours)->Arg(10000)->Unit(benchmark::kMicrosecond);

// An empty frame: the fixed cost of the phases.
void BM_EmptyFrame(benchmark::State& state) {
    Engine::Reset();
    Time::SetFixedStep(1.0f / 60);
    for (auto _ : state) Engine::RunFrame();
    Engine::Reset();
}
BENCHMARK(BM_EmptyFrame);

// Enabling and disabling behaviours every frame (the update list is rebuilt each frame).
void BM_FrameWithChurn(benchmark::State& state) {
    Engine::Reset();
    Time::SetFixedStep(1.0f / 60);
    std::vector<Behaviour*> all;
    for (int i = 0; i < 10000; ++i) all.push_back(SceneObject::Create("T")->AddComponent<Ticker>());
    Engine::RunFrame();
    size_t next = 0;
    for (auto _ : state) {
        for (int i = 0; i < 10; ++i, next = (next + 1) % all.size()) {
            all[next]->SetEnabled(false);
            all[next]->SetEnabled(true);
        }
        Engine::RunFrame();
    }
    Engine::Reset();
}
BENCHMARK(BM_FrameWithChurn)->Unit(benchmark::kMicrosecond);

} // namespace
} // namespace fig
