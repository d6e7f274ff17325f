// One hovered frame of a rotation handle (HandleBenchScene): the pointer lies on the X ring and
// moves one pixel along it every iteration; the frame runs the editor's input, the window's hit
// test, the handle's following of its target and the re-recording of its camera's command buffer
// when something changed. The hit rate counts the frames that selected the X ring and the draws
// count the last recording, so a change that misses or stops drawing cannot pass as a speed-up.
#include <cmath>

#include "bench/editor/HandleBenchScene.h"
#include "editor/graphics/RuntimeHandlesComponent.h"
#include "editor/handles/RotationHandle.h"

namespace fig::editor::bench {
namespace {

// Screen points one pixel apart along the X ring, from its point nearest the viewer.
std::array<Vector2, kSteps> PointsOnXRing(const HandleBenchScene& scene, const RotationHandle& handle) {
    const float k = RuntimeHandlesComponent::GetScreenScale(Vector3::Zero, *scene.camera) *
                    handle.Appearance->HandleScale();
    const Quaternion ring = handle.TargetRotation() * Quaternion::AngleAxis(-90, Vector3::Up);
    const Vector3 u = ring * Vector3::Right * k, v = ring * Vector3::Up * k;
    const Vector3 toEye = kEye.Normalized();
    const float front = std::atan2(Vector3::Dot(v, toEye), Vector3::Dot(u, toEye));
    const auto screen = [&](float a) {
        const Vector3 p = scene.camera->WorldToScreenPoint(u * std::cos(a) + v * std::sin(a));
        return Vector2(p.x, p.y);
    };
    const Vector2 start = screen(front), along = (screen(front + 0.1f) - start).Normalized();
    std::array<Vector2, kSteps> points;
    for (int i = 0; i < kSteps; ++i) points[size_t(i)] = start + along * float(i - kSteps / 2);
    return points;
}

void BM_RotationHandleHoveredFrame(benchmark::State& state) {
    const HandleBenchScene scene = HandleBenchScene::Make();
    auto* handle = scene.AddHandle<RotationHandle>("RotationHandle");
    if (!HandleBenchScene::Ready(state, *handle)) return;
    HandleBenchScene::RunHovered(state, *handle, PointsOnXRing(scene, *handle));
}
BENCHMARK(BM_RotationHandleHoveredFrame)->Unit(benchmark::kNanosecond);

} // namespace
} // namespace fig::editor::bench
