// One click pick of the selection component against N box colliders: exposed unit-spaced boxes of
// 0.8 units in a square grid on the plane z = 0, seen whole by a 60° camera on the -z side of a
// 540 x 960 portrait view. Before timing, 512 pointer positions are taken at the screen images of
// boxes spread over the grid; each iteration puts the pointer on the next one and resolves a click
// (physics ray, exposed filter, ordering, branch filter, selection change through the undo). The
// hit rate counts the clicks that selected the box under the pointer, so a change that makes clicks
// miss cannot pass as a speed-up. A second benchmark times the clicks beside a box that the click
// tolerance rescues.
#include <benchmark/benchmark.h>

#include <array>
#include <cmath>
#include <vector>

#include "editor/core/IOC.h"
#include "editor/model/ExposeToEditor.h"
#include "editor/scene/RuntimeSelectionComponent.h"
#include "platform/core/Engine.h"
#include "platform/core/Log.h"
#include "platform/core/SceneObject.h"
#include "platform/core/Screen.h"
#include "platform/core/Transform.h"
#include "platform/physics/BoxCollider.h"
#include "platform/render/Camera.h"
#include "tests/editor/model/FakeKuv.h"
#include "tests/support/editor/SceneCameraWindow.h"

namespace fig::editor {
namespace {

constexpr float kWidth = 540, kHeight = 960;
constexpr size_t kClicks = 512;

struct Click {
    Vector3 pointer;
    Ref<Object> expected;
};

// The grid of boxes, the camera, the window and the selection component, built before timing.
struct ClickScene {
    test::FakeKuv kuv;
    Camera* camera = nullptr;
    RuntimeSelectionComponent* component = nullptr;
    std::vector<SceneObject*> boxes;

    explicit ClickScene(int count) {
        Engine::Reset();
        IOC::Clear();
        Log::SetEcho(false);
        Screen::SetSize(int(kWidth), int(kHeight));
        IOC::Register<IKuv>(&kuv);

        const int side = int(std::ceil(std::sqrt(float(count))));
        camera = SceneObject::Create("SceneCamera")->AddComponent<Camera>();
        camera->SetFieldOfView(60);
        camera->SetFarClipPlane(1000);
        // Far enough that the grid's width fits the portrait view's narrow side.
        camera->GetTransform()->SetPosition(Vector3(0, 0, -float(side) * 1.6f - 2));
        RuntimeCameraWindow* window = test::MakeSceneCameraWindow(*camera, Vector2(kWidth, kHeight));
        kuv.SetActiveWindow(window);
        window->SetIsPointerOver(true);

        for (int i = 0; i < count; ++i) {
            SceneObject* box = SceneObject::Create("Box");
            box->GetTransform()->SetPosition(Vector3(float(i % side - side / 2), float(i / side - side / 2), 0));
            box->AddComponent<BoxCollider>()->SetSize(Vector3(0.8f, 0.8f, 0.8f));
            box->AddComponent<ExposeToEditor>();
            boxes.push_back(box);
        }
        SceneObject* holder = SceneObject::Create("Scene View", false);
        component = holder->AddComponent<RuntimeSelectionComponent>();
        component->SetWindow(window);
        holder->SetActive(true);
        Engine::RunFrame();
    }
    ~ClickScene() {
        Engine::Reset();
        IOC::Clear();
        Log::SetEcho(true);
    }
};

void BM_SelectionClickPick(benchmark::State& state) {
    ClickScene scene(int(state.range(0)));
    std::array<Click, kClicks> clicks;
    for (size_t i = 0; i < kClicks; ++i) {
        SceneObject* box = scene.boxes[(i * 7919) % scene.boxes.size()];
        const Vector3 screen = scene.camera->WorldToScreenPoint(box->GetTransform()->Position());
        clicks[i] = {Vector3(screen.x, screen.y, 0), Ref<Object>(box)};
    }
    int64_t hits = 0;
    size_t next = 0;
    for (auto _ : state) {
        const Click& click = clicks[next++ % kClicks];
        scene.kuv.TheInput().pointer = click.pointer;
        scene.component->SelectGO(false, false);
        hits += scene.kuv.TheSelection().activeObject() == click.expected;
    }
    state.counters["hit_rate"] = double(hits) / double(state.iterations());
}
BENCHMARK(BM_SelectionClickPick)->Arg(1000)->Arg(10000)->Unit(benchmark::kMicrosecond);

// A click with a 3 mm click tolerance in the gap between two boxes, half a box-spacing right of a
// box's centre: its own ray misses, and the probe points round it (inner ring first) try again until
// one picks. The hit rate counts the clicks that selected a box, so a probe that gives up early
// cannot pass as a speed-up.
void BM_SelectionClickProbe(benchmark::State& state) {
    ClickScene scene(int(state.range(0)));
    scene.component->SetClickToleranceMillimetres(3);
    std::array<Vector3, kClicks> clicks;
    for (size_t i = 0; i < kClicks; ++i) {
        SceneObject* box = scene.boxes[(i * 7919) % scene.boxes.size()];
        const Vector3 screen = scene.camera->WorldToScreenPoint(box->GetTransform()->Position() + Vector3(0.5f, 0, 0));
        clicks[i] = Vector3(screen.x, screen.y, 0);
    }
    int64_t hits = 0;
    size_t next = 0;
    for (auto _ : state) {
        scene.kuv.TheInput().pointer = clicks[next++ % kClicks];
        scene.component->SelectGO(false, false);
        hits += scene.kuv.TheSelection().activeObject() != nullptr;
    }
    state.counters["hit_rate"] = double(hits) / double(state.iterations());
}
BENCHMARK(BM_SelectionClickProbe)->Arg(1000)->Unit(benchmark::kMicrosecond);

} // namespace
} // namespace fig::editor
