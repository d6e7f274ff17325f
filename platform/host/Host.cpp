#include "platform/host/Host.h"

#include "platform/core/Application.h"
#include "platform/core/AssetReader.h"
#include "platform/core/Engine.h"
#include "platform/core/Resources.h"
#include "platform/core/SceneManager.h"
#include "platform/core/Screen.h"
#include "platform/core/Time.h"
#include "platform/host/AssetLocation.h"
#include "platform/host/HostFacts.h"
#include "platform/host/HostWindow.h"
#include "platform/host/SceneDump.h"
#include "platform/input/Input.h"
#include "platform/render/Graphics.h"
#include "platform/render/Texture2D.h"
#include "platform/ui/UIRendering.h"

#include <SDL.h>
#include <algorithm>
#include <cstdio>
#include <utility>

namespace fig {

// The command line and input scripts accept no screen the renderer cannot make.
static_assert(ScreenSizeLimit == Texture2D::MaxSize);

Host::Host(CommandLine options, HostDriver* driver) : m_options(std::move(options)), m_driver(driver) {}

Host::~Host() = default;

int Host::Run() {
    if (Start()) {
        Loop();
        Finish();
    }
    Stop();
    return m_failed ? 1 : 0;
}

void Host::Fail(const std::string& message) {
    std::fprintf(stderr, "figurine: %s\n", message.c_str());
    m_failed = true;
}

// ---------------------------------------------------------------------------------------------------
// Start and end

bool Host::Start() {
    m_heap.Reserve(StartupHeap::ForScreen(m_options.width, m_options.height));
    Engine::Reset();
    Input::Reset();
    m_firstFrame = FirstFrameReport::FromEnvironment();
    Application::SetPersistentDataPath(PreferencePath());
    return OpenScript() && OpenAssets() && OpenWindow() && LoadScene() && OpenRecording();
}

// Assets that cannot be opened stop the run before any window opens.
bool Host::OpenAssets() {
    std::string error;
    if (AssetLocation::Apply(m_options.assets, error)) return true;
    Fail(error);
    return false;
}

// The input script comes first, so that a bad file stops the run before any window opens.
bool Host::OpenScript() {
    if (m_options.inputScript.empty()) return true;
    std::string error;
    m_script = InputScript::Load(m_options.inputScript, error);
    if (!m_script) Fail("input script " + error);
    return m_script.has_value();
}

// The recording opens last, so that a run that cannot start leaves an existing file as it was. It
// starts with the screen size.
bool Host::OpenRecording() {
    if (m_options.recordPath.empty()) return true;
    std::string error;
    if (!m_recorder.Open(m_options.recordPath, error)) {
        Fail("recording " + error);
        return false;
    }
    InputEvent size;
    size.frame = 1;
    size.kind = InputEventKind::Resize;
    size.width = Screen::Width();
    size.height = Screen::Height();
    m_recorder.Record(size);
    return true;
}

bool Host::OpenWindow() {
    std::string error;
    m_window = HostWindow::Open(m_options.headless, m_options.width, m_options.height, error);
    if (!m_window) {
        Fail(error);
        return false;
    }
    const DrawableSize pixels = m_window->PixelSize();
    Screen::SetSize(std::max(pixels.width, 1), std::max(pixels.height, 1));
    Screen::SetDpi(DisplayDpi(m_window->Sdl(), m_window->IsOffscreen()));
    m_source = SdlInputSource(m_window->Sdl());
    Input::Install();
    Input::SetTouchSupported(SDL_GetNumTouchDevices() > 0);
    Graphics::Install();
    UIRendering::Install(); // canvases draw after every camera
    if (m_options.fixedStep > 0) {
        m_step = float(m_options.fixedStep);
        Time::SetFixedStep(m_step);
    }
    return true;
}

bool Host::LoadScene() {
    // A refused scene is logged by the loader itself, naming the file, the object and the field.
    const bool loaded = bool(SceneManager::LoadScene(m_options.scene));
    m_failed = m_failed || !loaded;
    return loaded;
}

void Host::Finish() {
    Application::NotifyQuit();
    EndRecording();
    std::string error;
    if (!m_options.dumpPath.empty() && !SceneDump::Save(m_options.dumpPath, error)) Fail(error);
    if (!m_recorder.Close(error)) Fail(error);
    for (const ScreenshotRequest& shot : m_options.screenshots)
        if (shot.frame > m_lastFrame)
            Fail("no screenshot of frame " + std::to_string(shot.frame) + " (" + shot.path +
                 "): the run ended after frame " + std::to_string(m_lastFrame));
}

// Scene objects and resources go while the GL context still exists.
void Host::Stop() {
    m_heap.Release();
    Engine::Reset();
    Resources::UnloadAll();
    AssetReader::Use(nullptr); // the next run chooses its assets anew
    Input::Reset();
    m_source = SdlInputSource();
    m_window.reset();
}

// ---------------------------------------------------------------------------------------------------
// Frames

// --frames if given; else to the end of the input script; else until the window closes, or one
// frame when there is no window to close.
int64_t Host::FrameBudget() const {
    if (m_options.frames >= 0) return m_options.frames;
    if (m_script) return std::max<int64_t>(m_script->LastFrame(), 1);
    return m_window->IsOffscreen() ? 1 : -1;
}

void Host::Loop() {
    const int64_t budget = FrameBudget();
    for (int64_t frame = 1; budget < 0 || frame <= budget; ++frame) {
        if (!DeliverEvents(frame)) break;
        m_window->KeepContext();
        RecordStep(frame);
        m_recorder.Flush(); // before the frame runs: a recording of a crash holds what caused it
        Engine::RunFrame();
        m_lastFrame = frame;
        if (m_driver && !m_driver->AfterFrame(frame)) {
            m_failed = true;
            break;
        }
        TakeScreenshots(frame);
        m_window->Present();
        m_firstFrame.Presented();
        m_heap.Release();
    }
}

bool Host::DeliverEvents(int64_t frame) {
    for (const InputEvent& event : GatherEvents(frame)) {
        Record(event);
        if (!Dispatch(event)) return false;
    }
    return true;
}

// While a script or a driver plays, live input is ignored; closing the window still ends the run.
std::vector<InputEvent> Host::GatherEvents(int64_t frame) {
    std::vector<InputEvent> live = m_source.Poll(frame);
    if (!m_script && !m_driver) return live;
    std::vector<InputEvent> events = m_driver ? m_driver->Events(frame) : m_script->TakeFrame(frame);
    for (const InputEvent& event : live)
        if (event.kind == InputEventKind::Quit) events.push_back(event);
    return events;
}

void Host::Record(const InputEvent& event) {
    if (!m_recorder.IsOpen()) return;
    m_recorder.Record(event);
    if (event.kind == InputEventKind::Step) m_stepRecordedIn = event.frame;
    if (event.kind == InputEventKind::Quit) m_quitRecorded = true;
}

bool Host::Dispatch(const InputEvent& event) {
    switch (event.kind) {
    case InputEventKind::Focus:
        Application::NotifyFocus(event.on);
        break;
    case InputEventKind::Pause:
        Application::NotifyPause(event.on);
        break;
    case InputEventKind::Quit:
        return false;
    case InputEventKind::Resize: {
        const DrawableSize pixels = m_window->PixelSize();
        if (pixels.width != event.width || pixels.height != event.height)
            m_window->Resize(event.width, event.height);
        Screen::SetSize(event.width, event.height);
        break;
    }
    case InputEventKind::Step:
        m_step = event.seconds;
        Time::SetFixedStep(m_step);
        break;
    default:
        Input::QueueEvent(event);
        break;
    }
    return true;
}

// While recording, the frame's step is pinned (the fixed one in force, or the real time the last
// frame took) and written for every frame, so that the recording reaches the last frame that began.
void Host::RecordStep(int64_t frame) {
    if (!m_recorder.IsOpen()) return;
    const float seconds = m_step > 0 ? m_step : m_pacer.Next();
    if (m_step == 0) Time::SetFixedStep(seconds);
    if (m_stepRecordedIn == frame) return; // the script's own step line
    InputEvent step;
    step.frame = frame;
    step.kind = InputEventKind::Step;
    step.seconds = seconds;
    Record(step);
}

// A run that ended without a quit event ends its recording with one, so that a replay stops after
// the same frame.
void Host::EndRecording() {
    if (m_quitRecorded) return;
    InputEvent quit;
    quit.frame = m_lastFrame + 1;
    quit.kind = InputEventKind::Quit;
    Record(quit);
}

void Host::TakeScreenshots(int64_t frame) {
    for (const ScreenshotRequest& shot : m_options.screenshots) {
        if (shot.frame != frame) continue;
        std::string error;
        if (!Graphics::SaveScreenshot(shot.path, error))
            Fail("screenshot of frame " + std::to_string(frame) + ": " + error);
    }
}

} // namespace fig
