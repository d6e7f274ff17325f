// One hovered frame of a scale handle (HandleBenchScene): each iteration moves the pointer one
// pixel along the screen image of the X axis (from 60 % of the way out), runs the window's hit
// tester and the handle's per-frame and after-all-updates steps, which follow its target and record
// the window camera's command buffer when something changed. The hit rate counts the frames with X
// selected and the draws count the last recording, so a change that loses the hover or stops
// drawing cannot pass as a speed-up.
#include "bench/editor/HandleBenchScene.h"
#include "editor/graphics/RuntimeHandlesComponent.h"
#include "editor/handles/ScaleHandle.h"

namespace fig::editor::bench {
namespace {

void BM_ScaleHandleHoveredFrame(benchmark::State& state) {
    const HandleBenchScene scene = HandleBenchScene::Make();
    auto* handle = scene.AddHandle<ScaleHandle>("ScaleHandle");
    if (!HandleBenchScene::Ready(state, *handle)) return;
    HandleBenchScene::RunHovered(state, *handle,
                                 scene.PointsAlong(handle->Rotation() * Vector3::Right *
                                                   RuntimeHandlesComponent::GetScreenScale(Vector3::Zero, *scene.camera)));
}
BENCHMARK(BM_ScaleHandleHoveredFrame)->Unit(benchmark::kNanosecond);

} // namespace
} // namespace fig::editor::bench
