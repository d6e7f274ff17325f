// Per-frame cost of the scene view: the desktop scene input's after-update step and the scene
// component's per-frame step, on a 540 x 960 window whose camera orbits a pivot 10 units away.
// Idle: nothing pressed, the pointer over the window (free-flight smoothing, the wheel dolly and the
// click check still run). Orbit: Alt and the primary button held with the pointer moving every
// iteration; the benchmark reports the mean orbit distance so that a change that stops the camera
// from orbiting at the right distance cannot pass as a speed-up.
#include <benchmark/benchmark.h>

#include "editor/core/IOC.h"
#include "editor/scene/RuntimeSceneComponent.h"
#include "editor/scene/RuntimeSceneInput.h"
#include "platform/core/Engine.h"
#include "platform/core/Log.h"
#include "platform/core/SceneObject.h"
#include "platform/core/Screen.h"
#include "platform/core/Time.h"
#include "platform/core/Transform.h"
#include "platform/render/Camera.h"
#include "tests/editor/model/FakeKuv.h"
#include "tests/support/editor/SceneCameraWindow.h"

namespace fig::editor {
namespace {

struct SceneView {
    test::FakeKuv kuv;
    Camera* camera = nullptr;
    RuntimeSceneComponent* scene = nullptr;
    RuntimeSceneInput* input = nullptr;

    SceneView() {
        Engine::Reset();
        IOC::Clear();
        Log::SetEcho(false);
        Time::SetFixedStep(0.02f);
        Screen::SetSize(540, 960);
        IOC::Register<IKuv>(&kuv);
        camera = SceneObject::Create("SceneCamera")->AddComponent<Camera>();
        camera->GetTransform()->SetPosition(Vector3(0, 0, -10));
        RuntimeCameraWindow* window = test::MakeSceneCameraWindow(*camera, Vector2(540, 960));
        kuv.SetActiveWindow(window);
        window->SetIsPointerOver(true);
        SceneObject* object = SceneObject::Create("Scene View", false);
        scene = object->AddComponent<RuntimeSceneComponent>();
        scene->SetWindow(window);
        object->SetActive(true);
        Engine::RunFrame(); // adds the input
        Engine::RunFrame(); // starts it
        input = scene->GetComponent<RuntimeSceneInput>();
        kuv.TheInput().pointer = Vector3(270, 480, 0);
    }
    ~SceneView() {
        Engine::Reset();
        IOC::Clear();
    }

    void Frame() {
        scene->Update();
        input->LateUpdate();
    }
};

void BM_SceneViewIdleFrame(benchmark::State& state) {
    SceneView view;
    if (!view.input || !view.input->Component()) {
        state.SkipWithError("no started scene input");
        return;
    }
    for (auto _ : state) {
        view.Frame();
        benchmark::ClobberMemory();
    }
}
BENCHMARK(BM_SceneViewIdleFrame);

void BM_SceneViewOrbitFrame(benchmark::State& state) {
    SceneView view;
    if (!view.input || !view.input->Component()) {
        state.SkipWithError("no started scene input");
        return;
    }
    test::FakeInput& in = view.kuv.TheInput();
    in.Hold(KeyCode::LeftAlt);
    in.pointerHeld[0] = true;
    double distance = 0;
    int i = 0;
    for (auto _ : state) {
        in.pointerX = float(i % 7) - 3;
        in.pointerY = float(i % 5) - 2;
        ++i;
        view.Frame();
        distance += Vector3::Distance(view.camera->GetTransform()->Position(), view.scene->Pivot());
    }
    state.counters["orbit_distance"] = i ? distance / i : 0;
    state.counters["rotating"] = view.input->IsRotating() ? 1 : 0;
}
BENCHMARK(BM_SceneViewOrbitFrame);

} // namespace
} // namespace fig::editor
