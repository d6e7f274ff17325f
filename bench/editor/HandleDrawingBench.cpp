// Recording one position, rotation or scale handle into a command buffer, as a handle does on every
// refresh of its camera: the buffer is cleared and the handle recorded again, the selected part and
// the handle's position changing every iteration. Reports the heap allocations per recording after
// the first (expected 0) and the draws recorded, so a recording that draws nothing cannot pass as fast.
#include <benchmark/benchmark.h>

#include "bench/editor/AllocationCounter.h"
#include "editor/graphics/RuntimeHandlesComponent.h"
#include "platform/core/Engine.h"
#include "platform/core/Log.h"
#include "platform/core/SceneObject.h"
#include "platform/core/Screen.h"
#include "platform/core/Transform.h"
#include "platform/render/Camera.h"
#include "platform/render/CommandBuffer.h"

namespace fig::editor {
namespace {

enum class Kind { Position, Rotation, Scale };

void Record(Kind kind, RuntimeHandlesComponent& handles, CommandBuffer& buffer, const Camera& camera,
            UlmDrawingSettings& settings) {
    buffer.Clear();
    switch (kind) {
    case Kind::Position: handles.DoPositionHandle(buffer, camera, settings); break;
    case Kind::Rotation: handles.DoRotationHandle(buffer, camera, settings, false); break;
    case Kind::Scale: handles.DoScaleHandle(buffer, camera, settings, false); break;
    }
}

void BM_RecordHandle(benchmark::State& state) {
    const Kind kind = Kind(state.range(0));
    Engine::Reset();
    Log::SetEcho(false);
    Screen::SetSize(1080, 1920);
    SceneObject* eye = SceneObject::Create("Camera");
    eye->GetTransform()->SetPosition({3, 4, -10});
    eye->GetTransform()->LookAt(Vector3::Zero);
    const Camera& camera = *eye->AddComponent<Camera>();
    auto* handles = SceneObject::Create("Handles")->AddComponent<RuntimeHandlesComponent>();
    CommandBuffer buffer("Handle");
    UlmDrawingSettings settings;
    settings.LockObject.emplace();
    const RuntimeHandleAxis parts[] = {RuntimeHandleAxis::None, RuntimeHandleAxis::X, RuntimeHandleAxis::XY,
                                       RuntimeHandleAxis::Free};
    // The first recordings make the settings' blocks and the buffer's storage.
    for (const RuntimeHandleAxis part : parts) {
        settings.SelectedAxis = part;
        Record(kind, *handles, buffer, camera, settings);
    }
    if (buffer.CommandCount() == 0) state.SkipWithError("nothing was recorded");

    size_t i = 0;
    const uint64_t before = bench::AllocationCount();
    for (auto _ : state) {
        settings.SelectedAxis = parts[i % 4];
        settings.Position = Vector3(float(i % 7) * 0.1f, 0, 0);
        Record(kind, *handles, buffer, camera, settings);
        benchmark::DoNotOptimize(buffer.CommandCount());
        ++i;
    }
    state.counters["allocations"] =
        benchmark::Counter(double(bench::AllocationCount() - before), benchmark::Counter::kAvgIterations);
    state.counters["draws"] = double(buffer.CommandCount());

    Engine::Reset();
    Screen::Reset();
    Log::SetEcho(true);
}
BENCHMARK(BM_RecordHandle)->ArgName("position0_rotation1_scale2")->Arg(0)->Arg(1)->Arg(2);

} // namespace
} // namespace fig::editor
