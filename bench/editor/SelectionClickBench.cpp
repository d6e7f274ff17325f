// One click pick of the selection component against N box colliders: exposed unit-spaced boxes of
// 0.8 units in a square grid on the plane z = 0, seen whole by a 60° camera on the -z side of a
// 540 x 960 portrait view. Before timing, 512 pointer positions are taken at the screen images of
// boxes spread over the grid; each iteration puts the pointer on the next one and resolves a click
// (physics ray, exposed filter, ordering, branch filter, selection change through the undo). The
// hit rate counts the clicks that selected the box under the pointer, so a change that makes clicks
// miss cannot pass as a speed-up.
#include <benchmark/benchmark.h>

#include <array>
#include <cmath>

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

void BM_SelectionClickPick(benchmark::State& state) {
    const int count = int(state.range(0));
    Engine::Reset();
    IOC::Clear();
    Log::SetEcho(false);
    Screen::SetSize(int(kWidth), int(kHeight));
    test::FakeKuv kuv;
    IOC::Register<IKuv>(&kuv);

    const int side = int(std::ceil(std::sqrt(float(count))));
    auto* camera = SceneObject::Create("SceneCamera")->AddComponent<Camera>();
    camera->SetFieldOfView(60);
    camera->SetFarClipPlane(1000);
    // Far enough that the grid's width fits the portrait view's narrow side.
    camera->GetTransform()->SetPosition(Vector3(0, 0, -float(side) * 1.6f - 2));
    RuntimeCameraWindow* window = test::MakeSceneCameraWindow(*camera, Vector2(kWidth, kHeight));
    kuv.SetActiveWindow(window);
    window->SetIsPointerOver(true);

    std::vector<SceneObject*> boxes;
    for (int i = 0; i < count; ++i) {
        SceneObject* box = SceneObject::Create("Box");
        box->GetTransform()->SetPosition(Vector3(float(i % side - side / 2), float(i / side - side / 2), 0));
        box->AddComponent<BoxCollider>()->SetSize(Vector3(0.8f, 0.8f, 0.8f));
        box->AddComponent<ExposeToEditor>();
        boxes.push_back(box);
    }
    SceneObject* holder = SceneObject::Create("Scene View", false);
    auto* component = holder->AddComponent<RuntimeSelectionComponent>();
    component->SetWindow(window);
    holder->SetActive(true);
    Engine::RunFrame();

    std::array<Click, kClicks> clicks;
    for (size_t i = 0; i < kClicks; ++i) {
        SceneObject* box = boxes[(i * 7919) % boxes.size()];
        const Vector3 screen = camera->WorldToScreenPoint(box->GetTransform()->Position());
        clicks[i] = {Vector3(screen.x, screen.y, 0), Ref<Object>(box)};
    }
    int64_t hits = 0;
    size_t next = 0;
    for (auto _ : state) {
        const Click& click = clicks[next++ % kClicks];
        kuv.TheInput().pointer = click.pointer;
        component->SelectGO(false, false);
        hits += kuv.TheSelection().activeObject() == click.expected;
    }
    state.counters["hit_rate"] = double(hits) / double(state.iterations());
    Engine::Reset();
    IOC::Clear();
    Log::SetEcho(true);
}
BENCHMARK(BM_SelectionClickPick)->Arg(1000)->Arg(10000)->Unit(benchmark::kMicrosecond);

} // namespace
} // namespace fig::editor
