// UI figures: a raycast over a canvas of 500 graphics, and a frame of a 200-element canvas that did
// not change (layout check, graphic list, no rebuild, draw recording; run without a GL context, so
// the recorded draws are not sent).
#include "platform/core/Engine.h"
#include "platform/core/Log.h"
#include "platform/core/SceneObject.h"
#include "platform/physics/BoxCollider.h"
#include "platform/render/Camera.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/GraphicRaycaster.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/UIRendering.h"

#include <benchmark/benchmark.h>
#include <vector>

namespace fig {
namespace {

// A canvas of `panels` panels in a grid, each holding `perPanel` - 1 small images over a panel image.
GraphicRaycaster* BuildCanvas(int panels, int perPanel) {
    Engine::Reset();
    Log::SetEcho(false);
    SceneObject* root = SceneObject::Create("UI");
    root->AddComponent<Canvas>();
    auto* raycaster = root->AddComponent<GraphicRaycaster>();
    for (int p = 0; p < panels; ++p) {
        SceneObject* panel = SceneObject::Create("Panel");
        auto* panelRect = panel->AddComponent<RectTransform>();
        panelRect->SetParent(root->GetTransform(), false);
        panelRect->SetAnchorMin({0, 0});
        panelRect->SetAnchorMax({0, 0});
        panelRect->SetPivot({0, 0});
        panelRect->SetSizeDelta({200, 200});
        panelRect->SetAnchoredPosition({float(p % 5) * 210.0f, float(p / 5) * 210.0f});
        panel->AddComponent<Image>();
        for (int i = 1; i < perPanel; ++i) {
            SceneObject* item = SceneObject::Create("Item");
            auto* rect = item->AddComponent<RectTransform>();
            rect->SetParent(panelRect, false);
            rect->SetAnchorMin({0, 0});
            rect->SetAnchorMax({1, 1});
            rect->SetSizeDelta({-float(i) * 4.0f, -float(i) * 4.0f});
            item->AddComponent<Image>();
        }
    }
    Canvas::ForceUpdateCanvases();
    return raycaster;
}

// Raycasts at one point of the canvas for the whole run, then clears the scene.
void MeasureRaycasts(benchmark::State& state, GraphicRaycaster* raycaster) {
    std::vector<RaycastResult> results;
    results.reserve(64);
    for (auto _ : state) {
        results.clear();
        raycaster->Raycast({315, 315}, results);
        benchmark::DoNotOptimize(results.data());
    }
    state.counters["hits"] = double(results.size());
    Engine::Reset();
}

void BM_RaycastOver500Graphics(benchmark::State& state) {
    GraphicRaycaster* raycaster = BuildCanvas(50, 10);
    MeasureRaycasts(state, raycaster);
}
BENCHMARK(BM_RaycastOver500Graphics);

// The same canvas seen by a camera, with 3D blocking on and 1,000 box colliders behind it.
void BM_RaycastOver500GraphicsWithBlocking(benchmark::State& state) {
    GraphicRaycaster* raycaster = BuildCanvas(50, 10);
    Camera* camera = SceneObject::Create("Camera")->AddComponent<Camera>();
    raycaster->GetCanvas()->SetRenderMode(RenderMode::ScreenSpaceCamera);
    raycaster->GetCanvas()->SetWorldCamera(camera);
    raycaster->SetBlockingObjects(BlockingObjects::ThreeD);
    for (int i = 0; i < 1000; ++i) {
        SceneObject* box = SceneObject::Create("Box");
        box->GetTransform()->SetPosition({float(i % 40) * 3.0f + 5.0f, float(i / 40) * 3.0f, 150.0f});
        box->AddComponent<BoxCollider>();
    }
    Canvas::ForceUpdateCanvases();
    MeasureRaycasts(state, raycaster);
}
BENCHMARK(BM_RaycastOver500GraphicsWithBlocking);

void BM_UnchangedCanvasFrame200(benchmark::State& state) {
    BuildCanvas(20, 10);
    UIRendering::DrawAll();
    for (auto _ : state)
        UIRendering::DrawAll();
    Engine::Reset();
}
BENCHMARK(BM_UnchangedCanvasFrame200);

void BM_CanvasFrame200OneElementMoved(benchmark::State& state) {
    BuildCanvas(20, 10);
    RectTransform* moving =
        static_cast<RectTransform*>(Canvas::AllCanvases()[0]->Entries().back().graphic->GetTransform());
    float x = 0;
    for (auto _ : state) {
        moving->SetAnchoredPosition({x, 0});
        x = x > 10 ? 0 : x + 1;
        UIRendering::DrawAll();
    }
    Engine::Reset();
}
BENCHMARK(BM_CanvasFrame200OneElementMoved);

} // namespace
} // namespace fig
