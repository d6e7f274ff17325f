// One hovered frame of a scale handle: a 1080 x 1920 portrait view, a 60° camera (near 0.1, far
// 1000) at (0, 1.5, -5) looking at the handle on an object at the origin, yawed 30° then pitched 15°,
// local orientation. Each iteration moves the pointer one pixel along the screen image of the X axis
// (from 60 % of the way out), runs the window's hit tester and the handle's per-frame step, which
// follows its target and records the window camera's command buffer again. The hit rate counts the
// frames with X selected, so a change that loses the hover cannot pass as a speed-up.
#include <benchmark/benchmark.h>

#include <array>

#include "editor/core/DisabledInput.h"
#include "editor/core/IOC.h"
#include "editor/core/KuvBase.h"
#include "editor/core/RuntimeCameraWindow.h"
#include "editor/graphics/RuntimeHandlesComponent.h"
#include "editor/handles/RuntimeHandlesHitTester.h"
#include "editor/handles/ScaleHandle.h"
#include "editor/model/RuntimeTools.h"
#include "platform/core/Engine.h"
#include "platform/core/Log.h"
#include "platform/core/SceneObject.h"
#include "platform/core/Screen.h"
#include "platform/core/Transform.h"
#include "platform/render/Camera.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/RectTransform.h"

namespace fig::editor {
namespace {

constexpr float kWidth = 1080, kHeight = 1920;
constexpr int kSteps = 16; // pointer positions: -8 .. +7 pixels round the start

// The editor's input with only pointer 0's position, which the benchmark moves.
class BenchInput : public DisabledInput {
public:
    Vector3 pointer;
    Vector3 GetPointerXY(int index) const override { return index == 0 ? pointer : Vector3(); }
};

struct Scene {
    Camera* camera = nullptr;
    ScaleHandle* handle = nullptr;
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

Scene MakeScene(BenchInput& input) {
    Engine::Reset();
    IOC::Clear();
    Log::SetEcho(false);
    Screen::SetSize(int(kWidth), int(kHeight));
    IOC::Register<IInput>(&input);
    KuvBase::InitializeOnLoad();
    auto* kuv = SceneObject::Create("Editor")->AddComponent<KuvBase>();
    Scene scene;
    scene.camera = SceneObject::Create("SceneCamera")->AddComponent<Camera>();
    scene.camera->SetFieldOfView(60);
    scene.camera->SetNearClipPlane(0.1f);
    scene.camera->SetFarClipPlane(1000);
    scene.camera->GetTransform()->SetPosition(Vector3(0, 1.5f, -5));
    scene.camera->GetTransform()->LookAt(Vector3::Zero);
    RuntimeCameraWindow* window = MakeWindow(scene.camera);
    Engine::RunFrame();
    kuv->SetIsOpened(true); // the input in force is the benchmark's only while the editor is open
    kuv->ActivateWindow(window);
    window->SetIsPointerOver(true);
    scene.camera->SetPixelRect(Rect(0, 0, kWidth, kHeight));

    Transform* target = SceneObject::Create("Target")->GetTransform();
    target->SetRotation(Quaternion::AngleAxis(30, Vector3::Up) * Quaternion::AngleAxis(15, Vector3::Right));
    SceneObject* object = SceneObject::Create("Handle", false);
    scene.handle = object->AddComponent<ScaleHandle>();
    scene.handle->SetWindow(window);
    object->SetActive(true);
    scene.handle->SetTargets({target});
    Engine::RunFrame();
    return scene;
}

// Pointer positions one pixel apart along the screen image of the handle's X axis.
std::array<Vector3, kSteps> PointerSteps(const Scene& scene) {
    const Vector3 axis = scene.handle->Rotation() * Vector3::Right *
                         RuntimeHandlesComponent::GetScreenScale(Vector3::Zero, *scene.camera);
    const Vector3 a = scene.camera->WorldToScreenPoint(axis * 0.6f), b = scene.camera->WorldToScreenPoint(axis);
    const Vector3 along = Vector3(b.x - a.x, b.y - a.y, 0).Normalized();
    std::array<Vector3, kSteps> steps;
    for (int i = 0; i < kSteps; ++i) steps[size_t(i)] = Vector3(a.x, a.y, 0) + along * float(i - kSteps / 2);
    return steps;
}

void BM_ScaleHandleHoveredFrame(benchmark::State& state) {
    BenchInput input;
    const Scene scene = MakeScene(input);
    RuntimeHandlesHitTester* hitTester = scene.handle->HitTester.Get();
    if (!hitTester || scene.handle->Rotation() == Quaternion::Identity || !scene.handle->KuvCamera()) {
        state.SkipWithError("the handle is not set up on its window");
        Engine::Reset();
        return;
    }
    const std::array<Vector3, kSteps> steps = PointerSteps(scene);
    int64_t hits = 0;
    size_t next = 0;
    for (auto _ : state) {
        input.pointer = steps[next++ % kSteps];
        hitTester->Update();
        scene.handle->Update();
        hits += scene.handle->SelectedAxis() == RuntimeHandleAxis::X;
    }
    state.counters["hit_rate"] = double(hits) / double(state.iterations());
    Engine::Reset();
    IOC::Clear();
    Log::SetEcho(true);
}
BENCHMARK(BM_ScaleHandleHoveredFrame)->Unit(benchmark::kNanosecond);

} // namespace
} // namespace fig::editor
