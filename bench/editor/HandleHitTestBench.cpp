// Hit test of one position, rotation or scale handle: a 1080 x 1920 portrait view, a 60° camera at
// (0, 1.5, -5) looking at the handle on an object at the origin, yawed 30° then pitched 15°. The
// pointer starts on the X arrow 60% of the way out (on the X ring for rotation) and moves one pixel
// along it every iteration; the rays are formed before the timed loop. The hit rate counts the
// iterations that found the X part, so a change that misses cannot pass as a speed-up.
#include <benchmark/benchmark.h>

#include <array>
#include <cmath>

#include "editor/graphics/HandleHitTests.h"
#include "editor/graphics/ScreenScale.h"

namespace fig::editor {
namespace {

constexpr float kWidth = 1080, kHeight = 1920;
const Vector3 kEye(0, 1.5f, -5);
constexpr int kSteps = 16; // pointer positions: -8 .. +7 pixels round the start

Matrix4x4 Projection() { return Matrix4x4::Perspective(60, kWidth / kHeight, 0.1f, 1000); }

HandleHitInput Scene() {
    HandleHitInput in;
    in.view = HandleCameraView::LookAt(kEye, Vector3::Zero, Vector3::Up, Projection(), Rect(0, 0, kWidth, kHeight));
    in.rotation = Quaternion::AngleAxis(30, Vector3::Up) * Quaternion::AngleAxis(15, Vector3::Right);
    ScreenScale scale{kHeight, false, 0, 60, Vector3::Dot(-kEye, in.view.Forward())};
    scale.Run(in.screenScale);
    return in;
}

Ray RayThrough(const HandleHitInput& in, Vector2 screen) {
    const Matrix4x4 toWorld = (Projection() * in.view.WorldToCamera()).Inverse();
    const float x = screen.x / kWidth * 2 - 1, y = screen.y / kHeight * 2 - 1;
    const Vector3 nearPoint = toWorld.MultiplyPoint({x, y, -1}), farPoint = toWorld.MultiplyPoint({x, y, 1});
    return Ray(nearPoint, farPoint - nearPoint);
}

// Rays through pixels stepping along the screen image of the world segment from a to b.
std::array<Ray, kSteps> RaysAlong(const HandleHitInput& in, const Vector3& a, const Vector3& b) {
    const Vector2 start = in.view.WorldToScreen(a);
    const Vector2 along = (in.view.WorldToScreen(b) - start).Normalized();
    std::array<Ray, kSteps> rays;
    for (int i = 0; i < kSteps; ++i) rays[size_t(i)] = RayThrough(in, start + along * float(i - kSteps / 2));
    return rays;
}

template <typename Core>
void Measure(benchmark::State& state, Core& core, const std::array<Ray, kSteps>& rays) {
    int64_t hits = 0;
    size_t next = 0;
    HandleHit hit;
    for (auto _ : state) {
        core.ray = rays[next++ % kSteps];
        core.Run(hit);
        benchmark::DoNotOptimize(hit);
        hits += hit.axis == RuntimeHandleAxis::X;
    }
    state.counters["hit_rate"] = double(hits) / double(state.iterations());
}

// The pointer on the X arrow of a handle with arrows (position or scale).
template <typename Core>
void MeasureOnXArrow(benchmark::State& state) {
    Core core;
    static_cast<HandleHitInput&>(core) = Scene();
    const Vector3 x = core.rotation * Vector3::Right * core.screenScale;
    Measure(state, core, RaysAlong(core, x * 0.6f, x));
}

void BM_HitTestPositionHandle(benchmark::State& state) { MeasureOnXArrow<PositionHandleHitTest>(state); }
BENCHMARK(BM_HitTestPositionHandle)->Unit(benchmark::kNanosecond);

void BM_HitTestScaleHandle(benchmark::State& state) { MeasureOnXArrow<ScaleHandleHitTest>(state); }
BENCHMARK(BM_HitTestScaleHandle)->Unit(benchmark::kNanosecond);

void BM_HitTestRotationHandle(benchmark::State& state) {
    RotationHandleHitTest core;
    static_cast<HandleHitInput&>(core) = Scene();
    // The X ring's point nearest the viewer, and a point a little further round it.
    const Quaternion ring = core.rotation * Quaternion::AngleAxis(-90, Vector3::Up);
    const Vector3 u = ring * Vector3::Right * core.screenScale, v = ring * Vector3::Up * core.screenScale;
    const Vector3 toEye = (kEye - core.position).Normalized();
    const float front = std::atan2(Vector3::Dot(v, toEye), Vector3::Dot(u, toEye));
    const auto at = [&](float a) { return u * std::cos(a) + v * std::sin(a); };
    Measure(state, core, RaysAlong(core, at(front), at(front + 0.1f)));
}
BENCHMARK(BM_HitTestRotationHandle)->Unit(benchmark::kNanosecond);

} // namespace
} // namespace fig::editor
