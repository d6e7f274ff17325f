// One frame of a position (X arrow), rotation (X ring) and scale (X handle) drag: a 1080 x 1920
// portrait view, a 60° camera at (0, 1.5, -5) looking at the handle at the origin, yawed 30° then
// pitched 15°, local orientation. The pointer moves one pixel every iteration (across the X axis for
// the ring, along it otherwise); its rays are formed
// before the timed loop. The moved rate counts the iterations that changed the handle, so a change
// that stops moving cannot pass as a speed-up.
#include <benchmark/benchmark.h>

#include <array>

#include "editor/handles/PositionDrag.h"
#include "editor/handles/RotationDrag.h"
#include "editor/handles/ScaleDrag.h"

namespace fig::editor {
namespace {

constexpr float kWidth = 1080, kHeight = 1920;
const Vector3 kEye(0, 1.5f, -5);
constexpr int kSteps = 16;

Matrix4x4 Projection() { return Matrix4x4::Perspective(60, kWidth / kHeight, 0.1f, 1000); }
HandleCameraView View() { return HandleCameraView::LookAt(kEye, Vector3::Zero, Vector3::Up, Projection(), Rect(0, 0, kWidth, kHeight)); }
Quaternion HandleRotation() { return Quaternion::AngleAxis(30, Vector3::Up) * Quaternion::AngleAxis(15, Vector3::Right); }

Ray RayThrough(const HandleCameraView& view, Vector2 screen) {
    const Matrix4x4 toWorld = (Projection() * view.WorldToCamera()).Inverse();
    const float x = screen.x / kWidth * 2 - 1, y = screen.y / kHeight * 2 - 1;
    const Vector3 nearPoint = toWorld.MultiplyPoint({x, y, -1}), farPoint = toWorld.MultiplyPoint({x, y, 1});
    return Ray(nearPoint, farPoint - nearPoint);
}

// Pointer positions one pixel apart along (or across) the screen image of the handle's X axis.
std::array<Vector2, kSteps> PointerAlongX(const HandleCameraView& view, bool across = false) {
    const Vector2 start = view.WorldToScreen(Vector3::Zero);
    Vector2 along = (view.WorldToScreen(HandleRotation() * Vector3::Right) - start).Normalized();
    if (across) along = {-along.y, along.x};
    std::array<Vector2, kSteps> points;
    for (int i = 0; i < kSteps; ++i) points[size_t(i)] = start + along * float(i);
    return points;
}

std::array<Ray, kSteps> Rays(const HandleCameraView& view) {
    std::array<Ray, kSteps> rays;
    const auto points = PointerAlongX(view);
    for (int i = 0; i < kSteps; ++i) rays[size_t(i)] = RayThrough(view, points[size_t(i)]);
    return rays;
}

void BM_PositionDragAlongX(benchmark::State& state) {
    const HandleCameraView view = View();
    PositionDragStart start{view, RayThrough(view, view.WorldToScreen(Vector3::Zero)),
                            Matrix4x4::TRS(Vector3::Zero, HandleRotation(), Vector3::One), Vector3::Zero,
                            HandleRotation(), RuntimeHandleAxis::X};
    PositionDragStart::Result begun;
    if (!start.Run(begun)) return state.SkipWithError("no drag plane");
    PositionDrag drag;
    drag.plane = begun.plane;
    drag.matrix = start.matrix, drag.inverse = start.matrix.Inverse();
    drag.axis = RuntimeHandleAxis::X;
    drag.cameraPosition = kEye;
    const auto rays = Rays(view);
    drag.prevPoint = begun.point;
    int64_t moved = 0;
    size_t next = 1;
    PositionDrag::Result out;
    for (auto _ : state) {
        drag.ray = rays[next++ % kSteps];
        moved += drag.Run(out) && out.position != drag.position;
        benchmark::DoNotOptimize(out);
        drag.prevPoint = out.prevPoint; // the handle stays put, so each step is a fresh pixel's move
    }
    state.counters["moved_rate"] = double(moved) / double(state.iterations());
}
BENCHMARK(BM_PositionDragAlongX)->Unit(benchmark::kNanosecond);

void BM_RotationDragXRing(benchmark::State& state) {
    const HandleCameraView view = View();
    const auto points = PointerAlongX(view, true); // across the X axis turns the X ring
    RotationDragStart start{view, RuntimeHandleAxis::X, points[0], Vector3::Zero, HandleRotation(), Quaternion::Identity};
    RotationDragStart::Result begun;
    if (!start.Run(begun)) return state.SkipWithError("no drag");
    RotationDrag drag;
    drag.axis = RuntimeHandleAxis::X;
    drag.forceScreen = begun.forceScreen;
    drag.targetRotation = HandleRotation();
    drag.targetInverse = begun.targetInverse;
    drag.targetInverseMatrix = begun.targetInverseMatrix;
    drag.startingRotationAxis = begun.startingRotationAxis;
    drag.pointerToWorld = view.CameraToWorld();
    drag.cameraForward = view.Forward();
    int64_t moved = 0;
    size_t next = 0;
    RotationDrag::Result out;
    for (auto _ : state) {
        drag.prevPointer = points[next % kSteps];
        drag.pointer = points[++next % kSteps];
        moved += drag.Run(out) && out.step != Quaternion::Identity;
        benchmark::DoNotOptimize(out);
    }
    state.counters["moved_rate"] = double(moved) / double(state.iterations());
}
BENCHMARK(BM_RotationDragXRing)->Unit(benchmark::kNanosecond);

void BM_ScaleDragX(benchmark::State& state) {
    const HandleCameraView view = View();
    PositionDragStart start{view, RayThrough(view, view.WorldToScreen(Vector3::Zero)), Matrix4x4::Identity,
                            Vector3::Zero, HandleRotation(), RuntimeHandleAxis::X};
    PositionDragStart::Result begun;
    if (!start.Run(begun)) return state.SkipWithError("no drag plane");
    ScaleAxisDrag drag;
    drag.plane = begun.plane;
    drag.inverse = Matrix4x4::TRS(Vector3::Zero, HandleRotation(), Vector3::One).Inverse();
    drag.axis = RuntimeHandleAxis::X;
    drag.screenScale = 0.5f;
    drag.prevPoint = begun.point;
    const auto rays = Rays(view);
    int64_t moved = 0;
    size_t next = 1;
    ScaleAxisDrag::Result out;
    ScaleApply::Result applied;
    for (auto _ : state) {
        drag.ray = rays[next++ % kSteps];
        moved += drag.Run(out) && out.scale != drag.scale;
        ScaleApply{Vector3::One, out.scale, Quaternion::Identity, 0.1f, false}.Run(applied);
        benchmark::DoNotOptimize(applied);
        drag.prevPoint = out.prevPoint;
    }
    state.counters["moved_rate"] = double(moved) / double(state.iterations());
}
BENCHMARK(BM_ScaleDragX)->Unit(benchmark::kNanosecond);

} // namespace
} // namespace fig::editor
