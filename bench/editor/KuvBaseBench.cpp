// The editor root's per-frame step with four registered windows and no input: the cost every frame
// pays while nothing is pressed.
#include <benchmark/benchmark.h>

#include "editor/core/KuvBase.h"
#include "editor/core/RuntimeWindow.h"
#include "platform/core/Engine.h"
#include "platform/core/Log.h"
#include "platform/core/SceneObject.h"
#include "platform/ui/Canvas.h"

namespace fig::editor {
namespace {

void AddWindow(Transform* canvas, RuntimeWindowType type) {
    SceneObject* object = SceneObject::Create("Window", false);
    object->GetTransform()->SetParent(canvas, false);
    object->AddComponent<RuntimeWindow>()->SetWindowType(type);
    object->SetActive(true);
}

void BM_KuvBasePerFrameStepIdle(benchmark::State& state) {
    Engine::Reset();
    Log::SetEcho(false);
    auto* kuv = SceneObject::Create("Editor")->AddComponent<KuvBase>();
    Transform* canvas = SceneObject::Create("Canvas")->AddComponent<Canvas>()->GetTransform();
    for (RuntimeWindowType type : {RuntimeWindowType::Scene, RuntimeWindowType::Game, RuntimeWindowType::Hierarchy,
                                   RuntimeWindowType::Inspector})
        AddWindow(canvas, type);
    Engine::RunFrame(); // start step: the real inputs and the event system
    if (kuv->Windows().size() != 4) state.SkipWithError("windows did not register");

    for (auto _ : state) kuv->Update();

    Engine::Reset();
    Log::SetEcho(true);
}
BENCHMARK(BM_KuvBasePerFrameStepIdle);

} // namespace
} // namespace fig::editor
