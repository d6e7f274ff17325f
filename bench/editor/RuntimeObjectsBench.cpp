// Object registry start-up: collecting the exposed objects of the scene, with the editor closed
// (no picking colliders) and opened (a box collider built for each object).
#include <benchmark/benchmark.h>

#include <chrono>

#include "editor/core/IOC.h"
#include "editor/model/ExposeToEditor.h"
#include "editor/model/RuntimeObjects.h"
#include "platform/core/Destroy.h"
#include "platform/core/Engine.h"
#include "platform/core/Log.h"
#include "platform/core/SceneObject.h"
#include "tests/editor/model/FakeKuv.h"

namespace fig::editor {
namespace {

using Clock = std::chrono::steady_clock;

void MakeExposedObjects(int count) {
    for (int i = 0; i < count; ++i) {
        // Set up inactive, so that the object wakes with its bounds settings.
        SceneObject* object = SceneObject::Create("Exposed", false);
        auto* exposed = object->AddComponent<ExposeToEditor>();
        exposed->BoundsType = BoundsType::Custom;
        exposed->CustomBounds = Bounds({}, {1, 1, 1});
        object->SetActive(true);
    }
}

void BM_RegistryStartUp(benchmark::State& state, bool opened) {
    Engine::Reset();
    Log::SetEcho(false);
    test::FakeKuv kuv;
    kuv.SetIsOpened(opened);
    IOC::Register<IKuv>(&kuv);
    MakeExposedObjects(int(state.range(0)));
    for (auto _ : state) {
        SceneObject* editor = SceneObject::Create("Editor", false);
        const auto start = Clock::now();
        editor->AddComponent<RuntimeObjects>();
        editor->SetActive(true);
        state.SetIterationTime(std::chrono::duration<double>(Clock::now() - start).count());
        if (opened) kuv.SetIsOpened(false); // removes the colliders, so that the next start-up adds them again
        DestroyImmediate(editor);
        if (opened) kuv.SetIsOpened(true);
    }
    IOC::Unregister<IKuv>(&kuv);
    Engine::Reset();
    Log::SetEcho(true);
}
BENCHMARK_CAPTURE(BM_RegistryStartUp, Closed, false)->Arg(10000)->UseManualTime()->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_RegistryStartUp, Opened, true)->Arg(10000)->UseManualTime()->Unit(benchmark::kMillisecond);

} // namespace
} // namespace fig::editor
