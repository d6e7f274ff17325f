// The handle base's per-frame step: idle with nothing pressed, one drag frame of many targets about
// their common centre, and the undo of such a drag (which also rebuilds the pivot object).
#include <benchmark/benchmark.h>

#include "editor/core/KuvBase.h"
#include "editor/core/RuntimeWindow.h"
#include "editor/handles/BaseHandle.h"
#include "editor/model/IRuntimeUndo.h"
#include "platform/core/Engine.h"
#include "platform/core/Log.h"
#include "platform/core/SceneObject.h"
#include "platform/core/Transform.h"
#include "platform/ui/Canvas.h"

namespace fig::editor {

// The smallest concrete handle: each drag frame moves it a little along x.
class BenchHandle : public BaseHandle {
    FIG_OBJECT(BenchHandle, BaseHandle)
public:
    BenchHandle() = default;

protected:
    void OnDrag() override { SetPosition(Position() + Vector3(0.001f, 0, 0)); }
};

FIG_DEFINE_TYPE(BenchHandle, t) {}

namespace {

// Borrowed pointers to objects that live in the engine's scene. They must not be used after
// Finish, which resets the engine.
struct Scene {
    KuvBase* kuv = nullptr;
    BenchHandle* handle = nullptr;
};

// Sets up an editor root, a window under a canvas, and a handle with the given number of targets.
// The window and the handle are made on inactive objects and activated only once the parent, the
// component and the window link are in place.
Scene MakeScene(int targets) {
    Engine::Reset();
    Log::SetEcho(false);
    Scene scene;
    scene.kuv = SceneObject::Create("Editor")->AddComponent<KuvBase>();
    Transform* canvas = SceneObject::Create("Canvas")->AddComponent<Canvas>()->GetTransform();
    SceneObject* windowObject = SceneObject::Create("Scene", false);
    windowObject->GetTransform()->SetParent(canvas, false);
    auto* window = windowObject->AddComponent<RuntimeWindow>();
    windowObject->SetActive(true);
    Engine::RunFrame();
    // No input events are sent here, so the pointer is put over the window by hand.
    window->SetIsPointerOver(true);

    SceneObject* handleObject = SceneObject::Create("Handle", false);
    scene.handle = handleObject->AddComponent<BenchHandle>();
    scene.handle->SetWindow(window);
    handleObject->SetActive(true);
    TransformList list;
    for (int i = 0; i < targets; ++i) {
        Transform* t = SceneObject::Create("Target")->GetTransform();
        // Targets lie on a grid with 100 to a row: target 250 is at (50, 2, 0), from the remainder
        // and the integer quotient.
        t->SetPosition(Vector3(float(i % 100), float(i / 100), 0));
        list.push_back(t);
    }
    if (targets) scene.handle->SetTargets(list);
    Engine::RunFrame();
    return scene;
}

// The echo comes back only after the reset, so messages logged during the reset are not echoed.
void Finish() {
    Engine::Reset();
    Log::SetEcho(true);
}

void BM_BaseHandleIdleStep(benchmark::State& state) {
    Scene scene = MakeScene(1);
    // Update is called directly, which leaves the rest of the engine's frame out of the time.
    for (auto _ : state) scene.handle->Update();
    Finish();
}
BENCHMARK(BM_BaseHandleIdleStep);

void BM_BaseHandleDragFrameCommonCentre(benchmark::State& state) {
    Scene scene = MakeScene(int(state.range(0)));
    scene.handle->BeginDrag();
    // Without a drag, or without the common centre, the loop would time a different path from the
    // one the benchmark is named for.
    if (!scene.handle->IsDragging() || !scene.handle->CommonCenter()) state.SkipWithError("drag did not start");
    for (auto _ : state) scene.handle->Update();
    Finish();
}
BENCHMARK(BM_BaseHandleDragFrameCommonCentre)->Arg(1000)->Arg(10000)->Unit(benchmark::kMillisecond);

void BM_BaseHandleUndoDrag(benchmark::State& state) {
    Scene scene = MakeScene(int(state.range(0)));
    IRuntimeUndo* undo = scene.kuv->Undo();
    scene.handle->BeginDrag();
    if (!scene.handle->IsDragging()) state.SkipWithError("drag did not start");
    // One step between begin and end moves the handle by 0.001 along x, which gives the undo a
    // change to take back.
    scene.handle->Update();
    scene.handle->EndDrag();
    for (auto _ : state) {
        undo->Undo();
        state.PauseTiming();
        // Redo, off the clock, puts the drag back so that the next iteration has it to undo again.
        undo->Redo();
        state.ResumeTiming();
    }
    Finish();
}
BENCHMARK(BM_BaseHandleUndoDrag)->Arg(1000)->Arg(10000)->Unit(benchmark::kMillisecond);

} // namespace
} // namespace fig::editor
