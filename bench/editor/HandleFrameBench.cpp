// GPU frame time of the demo scene at 1080 x 1920 on an offscreen window, with and without the
// editor's three handles (a position handle on the cube, a rotation handle on the sphere, a scale
// handle on the monitor) drawn through the scene window's graphics layer. Every frame ends with a
// one-pixel read-back, so the driver's work is counted, not only the recording.
//
// Arg 0: the plain demo frame. Arg 1: the editor root with its graphics layer, no handles drawn.
// Arg 2: the layer with the three handles. FIG_BENCH_SCREENSHOT=<folder> saves each variant's last
// frame as a PNG there, to look at the lines.
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

#include "bench/OffscreenFrame.h"
#include "editor/core/IKuvCamera.h"
#include "editor/core/IOC.h"
#include "editor/core/KuvBase.h"
#include "editor/core/RuntimeCameraWindow.h"
#include "editor/graphics/RuntimeHandlesComponent.h"
#include "platform/core/Engine.h"
#include "platform/core/Log.h"
#include "platform/core/Resources.h"
#include "platform/core/Scene.h"
#include "platform/core/SceneManager.h"
#include "platform/core/SceneObject.h"
#include "platform/core/Screen.h"
#include "platform/core/Transform.h"
#include "platform/host/HostWindow.h"
#include "platform/render/Camera.h"
#include "platform/render/Graphics.h"
#include "platform/render/RenderTexture.h"
#include "platform/ui/UIRendering.h"

namespace fig::editor {
namespace {

constexpr int kWidth = 1080, kHeight = 1920;

enum class Variant { Plain, Layer, Handles };

HostWindow* Window(std::string& error) { return bench::OffscreenWindow(kWidth, kHeight, error); }

// The three handles, recorded whenever the graphics layer's camera is refreshed.
class Handles {
public:
    explicit Handles(IKuvCamera& target) {
        RuntimeHandlesComponent::InitializeIfRequired(m_handles);
        const Scene& scene = Scene::Active();
        Place(m_position, scene.Find("Cube"));
        Place(m_rotation, scene.Find("Sphere"));
        Place(m_scale, scene.Find("Monitor"));
        m_token = target.CommandBufferRefresh().Add([this](IKuvCamera* camera) { Record(*camera); });
    }

private:
    static void Place(UlmDrawingSettings& settings, const SceneObject* object) {
        if (!object) return;
        settings.Position = object->GetTransform()->Position();
        settings.Rotation = object->GetTransform()->Rotation();
    }

    void Record(IKuvCamera& target) {
        RuntimeHandlesComponent* handles = m_handles.Get();
        const Camera* camera = target.Camera();
        if (!handles || !camera || !target.CommandBuffer()) return;
        CommandBuffer& buffer = *target.CommandBuffer();
        handles->DoPositionHandle(buffer, *camera, m_position, false);
        handles->DoRotationHandle(buffer, *camera, m_rotation, false);
        handles->DoScaleHandle(buffer, *camera, m_scale, false);
    }

    Ref<RuntimeHandlesComponent> m_handles;
    UlmDrawingSettings m_position, m_rotation, m_scale;
    EventToken m_token;
};

void Frame() { bench::FrameWithReadBack(); }

bool AddHandles(Variant variant, std::unique_ptr<Handles>& handles, std::string& error);

bool LoadDemo(Variant variant, std::unique_ptr<Handles>& handles, std::string& error) {
    Engine::Reset(); // also drops the frame hooks and the screen size
    Screen::SetSize(kWidth, kHeight);
    Graphics::Install();
    UIRendering::Install();
    IOC::Clear();
    if (!SceneManager::LoadScene("Demo")) {
        error = "the demo scene did not load";
        return false;
    }
    if (variant != Variant::Plain && !AddHandles(variant, handles, error)) return false;
    for (int i = 0; i < 5; ++i) Frame(); // programs are built on their first draws; the layout settles
    return true;
}

bool AddHandles(Variant variant, std::unique_ptr<Handles>& handles, std::string& error) {
    KuvBase::InitializeOnLoad();
    IKuv* kuv = IOC::Resolve<IKuv>(); // built on demand, as a scene asks for it
    auto* window = kuv ? dynamic_cast<RuntimeCameraWindow*>(kuv->GetWindow(RuntimeWindowType::Scene)) : nullptr;
    IKuvCamera* drawing = window ? window->GetGraphicsCamera() : nullptr;
    if (!drawing) {
        error = "the scene window has no drawing camera";
        return false;
    }
    if (variant == Variant::Handles) handles = std::make_unique<Handles>(*drawing);
    Frame();                         // the window's camera rect follows the UI layout a frame later
    drawing->RefreshCommandBuffer(); // as a handle does once its camera changed
    return true;
}


void SaveScreenshot(Variant variant) {
    const char* folder = std::getenv("FIG_BENCH_SCREENSHOT");
    if (!folder) return;
    std::string error;
    const std::string file = std::string(folder) + "/demo-" + std::to_string(int(variant)) + "-" +
                             std::to_string(Screen::Width()) + "x" + std::to_string(Screen::Height()) + ".png";
    Graphics::SaveScreenshot(file, error);
}

void BM_DemoFrame(benchmark::State& state) {
    const Variant variant = Variant(state.range(0));
    std::string error;
    if (!Window(error)) {
        state.SkipWithError(error.c_str());
        return;
    }
    Log::SetEcho(false);
    std::unique_ptr<Handles> handles;
    if (!LoadDemo(variant, handles, error)) {
        state.SkipWithError(error.c_str());
        return;
    }
    for (auto _ : state) Frame();
    state.counters["cameras"] = double(Camera::AllCameras().size());
    SaveScreenshot(variant);
    handles.reset();
    Engine::Reset();
    IOC::Clear();
    Log::SetEcho(true);
}
BENCHMARK(BM_DemoFrame)->ArgName("plain0_layer1_handles2")->Arg(0)->Arg(1)->Arg(2)->Unit(benchmark::kMillisecond);

} // namespace
} // namespace fig::editor
