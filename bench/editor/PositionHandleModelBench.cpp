// One hovered frame of a position handle drawn with its mesh model (the copy of the shipped
// "PositionHandleModel" template that its "Model" field links), on the hovered-handle view
// (HoveredHandleView.h) with the editor graphics service. Each iteration moves the pointer one pixel along the screen image of the X
// axis, then runs the window's hit tester (which raycasts the model's colliders), the handle's
// per-frame step (which follows its target and poses the model), the model's per-frame step (camera
// and size checks) and the handle's after-updates step (the model's size on screen). The hit rate
// counts the frames with X selected, so a change that loses the hover cannot pass as a speed-up.
#include <benchmark/benchmark.h>

#include "bench/editor/HoveredHandleView.h"
#include "editor/graphics/BaseHandleModel.h"
#include "editor/graphics/KuvGraphics.h"
#include "editor/handles/PositionHandle.h"
#include "editor/handles/RuntimeHandlesHitTester.h"
#include "platform/core/Engine.h"
#include "platform/core/ObjectTemplate.h"
#include "platform/core/Resources.h"
#include "platform/core/SceneObject.h"

namespace fig::editor {
namespace {

void BM_PositionHandleModelHoveredFrame(benchmark::State& state) {
    HoveredHandleInput input;
    const HoveredHandleView view = HoveredHandleView::Make(input);
    // The editor graphics service hands the model its drawing target, as with the editor root's
    // build-up; the window registered its camera before the service existed, so it is registered here.
    SceneObject::Create("Graphics")->AddComponent<KuvGraphics>()->RegisterCamera(view.camera);
    SceneObject* object = SceneObject::Create("Handle", false);
    auto* handle = object->AddComponent<PositionHandle>();
    handle->SetWindow(view.window);
    if (const Ref<ObjectTemplate> source = Resources::Load<ObjectTemplate>("PositionHandleModel"))
        handle->Type().FindField("Model")->set(*handle, Ref<Object>(source->Root()->GetComponent<BaseHandleModel>()));
    object->SetActive(true);
    handle->SetTargets({view.target});
    BaseHandleModel* model = handle->Model.Get();
    Engine::RunFrame();
    RuntimeHandlesHitTester* hitTester = handle->HitTester.Get();
    if (!hitTester || !model || !model->DrawingTarget() || handle->Rotation() == Quaternion::Identity) {
        state.SkipWithError("the handle and its model are not set up on their window");
        HoveredHandleView::End();
        return;
    }
    const auto steps = view.PointerStepsAlongX(*handle);
    int64_t hits = 0;
    size_t next = 0;
    for (auto _ : state) {
        input.pointer = steps[next++ % steps.size()];
        hitTester->Update();
        handle->Update();
        model->Update();
        handle->LateUpdate();
        hits += handle->SelectedAxis() == RuntimeHandleAxis::X;
    }
    state.counters["hit_rate"] = double(hits) / double(state.iterations());
    HoveredHandleView::End();
}
BENCHMARK(BM_PositionHandleModelHoveredFrame)->Unit(benchmark::kNanosecond);

} // namespace
} // namespace fig::editor
