// A whole frame of the app's scene "Game" in the editing mode while the position handle's Y arrow
// of the right-hand IK target is dragged by one finger, at 1080 x 1920 on an offscreen window: the
// finger moves 4 pixels up or down each frame, so the handle, the target, the IK solve, the skinned
// meshes and the handle's command buffer all change every frame. Each frame ends with a one-pixel
// read-back, so the driver finishes the frame's work inside the timed loop.
//
// Method: the GL calls go through GlCallTimer, which adds up the time spent inside the driver's
// entry points (the read-back included). The iteration time is the engine's own CPU time, the frame's
// wall time minus that; the counters give the driver's share and the whole frame per iteration.
#include <benchmark/benchmark.h>

#include <chrono>
#include <string>

#include "app/PoseApp.h"
#include "bench/editor/PhoneScreenFrame.h"
#include "editor/core/IOC.h"
#include "editor/core/KuvBase.h"
#include "editor/handles/PositionHandle.h"
#include "platform/core/Engine.h"
#include "platform/core/Log.h"
#include "platform/core/Scene.h"
#include "platform/core/SceneManager.h"
#include "platform/core/SceneObject.h"
#include "platform/core/Screen.h"
#include "platform/core/Transform.h"
#include "platform/input/Input.h"
#include "platform/render/Camera.h"
#include "platform/render/GlCallTimer.h"
#include "platform/render/Graphics.h"
#include "platform/ui/UIRendering.h"

namespace fig {
namespace {

using Clock = std::chrono::steady_clock;

constexpr int kWidth = bench::kPhoneWidth, kHeight = bench::kPhoneHeight;

void Frame() { bench::PhoneFrame(); }

InputEvent Pointer(InputEventKind kind, Vector2 at) {
    InputEvent event;
    event.kind = kind;
    event.position = at;
    return event;
}

// The scene in the editing mode with the right-hand target selected; the position handle on it.
editor::PositionHandle* EditRightHand(std::string& error) {
    Engine::Reset(); // also drops the frame hooks and the screen size
    Screen::SetSize(kWidth, kHeight);
    Graphics::Install();
    UIRendering::Install();
    Input::Reset();
    Input::Install();
    editor::IOC::Clear();
    editor::KuvBase::InitializeOnLoad(); // the editor root's fallback, which the clear dropped
    RegisterPoseApp();
    if (!SceneManager::LoadScene("Game")) {
        error = "the scene Game did not load";
        return nullptr;
    }
    Frame();
    // The edit button, as a user taps it (its place on the 1080 x 1920 layout).
    for (InputEventKind kind : {InputEventKind::TouchBegin, InputEventKind::TouchEnd}) {
        Input::QueueEvent(Pointer(kind, {852, 960}));
        Frame();
    }
    Frame();
    SceneObject* target = Scene::Active().Find("RightHandTarget"); // shown by the editing mode
    if (!target) {
        error = "the editing mode shows no RightHandTarget";
        return nullptr;
    }
    // A tap on the target selects it.
    const Vector3 centre = Camera::Main()->WorldToScreenPoint(target->GetTransform()->Position());
    for (InputEventKind kind : {InputEventKind::TouchBegin, InputEventKind::TouchEnd}) {
        Input::QueueEvent(Pointer(kind, {centre.x, centre.y}));
        Frame();
    }
    auto* handle = Scene::Active().FindObjectOfType<editor::PositionHandle>();
    if (!handle) error = "the selected target shows no position handle";
    return handle;
}

// A point on the Y arrow, which is drawn at a fixed size in pixels: 55 pixels above the target's
// centre, about two thirds of its length.
Vector2 YArrowPoint(const SceneObject& target) {
    const Vector3 centre = Camera::Main()->WorldToScreenPoint(target.GetTransform()->Position());
    return {centre.x, centre.y + 55};
}

void BM_PoseEditFrameWhileDragging(benchmark::State& state) {
    std::string error;
    if (!bench::PhoneWindow(error)) return state.SkipWithError(error.c_str());
    Log::SetEnabled(false);
    editor::PositionHandle* handle = EditRightHand(error);
    if (!error.empty()) {
        Log::SetEnabled(true);
        return state.SkipWithError(error.c_str());
    }
    const Vector2 at = YArrowPoint(*Scene::Active().Find("RightHandTarget"));
    InputEvent finger = Pointer(InputEventKind::TouchBegin, at);
    Input::QueueEvent(finger);
    Frame();
    finger.kind = InputEventKind::TouchMove;
    int64_t frames = 0, driverNs = 0, wallNs = 0;
    GlCallTimer::TakeNanoseconds();
    GlCallTimer::Start();
    for (auto _ : state) {
        finger.position.y = at.y + ((frames & 1) ? 0.0f : 4.0f);
        Input::QueueEvent(finger);
        const Clock::time_point start = Clock::now();
        Frame();
        const int64_t wall = std::chrono::duration_cast<std::chrono::nanoseconds>(Clock::now() - start).count();
        const int64_t driver = GlCallTimer::TakeNanoseconds();
        state.SetIterationTime(double(wall - driver) * 1e-9);
        wallNs += wall;
        driverNs += driver;
        ++frames;
    }
    GlCallTimer::Stop();
    const bool dragging = handle->IsDragging();
    finger.kind = InputEventKind::TouchEnd;
    Input::QueueEvent(finger);
    Frame();
    if (!dragging) state.SkipWithError("the handle was not dragged");
    state.counters["driver_ms"] = double(driverNs) * 1e-6 / double(frames);
    state.counters["frame_ms"] = double(wallNs) * 1e-6 / double(frames);
    Engine::Reset();
    editor::IOC::Clear();
    Log::SetEnabled(true);
}
BENCHMARK(BM_PoseEditFrameWhileDragging)->UseManualTime()->Unit(benchmark::kMillisecond);

} // namespace
} // namespace fig
