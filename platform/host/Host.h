#pragma once
// Host: the application shell around the engine.
//
//   return Host(options).Run();
//
// It reads the input script, opens the window (or an offscreen one), makes the GL context, loads
// the scene, opens the recording, then runs frames; until the first present, start-up allocates on
// huge pages (StartupHeap.h). Before each frame it gathers that frame's events, live from SDL or
// from the input script, records them when asked, and delivers them: input to the input state,
// focus and pause to Application, sizes to Screen, time steps to Time; a quit ends the run before
// the frame. A GL context lost in the background is then adopted or made anew (HostWindow.h). After the frame it takes the screenshots asked for and presents the picture; after the
// first present it reports the time to a watching process when asked (FirstFrameReport.h). At exit
// it tells the application, writes the scene dump and closes the recording.
//
// A recording starts with the screen size and holds every frame's time step: the fixed one, or on
// the real clock the real time the frame before took (FramePacer.h). Each frame's lines are on disk
// before the frame runs, and a run that ends without a quit event gets one after its last frame. So
// a replay of the recording repeats the session's screen size, time steps, events and length.
//
// A HostDriver, when given, stands in for the input script: it makes each frame's events (live
// input is then ignored but for a quit) and looks at the scene after each frame, and can stop the
// run as failed.
#include "platform/host/CommandLine.h"
#include "platform/host/FirstFrameReport.h"
#include "platform/host/FramePacer.h"
#include "platform/host/StartupHeap.h"
#include "platform/input/InputRecorder.h"
#include "platform/input/InputScript.h"
#include "platform/input/SdlInputSource.h"

#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace fig {

class HostWindow;

class HostDriver {
public:
    virtual ~HostDriver() = default;
    // The events delivered before `frame` runs.
    virtual std::vector<InputEvent> Events(int64_t frame) = 0;
    // After `frame` ran; false ends the run as failed (the driver reports why).
    virtual bool AfterFrame(int64_t frame) = 0;
};

class Host {
public:
    // The driver, when not null, outlives the Host.
    explicit Host(CommandLine options, HostDriver* driver = nullptr);
    ~Host();
    Host(const Host&) = delete;
    Host& operator=(const Host&) = delete;

    // Runs the program from a reset engine (Engine::Reset, Input::Reset) and resets it again at the
    // end; 0 on success, 1 when anything failed (each failure written to stderr).
    int Run();

private:
    bool Start();
    bool OpenScript();
    bool OpenAssets();
    bool OpenWindow();
    bool LoadScene();
    bool OpenRecording();
    void Loop();
    // Gathers, records and delivers the frame's events; false when one of them quits.
    bool DeliverEvents(int64_t frame);
    std::vector<InputEvent> GatherEvents(int64_t frame);
    void Record(const InputEvent& event);
    bool Dispatch(const InputEvent& event);
    void RecordStep(int64_t frame);
    void EndRecording();
    void TakeScreenshots(int64_t frame);
    void Finish();
    void Stop();
    int64_t FrameBudget() const;
    void Fail(const std::string& message);

    CommandLine m_options;
    HostDriver* m_driver = nullptr;
    std::unique_ptr<HostWindow> m_window;
    SdlInputSource m_source;
    std::optional<InputScript> m_script;
    InputRecorder m_recorder;
    FramePacer m_pacer;
    FirstFrameReport m_firstFrame;
    StartupHeap m_heap; // from the start to the first present
    float m_step = 0;         // the fixed step in force (command line or script); 0 for the real clock
    int64_t m_stepRecordedIn = 0; // the last frame whose step line is in the recording
    bool m_quitRecorded = false;
    int64_t m_lastFrame = 0; // the last frame run
    bool m_failed = false;
};

} // namespace fig
