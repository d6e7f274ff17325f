/*
 * Builds a small editor scene in the global engine state, feeds it synthetic pointer input and
 * turns the outcome of a handle benchmark into counters. A run starts with Make, which resets the
 * engine before creating anything; a handle is then added and checked with Ready before any frame
 * is timed. RunHovered drives Frame once per iteration and ends in Finish, which also tears the
 * scene down, so the scene's pointers must not be used after it.
 */
#include "bench/editor/HandleBenchScene.h"

#include "editor/core/IKuvCamera.h"
#include "editor/core/KuvBase.h"
#include "editor/handles/BaseHandle.h"
#include "editor/handles/RuntimeHandlesHitTester.h"
#include "platform/core/Engine.h"
#include "platform/core/Log.h"
#include "platform/core/Screen.h"
#include "platform/input/Input.h"
#include "platform/input/InputEvent.h"
#include "platform/render/CommandBuffer.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/RectTransform.h"

namespace fig::editor::bench {
namespace {

RuntimeCameraWindow* MakeWindow(Camera* camera) {
    auto* canvas = SceneObject::Create("Canvas")->AddComponent<Canvas>();
    // Created inactive, so the rect, window type and camera are all set before the object is
    // activated.
    SceneObject* object = SceneObject::Create("Scene", false);
    auto* rect = object->AddComponent<RectTransform>();
    rect->SetParent(canvas->GetTransform(), false);
    rect->SetAnchorMin(Vector2::Zero);
    rect->SetAnchorMax(Vector2::Zero);
    rect->SetPivot(Vector2::Zero);
    rect->SetSizeDelta(Vector2(kWidth, kHeight));
    auto* window = object->AddComponent<RuntimeCameraWindow>();
    window->SetWindowType(RuntimeWindowType::Scene);
    window->SetCamera(camera);
    object->SetActive(true);
    return window;
}

void Queue(InputEventKind kind, Vector2 position) {
    InputEvent event;
    event.kind = kind;
    event.position = position;
    Input::QueueEvent(event);
}

} // namespace

HandleBenchScene HandleBenchScene::Make() {
    Engine::Reset();
    Log::SetEcho(false);
    Screen::SetSize(kWidth, kHeight);
    Input::Install();
    auto* kuv = SceneObject::Create("Editor")->AddComponent<KuvBase>();
    HandleBenchScene scene;
    scene.camera = SceneObject::Create("Camera")->AddComponent<Camera>();
    scene.camera->SetFieldOfView(60);
    scene.camera->SetNearClipPlane(0.1f);
    scene.camera->SetFarClipPlane(1000);
    scene.camera->GetTransform()->SetPosition(kEye);
    scene.camera->GetTransform()->LookAt(Vector3::Zero);
    // The same pixel size as the window and the screen, so points projected by this camera can be
    // used directly as pointer positions.
    scene.camera->SetPixelRect(Rect(0, 0, kWidth, kHeight));
    scene.window = MakeWindow(scene.camera);
    RunFrame();
    kuv->SetIsOpened(true); // the editor reads the engine's input only while it is open
    kuv->ActivateWindow(scene.window);
    scene.window->SetIsPointerOver(true);
    scene.target = SceneObject::Create("Target")->GetTransform();
    scene.target->SetRotation(Quaternion::AngleAxis(30, Vector3::Up) * Quaternion::AngleAxis(15, Vector3::Right));
    return scene;
}

void HandleBenchScene::TearDown() {
    Engine::Reset();
    Input::Reset(); // a button held by a drag would make the next run's press no press
    Screen::Reset();
    Log::SetEcho(true);
}

std::array<Vector2, kSteps> HandleBenchScene::PointsAlong(const Vector3& axis) const {
    const Vector3 a = camera->WorldToScreenPoint(axis * 0.6f), b = camera->WorldToScreenPoint(axis);
    // Normalizing makes each step one pixel however long the axis appears on screen; the projected
    // depth is dropped.
    const Vector2 start(a.x, a.y), along = (Vector2(b.x, b.y) - start).Normalized();
    std::array<Vector2, kSteps> points;
    // With 16 steps the offsets run from 0 - 8 = -8 to 15 - 8 = +7 pixels.
    for (int i = 0; i < kSteps; ++i) points[size_t(i)] = start + along * float(i - kSteps / 2);
    return points;
}

bool HandleBenchScene::Ready(benchmark::State& state, const BaseHandle& handle) {
    // Make turns the target, so an identity rotation means the handle has not picked it up. On
    // failure the scene is already torn down and the caller should simply return.
    if (handle.HitTester && handle.KuvCamera() && handle.Rotation() != Quaternion::Identity) return true;
    state.SkipWithError("the handle is not set up on its window");
    TearDown();
    return false;
}

// The pointer moves first, so the hit test and then the handle's two updates see this frame's
// position. The hit tester is used unchecked, which is why Ready must have passed.
void HandleBenchScene::Frame(BaseHandle& handle, Vector2 pointer) {
    MovePointer(pointer);
    handle.HitTester->Update();
    handle.Update();
    handle.LateUpdate();
}

void HandleBenchScene::RunHovered(benchmark::State& state, BaseHandle& handle,
                                  const std::array<Vector2, kSteps>& points) {
    int64_t hits = 0;
    size_t next = 0;
    for (auto _ : state) {
        // After the 16th point the index wraps, so the pointer jumps back 15 pixels to the first.
        Frame(handle, points[next++ % kSteps]);
        hits += handle.SelectedAxis() == RuntimeHandleAxis::X;
    }
    Finish(state, handle, "hit_rate", hits);
}

void HandleBenchScene::Finish(benchmark::State& state, const BaseHandle& handle, const char* rate, int64_t count) {
    // Needs the finished timing loop's iteration count: 12 hits in 16 iterations give 0.75.
    state.counters[rate] = double(count) / double(state.iterations());
    // The command count is read before TearDown resets the engine that holds the handle.
    const CommandBuffer* buffer = handle.KuvCamera() ? handle.KuvCamera()->CommandBuffer() : nullptr;
    state.counters["draws"] = buffer ? double(buffer->CommandCount()) : 0;
    TearDown();
}

void HandleBenchScene::RunFrame() {
    Engine::RunFrame();
}

void HandleBenchScene::MovePointer(Vector2 position) {
    Queue(InputEventKind::MouseMove, position);
    Input::Update();
}

void HandleBenchScene::PressPointer(Vector2 position) {
    // The press event is given no position, so the move queued ahead of it puts the pointer in
    // place.
    Queue(InputEventKind::MouseMove, position);
    InputEvent down;
    down.kind = InputEventKind::MouseDown;
    Input::QueueEvent(down);
    RunFrame();
}

} // namespace fig::editor::bench
