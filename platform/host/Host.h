#pragma once
// Host: the application shell around the engine.
//
//   return Host(options).Run();
//
// It opens the window (or an offscreen one), makes the GL context, loads the scene, then runs
// frames; until the first present, start-up allocates on huge pages (StartupHeap.h). Before each frame it gathers that frame's events, live from SDL or from the input script,
// records them when asked, and delivers them: input to the input state, focus and pause to
// Application, sizes to Screen, time steps to Time; a quit ends the run before the frame. After the
// frame it takes the screenshots asked for and presents the picture; after the first present it
// reports the time to a watching process when asked (FirstFrameReport.h). At exit it tells the
// application, writes the scene dump and closes the recording.
//
// When recording on the real clock, every frame's time step is fixed to the real time it took and
// recorded too (FramePacer.h); the recording also starts with the screen size. So a replay of the
// recording repeats the session's time steps, screen size and events exactly.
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

class Host {
public:
    explicit Host(CommandLine options);
    ~Host();
    Host(const Host&) = delete;
    Host& operator=(const Host&) = delete;

    // Runs the program from a reset engine (Engine::Reset, Input::Reset) and resets it again at the
    // end; 0 on success, 1 when anything failed (each failure written to stderr).
    int Run();

private:
    bool Start();
    bool OpenFiles();
    bool OpenWindow();
    bool LoadScene();
    void Loop();
    // Gathers, records and delivers the frame's events; false when one of them quits.
    bool DeliverEvents(int64_t frame);
    std::vector<InputEvent> GatherEvents(int64_t frame);
    void Record(const InputEvent& event);
    bool Dispatch(const InputEvent& event);
    void FixRecordedStep(int64_t frame);
    void TakeScreenshots(int64_t frame);
    void Finish();
    void Stop();
    int64_t FrameBudget() const;
    void Fail(const std::string& message);

    CommandLine m_options;
    std::unique_ptr<HostWindow> m_window;
    SdlInputSource m_source;
    std::optional<InputScript> m_script;
    InputRecorder m_recorder;
    FramePacer m_pacer;
    FirstFrameReport m_firstFrame;
    StartupHeap m_heap; // from the start to the first present
    float m_step = 0;         // the fixed step in force (command line or script); 0 for the real clock
    float m_recordedStep = 0; // the last step written to the recording
    int64_t m_lastFrame = 0;  // the last frame run
    bool m_failed = false;
};

} // namespace fig
