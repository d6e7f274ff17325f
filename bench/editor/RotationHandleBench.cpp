// One hovered frame of a rotation handle: the pointer lies on the X ring and moves one pixel along
// it every iteration; the frame runs the editor's input, the window's hit test, the handle's
// following of its target and the re-recording of its camera's command buffer. A 1080 x 1920
// portrait view, a 60° camera (near 0.1, far 1000) at (0, 1.5, -5) looking at the handle on an
// object at the origin, yawed 30° then pitched 15°, local orientation. The hit rate counts the
// frames that selected the X ring and the draws count the last recording, so a change that misses
// or stops drawing cannot pass as a speed-up.
#include <benchmark/benchmark.h>

#include <array>
#include <cmath>

#include "editor/core/IKuvCamera.h"
#include "editor/core/KuvBase.h"
#include "editor/core/RuntimeCameraWindow.h"
#include "editor/graphics/RuntimeHandlesComponent.h"
#include "editor/handles/RotationHandle.h"
#include "editor/handles/RuntimeHandlesHitTester.h"
#include "platform/core/Engine.h"
#include "platform/core/Log.h"
#include "platform/core/SceneObject.h"
#include "platform/core/Screen.h"
#include "platform/core/Transform.h"
#include "platform/input/Input.h"
#include "platform/input/InputEvent.h"
#include "platform/render/Camera.h"
#include "platform/render/CommandBuffer.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/RectTransform.h"

namespace fig::editor {
namespace {

constexpr int kWidth = 1080, kHeight = 1920;
constexpr int kSteps = 16; // pointer positions one pixel apart
const Vector3 kEye(0, 1.5f, -5);

struct Scene {
    Camera* camera = nullptr;
    RotationHandle* handle = nullptr;
};

RuntimeCameraWindow* MakeWindow(Camera* camera) {
    auto* canvas = SceneObject::Create("Canvas")->AddComponent<Canvas>();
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

Scene MakeScene() {
    Engine::Reset();
    Log::SetEcho(false);
    Screen::SetSize(kWidth, kHeight);
    Input::Install();
    SceneObject::Create("Editor")->AddComponent<KuvBase>();
    Scene scene;
    scene.camera = SceneObject::Create("Camera")->AddComponent<Camera>();
    scene.camera->SetFieldOfView(60);
    scene.camera->SetNearClipPlane(0.1f);
    scene.camera->SetFarClipPlane(1000);
    scene.camera->GetTransform()->SetPosition(kEye);
    scene.camera->GetTransform()->LookAt(Vector3::Zero);
    scene.camera->SetPixelRect(Rect(0, 0, kWidth, kHeight));
    RuntimeCameraWindow* window = MakeWindow(scene.camera);
    Engine::RunFrame();
    window->SetIsPointerOver(true);

    Transform* target = SceneObject::Create("Target")->GetTransform();
    target->SetRotation(Quaternion::AngleAxis(30, Vector3::Up) * Quaternion::AngleAxis(15, Vector3::Right));
    SceneObject* object = SceneObject::Create("RotationHandle", false);
    scene.handle = object->AddComponent<RotationHandle>();
    scene.handle->SetWindow(window);
    object->SetActive(true);
    scene.handle->SetTargets({target});
    Engine::RunFrame();
    return scene;
}

// Screen points one pixel apart along the X ring, from its point nearest the viewer.
std::array<Vector2, kSteps> PointsOnXRing(const Scene& scene) {
    const float k = RuntimeHandlesComponent::GetScreenScale(Vector3::Zero, *scene.camera) *
                    scene.handle->Appearance->HandleScale();
    const Quaternion ring = scene.handle->TargetRotation() * Quaternion::AngleAxis(-90, Vector3::Up);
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

void MovePointer(Vector2 position) {
    InputEvent move;
    move.kind = InputEventKind::MouseMove;
    move.position = position;
    Input::QueueEvent(move);
    Input::Update();
}

void BM_RotationHandleHoveredFrame(benchmark::State& state) {
    Scene scene = MakeScene();
    RuntimeHandlesHitTester* hitTester = scene.handle->HitTester.Get();
    if (!hitTester || !scene.handle->KuvCamera()) {
        state.SkipWithError("the handle has no hit tester or no camera to draw into");
        Engine::Reset();
        return;
    }
    const auto points = PointsOnXRing(scene);
    int64_t hits = 0;
    size_t next = 0;
    for (auto _ : state) {
        MovePointer(points[next++ % kSteps]);
        hitTester->Update();
        scene.handle->Update();
        scene.handle->LateUpdate();
        hits += scene.handle->SelectedAxis() == RuntimeHandleAxis::X;
    }
    state.counters["hit_rate"] = double(hits) / double(state.iterations());
    const CommandBuffer* buffer = scene.handle->KuvCamera()->CommandBuffer();
    state.counters["draws"] = buffer ? double(buffer->CommandCount()) : 0;
    Engine::Reset();
    Screen::Reset();
    Log::SetEcho(true);
}
BENCHMARK(BM_RotationHandleHoveredFrame)->Unit(benchmark::kNanosecond);

} // namespace
} // namespace fig::editor
