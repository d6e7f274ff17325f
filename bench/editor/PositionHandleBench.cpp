// One frame of a position handle (HandleBenchScene): the pointer lies on the X arrow 60 % out and
// moves one pixel along it every iteration; the frame runs the window's hit test, the handle's
// following of its target (or its drag along X) and the re-recording of its camera's command
// buffer when something changed. The hit rate counts the hovered frames that selected X, the move
// rate the dragged frames that moved the target, and the draws count the last recording, so a
// change that misses, stops moving or stops drawing cannot pass as a speed-up.
#include "bench/editor/HandleBenchScene.h"
#include "editor/graphics/RuntimeHandlesComponent.h"
#include "editor/handles/PositionHandle.h"

namespace fig::editor::bench {
namespace {

std::array<Vector2, kSteps> PointsOnXArrow(const HandleBenchScene& scene, const PositionHandle& handle) {
    return scene.PointsAlong(handle.Rotation() * Vector3::Right *
                             RuntimeHandlesComponent::GetScreenScale(Vector3::Zero, *scene.camera));
}

void BM_PositionHandleHoveredFrame(benchmark::State& state) {
    const HandleBenchScene scene = HandleBenchScene::Make();
    auto* handle = scene.AddHandle<PositionHandle>("PositionHandle");
    if (!HandleBenchScene::Ready(state, *handle)) return;
    HandleBenchScene::RunHovered(state, *handle, PointsOnXArrow(scene, *handle));
}
BENCHMARK(BM_PositionHandleHoveredFrame)->Unit(benchmark::kNanosecond);

void BM_PositionHandleDraggedFrame(benchmark::State& state) {
    const HandleBenchScene scene = HandleBenchScene::Make();
    auto* handle = scene.AddHandle<PositionHandle>("PositionHandle");
    if (!HandleBenchScene::Ready(state, *handle)) return;
    const auto points = PointsOnXArrow(scene, *handle);
    HandleBenchScene::PressPointer(points[kSteps / 2]);

    if (!handle->IsDragging() || handle->SelectedAxis() != RuntimeHandleAxis::X) {
        state.SkipWithError("the press did not grab the X arrow");
        HandleBenchScene::TearDown();
        return;
    }
    int64_t moves = 0;
    size_t next = 0;
    for (auto _ : state) {
        const Vector3 before = scene.target->Position();
        HandleBenchScene::Frame(*handle, points[next++ % kSteps]);
        moves += scene.target->Position() != before;
    }
    HandleBenchScene::Finish(state, *handle, "move_rate", moves);
}
BENCHMARK(BM_PositionHandleDraggedFrame)->Unit(benchmark::kNanosecond);

} // namespace
} // namespace fig::editor::bench
