// The scene view's per-frame widgets in a 540 x 960 scene window, through their own Update:
//   - the scene gizmo with the pointer away from it and the camera still (the common frame). The
//     re-record rate counts its command-buffer recordings per frame, so a change that records
//     every frame cannot pass unnoticed (it should be 0);
//   - the scene grid, with the camera moving sideways every iteration: both grids' levels, material
//     values and matrices, recorded into the camera's command buffer.
#include <benchmark/benchmark.h>

#include "editor/core/IOC.h"
#include "editor/graphics/KuvCamera.h"
#include "editor/scene/SceneGizmo.h"
#include "editor/scene/SceneGrid.h"
#include "platform/core/Engine.h"
#include "platform/core/Log.h"
#include "platform/core/SceneObject.h"
#include "platform/core/Screen.h"
#include "platform/core/Transform.h"
#include "platform/render/Camera.h"
#include "tests/editor/model/FakeKuv.h"
#include "tests/support/editor/SceneCameraWindow.h"

namespace fig::editor {
namespace {

constexpr float kWidth = 540, kHeight = 960;

// An editor with a scene window whose camera sits at (0, 5, -10) looking at the origin.
struct SceneWindow {
    SceneWindow() {
        Engine::Reset();
        IOC::Clear();
        Log::SetEcho(false);
        Screen::SetSize(int(kWidth), int(kHeight));
        IOC::Register<IKuv>(&kuv);
        camera = SceneObject::Create("SceneCamera")->AddComponent<Camera>();
        camera->GetTransform()->SetPosition(Vector3(0, 5, -10));
        camera->GetTransform()->SetForward(-camera->GetTransform()->Position());
        window = test::MakeSceneCameraWindow(*camera, Vector2(kWidth, kHeight));
        kuv.SetActiveWindow(window);
        window->SetIsPointerOver(true);
        kuv.TheInput().pointer = Vector3(10, 10, 0);
    }
    ~SceneWindow() {
        Engine::Reset();
        IOC::Clear();
        Log::SetEcho(true);
    }

    test::FakeKuv kuv;
    Camera* camera = nullptr;
    RuntimeCameraWindow* window = nullptr;
};

void BM_SceneGizmoIdleFrame(benchmark::State& state) {
    SceneWindow scene;
    SceneObject* object = SceneObject::Create("SceneGizmo", false);
    object->AddComponent<Camera>();
    auto* gizmo = object->AddComponent<SceneGizmo>();
    gizmo->SetWindow(scene.window);
    object->SetActive(true);
    for (int i = 0; i < 4; ++i) Engine::RunFrame();
    auto* owner = object->GetComponent<KuvCamera>();
    if (!owner) {
        state.SkipWithError("the gizmo has no command-buffer camera");
        return;
    }
    int64_t records = 0;
    owner->CommandBufferRefresh().Add([&records](IKuvCamera*) { ++records; });
    for (auto _ : state) gizmo->Update();
    state.counters["rerecord_rate"] = double(records) / double(state.iterations());
}
BENCHMARK(BM_SceneGizmoIdleFrame)->Unit(benchmark::kMicrosecond);

void BM_SceneGridFrame(benchmark::State& state) {
    SceneWindow scene;
    SceneObject* object = SceneObject::Create("Grid", false);
    auto* grid = object->AddComponent<SceneGrid>();
    grid->SetWindow(scene.window);
    object->SetActive(true);
    Engine::RunFrame();
    if (!grid->GridMesh(0) || !grid->GridMesh(1)) {
        state.SkipWithError("the grid has no meshes");
        return;
    }
    Transform* camera = scene.camera->GetTransform();
    float x = 0;
    for (auto _ : state) {
        x += 0.37f;
        if (x > 100) x = -100;
        camera->SetPosition(Vector3(x, 5, -10));
        grid->Update();
    }
    benchmark::DoNotOptimize(grid->GridMaterial(0)->GetColor("_GridColor"));
}
BENCHMARK(BM_SceneGridFrame)->Unit(benchmark::kMicrosecond);

} // namespace
} // namespace fig::editor
