// The selection outline. BM_OutlineRebuild: the CPU time of recording the outline's command buffer
// again for 10 outlined renderers, as every change of the outlined set does; it reports the
// commands recorded, so a recording that draws nothing cannot pass as fast. BM_OutlineFrame: the
// GPU frame time of the demo scene at 1080 x 1920 on an offscreen window, plain (arg 0) and with its
// cube, sphere and monitor outlined (arg 1).
#include <benchmark/benchmark.h>

#include <memory>
#include <string>
#include <vector>

#include "bench/editor/PhoneScreenFrame.h"
#include "editor/core/IOC.h"
#include "editor/graphics/OutlineEffect.h"
#include "platform/core/Engine.h"
#include "platform/core/Log.h"
#include "platform/core/Scene.h"
#include "platform/core/SceneManager.h"
#include "platform/core/SceneObject.h"
#include "platform/core/Screen.h"
#include "platform/core/Transform.h"
#include "platform/render/Camera.h"
#include "platform/render/Graphics.h"
#include "platform/render/MeshFilter.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/PrimitiveMesh.h"
#include "platform/ui/UIRendering.h"

namespace fig::editor {
namespace {

constexpr int kWidth = bench::kPhoneWidth, kHeight = bench::kPhoneHeight;

void BM_OutlineRebuild(benchmark::State& state) {
    Engine::Reset();
    Log::SetEcho(false);
    Screen::SetSize(kWidth, kHeight);
    auto* camera = SceneObject::Create("Camera")->AddComponent<Camera>();
    auto* effect = camera->GetSceneObject()->AddComponent<OutlineEffect>();
    const std::unique_ptr<Mesh> cube = PrimitiveMesh::Build(PrimitiveShape::Cube);
    Material material(Shader::Find("Standard"));
    std::vector<Renderer*> renderers;
    for (int i = 0; i < 10; ++i) {
        SceneObject* object = SceneObject::Create("Outlined");
        object->GetTransform()->SetPosition({float(i), 0, 5});
        object->AddComponent<MeshFilter>()->SetSharedMesh(cube.get());
        auto* renderer = object->AddComponent<MeshRenderer>();
        renderer->SetSharedMaterial(&material);
        renderers.push_back(renderer);
    }
    effect->AddRenderers(std::span<Renderer* const>(renderers));
    const size_t commands = effect->GetCommandBuffer()->CommandCount();
    if (commands == 0) state.SkipWithError("nothing was recorded");

    for (auto _ : state) {
        effect->RecreateCommandBuffer();
        benchmark::DoNotOptimize(effect->GetCommandBuffer()->CommandCount());
    }
    state.counters["commands"] = double(commands);

    Engine::Reset();
    Screen::Reset();
    Log::SetEcho(true);
}
BENCHMARK(BM_OutlineRebuild)->Unit(benchmark::kMicrosecond);

void Frame() { bench::PhoneFrame(); }

bool OutlineDemoObjects(std::string& error) {
    Camera* camera = Camera::Main();
    if (!camera) {
        error = "the demo scene has no main camera";
        return false;
    }
    auto* effect = camera->GetSceneObject()->AddComponent<OutlineEffect>();
    std::vector<Renderer*> renderers;
    for (const char* name : {"Cube", "Sphere", "Monitor"})
        if (const SceneObject* object = Scene::Active().Find(name))
            for (Renderer* renderer : object->GetComponentsInChildren<Renderer>()) renderers.push_back(renderer);
    if (renderers.empty()) {
        error = "the demo scene has none of the outlined objects";
        return false;
    }
    effect->AddRenderers(std::span<Renderer* const>(renderers));
    return true;
}

void BM_OutlineFrame(benchmark::State& state) {
    std::string error;
    if (!bench::PhoneWindow(error)) {
        state.SkipWithError(error.c_str());
        return;
    }
    Log::SetEcho(false);
    Engine::Reset();
    Screen::SetSize(kWidth, kHeight);
    Graphics::Install();
    UIRendering::Install();
    IOC::Clear();
    if (!SceneManager::LoadScene("Demo")) error = "the demo scene did not load";
    if (error.empty() && state.range(0) == 1) OutlineDemoObjects(error);
    if (!error.empty()) {
        state.SkipWithError(error.c_str());
    } else {
        for (int i = 0; i < 5; ++i) Frame(); // programs are built on their first draws
        for (auto _ : state) Frame();
    }
    Engine::Reset();
    IOC::Clear();
    Log::SetEcho(true);
}
BENCHMARK(BM_OutlineFrame)->ArgName("plain0_outline1")->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

} // namespace
} // namespace fig::editor
