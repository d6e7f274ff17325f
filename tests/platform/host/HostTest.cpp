// The application shell run in-process, headless: recording and replay, script delivery, failures.
#include "platform/host/Host.h"

#include "platform/core/Behaviour.h"
#include "platform/core/Log.h"
#include "platform/core/SceneObject.h"
#include "platform/core/Time.h"
#include "platform/core/Transform.h"
#include "platform/input/Input.h"

#include <SDL.h>
#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <map>
#include <nlohmann/json.hpp>
#include <sstream>
#include <unistd.h>

namespace fig {
namespace {

// Moves, turns and toggles with input, so that the dump shows whether every event arrived and when.
class InputFollower : public Behaviour {
    FIG_OBJECT(InputFollower, Behaviour)
public:
    // Sums input into the position frame by frame, so an event that is lost, doubled or moved to
    // another frame tends to leave a different final position. z gathers the frame times, which
    // makes differing steps visible too.
    void Update() override {
        Vector3 p = GetTransform()->LocalPosition();
        p.x += Input::GetAxis("Horizontal") + Input::GetAxis("Mouse X");
        p.y += Input::GetAxis("Mouse Y") + Input::GetAxis("Mouse ScrollWheel");
        p.z += Time::DeltaTime();
        for (int i = 0; i < Input::TouchCount(); ++i) {
            const Touch touch = Input::GetTouch(i);
            p.x += touch.deltaPosition.x * 0.01f;
            // Packs tap count and phase into one number: a second tap in a phase numbered 3 adds
            // 23, so a change in either shows in y.
            p.y += float(touch.tapCount * 10 + int(touch.phase));
        }
        // A jump far larger than the summed frame times of these short runs, so a press stands out
        // from the time in z.
        if (Input::GetMouseButtonDown(0)) p.z += 100;
        GetTransform()->SetLocalPosition(p);
        // The marker is the first child. The count is checked first so that the behaviour can also
        // sit on an object without children.
        if (Input::GetKeyDown(KeyCode::Space) && GetTransform()->ChildCount() > 0) {
            SceneObject* marker = GetTransform()->GetChild(0)->GetSceneObject();
            marker->SetActive(!marker->ActiveSelf());
        }
    }
    // Focus goes to the x scale (1 or 3) and pause to the y scale (1 or 5), so the dump tells the
    // two apart and neither overwrites the other.
    void OnApplicationFocus(bool focused) override { SetScale(0, focused ? 1.0f : 3.0f); }
    void OnApplicationPause(bool paused) override { SetScale(1, paused ? 5.0f : 1.0f); }

private:
    // Reads the scale back and changes one axis, which keeps what the other callback has stored.
    void SetScale(int axis, float value) {
        Vector3 s = GetTransform()->LocalScale();
        s[axis] = value;
        GetTransform()->SetLocalScale(s);
    }
};
FIG_DEFINE_TYPE(InputFollower, t) {
    (void)t;
}

// Stands in for a person at the keyboard and screen: pushes planned SDL events during a frame, for
// the host to poll before the next one.
class SdlEventPusher : public Behaviour {
    FIG_OBJECT(SdlEventPusher, Behaviour)
public:
    // Events keyed by the frame that pushes them. The host polls them before the next frame, so
    // what is planned for frame 1 is recorded as frame 2. The map is static because the scene
    // creates the component, and it lasts until a test clears it.
    static std::map<int64_t, std::vector<SDL_Event>>& Plan() {
        static std::map<int64_t, std::vector<SDL_Event>> plan;
        return plan;
    }
    void Update() override {
        // Looking up a frame without a plan inserts an empty list, so the loop simply does
        // nothing.
        for (SDL_Event& e : Plan()[Time::FrameCount()])
            SDL_PushEvent(&e);
    }
};
FIG_DEFINE_TYPE(SdlEventPusher, t) {
    (void)t;
}

// Loses the GL context as a phone does while the app is in the background: deletes it behind the
// renderer's back and, like SDL, makes a new one and reports the reset, or leaves none.
class ContextLoser : public Behaviour {
    FIG_OBJECT(ContextLoser, Behaviour)
public:
    // Chooses between the two ways a context can be lost. It is static, so a test that sets it to
    // false has to put it back.
    static inline bool platformMakesNew = true;
    void OnApplicationPause(bool paused) override {
        if (!paused) return;
        // Taken first, because after the current context is deleted SDL has no current window to
        // return.
        SDL_Window* window = SDL_GL_GetCurrentWindow();
        SDL_GL_DeleteContext(SDL_GL_GetCurrentContext());
        if (!platformMakesNew) return;
        // A failed assertion returns from this callback only; the run goes on and the test is
        // marked as failed.
        ASSERT_NE(SDL_GL_CreateContext(window), nullptr) << SDL_GetError();
        SDL_Event reset{};
        reset.type = SDL_RENDER_DEVICE_RESET;
        SDL_PushEvent(&reset);
    }
};
FIG_DEFINE_TYPE(ContextLoser, t) {
    (void)t;
}

// Notes, while each frame runs, whether the recording file already holds that frame's step line.
class RecordingReader : public Behaviour {
    FIG_OBJECT(RecordingReader, Behaviour)
public:
    // Path of the recording to look into; empty turns the reader off, as in the tests that do not
    // set it.
    static std::string& File() {
        static std::string file;
        return file;
    }
    static std::vector<int64_t>& FramesFound() {
        static std::vector<int64_t> frames;
        return frames;
    }
    void Update() override {
        if (File().empty()) return;
        // Opened afresh each frame through a separate stream, so it finds only what the host has
        // already passed on to the file, not what still sits in a buffer.
        std::ifstream in(File());
        // The comma after the number keeps frame 1 from matching the line of frame 10.
        const std::string line = "{\"frame\":" + std::to_string(Time::FrameCount()) + ",\"kind\":\"step\"";
        // Reads on after a match, so a step line written twice would list the frame twice and fail
        // the comparison in the test.
        for (std::string text; std::getline(in, text);)
            if (text.rfind(line, 0) == 0) FramesFound().push_back(Time::FrameCount());
    }
};
FIG_DEFINE_TYPE(RecordingReader, t) {
    (void)t;
}

// The tests index the dump by this order: object 0 is the Follower and object 1 the Marker. The
// Marker has to stay the Follower's first child, as that is the object the space key toggles.
constexpr const char* kScene = R"({"format": "figurine-scene", "version": 1, "objects": [
  {"id": 1, "name": "Follower", "components": [
    {"id": 2, "type": "Transform"}, {"id": 3, "type": "InputFollower"}, {"id": 4, "type": "SdlEventPusher"}]},
  {"id": 5, "name": "Marker", "parent": 1, "components": [{"id": 6, "type": "Transform"}]},
  {"id": 7, "name": "Reader", "components": [{"id": 8, "type": "Transform"}, {"id": 9, "type": "RecordingReader"}]}
]})";

// Cameras, a render texture shown in the scene, lit meshes, and the context loser.
constexpr const char* kRenderedScene = R"({"format": "figurine-scene", "version": 1, "objects": [
  {"id": 1, "name": "Main Camera", "components": [
    {"id": 2, "type": "Transform", "fields": {"localPosition": [0, 2.4, -6], "localRotation": [0.1305262, 0, 0, 0.9914449]}},
    {"id": 3, "type": "Camera", "fields": {"clearFlags": 2, "backgroundColor": [0.11, 0.13, 0.17, 1]}},
    {"id": 4, "type": "SdlEventPusher"}, {"id": 5, "type": "ContextLoser"}]},
  {"id": 6, "name": "Monitor", "parent": 1, "layer": 8, "components": [
    {"id": 7, "type": "Transform", "fields": {"localPosition": [0, 1.0, 3]}},
    {"id": 8, "type": "MeshFilter"}, {"id": 9, "type": "MeshRenderer"},
    {"id": 10, "type": "PrimitiveMesh", "fields": {"shape": 5}},
    {"id": 11, "type": "ShaderMaterial", "fields": {"shader": "Unlit/Texture"}},
    {"id": 12, "type": "CameraFeed", "fields": {"camera": {"ref": 14}, "width": 64, "height": 64}}]},
  {"id": 13, "name": "Top Camera", "components": [
    {"id": 15, "type": "Transform", "fields": {"localPosition": [0, 7.5, 0], "localRotation": [0.7071068, 0, 0, 0.7071068]}},
    {"id": 14, "type": "Camera", "fields": {"clearFlags": 2, "backgroundColor": [0.06, 0.09, 0.22, 1], "depth": -1,
                                           "cullingMask": 4294967039}}]},
  {"id": 16, "name": "Sun", "components": [
    {"id": 17, "type": "Transform", "fields": {"localRotation": [0.4190027, 0.1182969, -0.0551628, 0.8985542]}},
    {"id": 18, "type": "Light", "fields": {"type": 1}}]},
  {"id": 19, "name": "Cube", "components": [
    {"id": 20, "type": "Transform", "fields": {"localPosition": [-0.9, 0.5, 0.3]}},
    {"id": 21, "type": "MeshFilter"}, {"id": 22, "type": "MeshRenderer"},
    {"id": 23, "type": "PrimitiveMesh", "fields": {"shape": 3}},
    {"id": 24, "type": "ShaderMaterial", "fields": {"color": [0.95, 0.45, 0.15, 1]}}]}
]})";

// Only the key symbol is filled in; the zeroed rest means no modifiers and no repeat.
SDL_Event Key(Uint32 type, SDL_Keycode key) {
    SDL_Event e{};
    e.type = type;
    e.key.keysym.sym = key;
    return e;
}
SDL_Event Motion(int x, int y) {
    SDL_Event e{};
    e.type = SDL_MOUSEMOTION;
    e.motion.x = x, e.motion.y = y;
    return e;
}
SDL_Event Button(Uint32 type) {
    SDL_Event e{};
    e.type = type;
    e.button.button = SDL_BUTTON_LEFT;
    return e;
}
// Sets only the precise scroll amount; the whole-number y stays 0.
SDL_Event Wheel(float y) {
    SDL_Event e{};
    e.type = SDL_MOUSEWHEEL;
    e.wheel.preciseY = y;
    return e;
}
// SDL gives finger positions as fractions of the window from 0 to 1, not as pixels. The touch id
// is the same for all fingers, so the finger id alone tells them apart.
SDL_Event Finger(Uint32 type, SDL_FingerID id, float x, float y) {
    SDL_Event e{};
    e.type = type;
    e.tfinger.touchId = 9, e.tfinger.fingerId = id, e.tfinger.x = x, e.tfinger.y = y;
    return e;
}
SDL_Event AppEvent(Uint32 type) {
    SDL_Event e{};
    e.type = type;
    return e;
}
SDL_Event Window(Uint8 event) {
    SDL_Event e{};
    e.type = SDL_WINDOWEVENT;
    e.window.event = event;
    return e;
}

// Binary mode keeps PNG bytes intact. A file that cannot be opened reads as an empty string, so
// two absent files would compare equal; the tests therefore also check a size or parse the
// content.
std::string ReadFile(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

class HostTest : public ::testing::Test {
protected:
    void SetUp() override {
        (void)InputFollower::StaticType();
        (void)SdlEventPusher::StaticType();
        (void)RecordingReader::StaticType();
        (void)ContextLoser::StaticType();
        // The plan and the reader's lists are static and would otherwise carry over from an
        // earlier test in the same process.
        SdlEventPusher::Plan().clear();
        RecordingReader::File().clear();
        RecordingReader::FramesFound().clear();
        // The process id and the test name together keep parallel test programs, and the tests
        // within one, in separate folders.
        m_dir = std::filesystem::temp_directory_path() /
                ("figurine-host-test-" + std::to_string(getpid()) + "-" +
                 ::testing::UnitTest::GetInstance()->current_test_info()->name());
        std::filesystem::remove_all(m_dir);
        std::filesystem::create_directories(m_dir);
        // The default scene; a test that needs another one overwrites this file or passes its own
        // --scene.
        Write("scene.json", kScene);
    }
    void TearDown() override {
        SdlEventPusher::Plan().clear();
        std::filesystem::remove_all(m_dir);
    }

    std::string Path(const std::string& name) const { return (m_dir / name).string(); }
    void Write(const std::string& name, const std::string& text) const {
        std::ofstream(m_dir / name) << text;
    }

    // Runs the host with the scene and the arguments; returns the exit status and keeps stderr.
    int Run(std::vector<std::string> args, HostDriver* driver = nullptr) {
        // Goes in front, so that an option repeated by the test comes later and takes effect, as
        // the tests that pass their own --scene rely on.
        args.insert(args.begin(), {"--headless", "--size", "120x200", "--scene", Path("scene.json")});
        const CommandLineResult parsed = ParseCommandLine(args);
        EXPECT_TRUE(parsed.Ok()) << parsed.error;
        ::testing::internal::CaptureStderr();
        // Capturing starts after parsing, so m_stderr holds just what the host itself said. The
        // Host is a temporary and is gone before the captured text is fetched.
        const int status = Host(parsed.options, driver).Run();
        m_stderr = ::testing::internal::GetCapturedStderr();
        return status;
    }

    std::filesystem::path m_dir;
    std::string m_stderr;
};

// ---------------------------------------------------------------------------------------------------
// Record and replay

TEST_F(HostTest, LiveSessionOnTheRealClockReplaysToTheSameState) {
    // A spread of key, mouse, wheel, touch and window events over six frames. Since they are
    // polled one frame later, frame 6 of the plan takes effect in frame 7 of a ten-frame run.
    auto& plan = SdlEventPusher::Plan();
    plan[1] = {Key(SDL_KEYDOWN, SDLK_d), Motion(10, 10)};
    plan[2] = {Motion(40, 30), Button(SDL_MOUSEBUTTONDOWN)};
    plan[3] = {Key(SDL_KEYUP, SDLK_d), Wheel(1), Finger(SDL_FINGERDOWN, 55, 0.5f, 0.5f)};
    plan[4] = {Finger(SDL_FINGERMOTION, 55, 0.75f, 0.5f), Key(SDL_KEYDOWN, SDLK_SPACE),
               Window(SDL_WINDOWEVENT_FOCUS_LOST)};
    plan[5] = {Finger(SDL_FINGERUP, 55, 0.75f, 0.5f), Button(SDL_MOUSEBUTTONUP), Key(SDL_KEYUP, SDLK_SPACE)};
    plan[6] = {Finger(SDL_FINGERDOWN, 56, 0.75f, 0.5f), Finger(SDL_FINGERUP, 56, 0.75f, 0.5f),
               Window(SDL_WINDOWEVENT_MINIMIZED)};
    // No --fixed-dt, so frame times differ from run to run and the recording has to carry them for
    // the replay to match.
    ASSERT_EQ(Run({"--frames", "10", "--record", Path("live.jsonl"), "--dump", Path("live.json")}), 0)
        << m_stderr;
    // The plan is still in place and pushes the same SDL events again, so equal dumps also require
    // that they are not applied on top of the recorded ones.
    ASSERT_EQ(Run({"--input", Path("live.jsonl"), "--dump", Path("replay.json")}), 0) << m_stderr;

    const std::string live = ReadFile(Path("live.json"));
    EXPECT_EQ(ReadFile(Path("replay.json")), live);
    const std::string recording = ReadFile(Path("live.jsonl"));
    EXPECT_NE(recording.find(R"({"frame":1,"kind":"resize","width":120,"height":200})"), std::string::npos)
        << recording;
    // Pushed during frame 1 and so recorded for frame 2.
    EXPECT_NE(recording.find(R"({"frame":2,"kind":"keyDown","key":"D"})"), std::string::npos) << recording;
    // The finger at 0.5, 0.5 of a 120x200 screen lands in the middle of pixel positions 0 to 119
    // and 0 to 199, which is 59.5, 99.5.
    EXPECT_NE(recording.find(R"({"frame":4,"kind":"touchBegin","finger":0,"x":59.5,"y":99.5})"),
              std::string::npos)
        << recording;
    EXPECT_NE(recording.find(R"({"frame":7,"kind":"pause","paused":true})"), std::string::npos) << recording;
    // Even on the real clock the first frame takes a set step of 1/60 s, written here as the
    // nearest float.
    EXPECT_NE(recording.find(R"({"frame":1,"kind":"step","dt":0.016666668})"), std::string::npos)
        << recording;
    EXPECT_NE(recording.find(R"({"frame":10,"kind":"step")"), std::string::npos)
        << recording; // every frame's own

    // The events did something: the marker was toggled, focus and pause reached the behaviour.
    const nlohmann::json dump = nlohmann::json::parse(live);
    EXPECT_EQ(dump["objects"][1]["path"], "/Follower/Marker");
    EXPECT_EQ(dump["objects"][1]["activeSelf"], false);
    // 3 comes from the lost focus in frame 5 and 5 from the pause in frame 7; neither is undone
    // before the run ends.
    EXPECT_EQ(dump["objects"][0]["scale"], nlohmann::json::array({3.0, 5.0, 1.0}));
}

TEST_F(HostTest, ScriptedSessionWithFixedStepReplaysToTheSameState) {
    // Touch 0 begins and ends within frame 3 and begins again nearby in frame 5, so the replay has
    // to keep both the order inside a frame and the gap between the taps. The second touch ends by
    // a cancel, not a lift.
    Write("script.jsonl", R"(# keys, mouse and a double tap
{"frame": 1, "kind": "keyDown", "key": "RightArrow"}
{"frame": 2, "kind": "mouseMove", "x": 5, "y": 5}
{"frame": 3, "kind": "mouseMove", "x": 25, "y": 0.5}
{"frame": 3, "kind": "touchBegin", "finger": 0, "x": 60, "y": 60}
{"frame": 3, "kind": "touchEnd", "finger": 0, "x": 60, "y": 60}
{"frame": 5, "kind": "touchBegin", "finger": 0, "x": 61, "y": 60}
{"frame": 6, "kind": "keyUp", "key": "RightArrow"}
{"frame": 7, "kind": "touchMove", "finger": 0, "x": 90, "y": 60}
{"frame": 8, "kind": "touchCancel", "finger": 0, "x": 90, "y": 60}
{"frame": 9, "kind": "mouseWheel", "x": 0, "y": -2}
)");
    // Without --frames the script decides the length of the run.
    ASSERT_EQ(Run({"--fixed-dt", "0.05", "--input", Path("script.jsonl"), "--record", Path("rec.jsonl"),
                   "--dump", Path("a.json")}),
              0)
        << m_stderr;
    // No --fixed-dt here: the recording's step line sets it.
    ASSERT_EQ(Run({"--input", Path("rec.jsonl"), "--dump", Path("b.json")}), 0) << m_stderr;
    const std::string a = ReadFile(Path("a.json"));
    EXPECT_EQ(ReadFile(Path("b.json")), a);
    EXPECT_EQ(nlohmann::json::parse(a)["frame"], 9); // ran to the script's last frame
}

// Without input or quit events the replay still runs as many frames as the recorded run.
TEST_F(HostTest, RecordingOfAFixedNumberOfFramesReplaysThemAll) {
    // The scene has no planned events here, so the recording holds hardly more than the start
    // size, the step and the end.
    ASSERT_EQ(Run({"--frames", "10", "--fixed-dt", "0.02", "--record", Path("r.jsonl"), "--dump", Path("a.json")}),
              0)
        << m_stderr;
    ASSERT_EQ(Run({"--input", Path("r.jsonl"), "--dump", Path("b.json")}), 0) << m_stderr;
    const std::string a = ReadFile(Path("a.json"));
    EXPECT_EQ(nlohmann::json::parse(a)["frame"], 10);
    EXPECT_EQ(ReadFile(Path("b.json")), a);
    const std::string recording = ReadFile(Path("r.jsonl"));
    // A quit takes effect before the frame it names, so frame 11 makes the replay stop after
    // running frame 10.
    EXPECT_NE(recording.find("{\"frame\":11,\"kind\":\"quit\"}\n"), std::string::npos) << recording;
}

// So that a recording of a session that crashes in a frame holds that frame's events.
TEST_F(HostTest, EachFrameIsRecordedBeforeItRuns) {
    // Set before the run, since the reader looks into this file from the first frame on.
    RecordingReader::File() = Path("r.jsonl");
    ASSERT_EQ(Run({"--frames", "4", "--record", Path("r.jsonl")}), 0) << m_stderr;
    // A list with a frame absent would mean that its step line reached the file only after the
    // frame had begun to run.
    EXPECT_EQ(RecordingReader::FramesFound(), (std::vector<int64_t>{1, 2, 3, 4}));
}

TEST_F(HostTest, RunThatCannotStartLeavesTheRecordingAlone) {
    // Opening the recording for writing would empty it, so this text survives only if the scene is
    // loaded before the file is opened.
    Write("r.jsonl", "an older recording\n");
    Write("broken.json", "{}");
    EXPECT_EQ(Run({"--scene", Path("broken.json"), "--record", Path("r.jsonl")}), 1);
    EXPECT_EQ(ReadFile(Path("r.jsonl")), "an older recording\n");
}

// ---------------------------------------------------------------------------------------------------
// Script delivery

TEST_F(HostTest, ScriptedHostEventsReachTheEngine) {
    // The step of 0.25 replaces the 0.5 from the command line from frame 4 on, and the quit ends
    // the run long before the limit of 20 frames.
    Write("script.jsonl", R"({"frame": 2, "kind": "resize", "width": 90, "height": 160}
{"frame": 2, "kind": "focus", "focused": false}
{"frame": 3, "kind": "pause", "paused": true}
{"frame": 4, "kind": "step", "dt": 0.25}
{"frame": 5, "kind": "quit"}
)");
    ASSERT_EQ(Run({"--fixed-dt", "0.5", "--frames", "20", "--input", Path("script.jsonl"), "--dump",
                   Path("d.json")}),
              0)
        << m_stderr;
    const nlohmann::json dump = nlohmann::json::parse(ReadFile(Path("d.json")));
    EXPECT_EQ(dump["frame"], 4); // the quit comes before frame 5
    EXPECT_EQ(dump["screen"]["width"], 90);
    EXPECT_EQ(dump["screen"]["height"], 160);
    const auto& follower = dump["objects"][0];
    EXPECT_EQ(follower["scale"], nlohmann::json::array({3.0, 5.0, 1.0}));
    // Frames 3 and 4 count although the pause arrived before frame 3: a pause is reported to
    // behaviours but does not stop their updates.
    EXPECT_EQ(follower["position"][2], 1.75); // three frames of 0.5 s, then one of 0.25 s
}

// Before frame 2 a resize and a lost focus; stops the run after frame `stopAfter` (0: never).
class FocusLosingDriver : public HostDriver {
public:
    explicit FocusLosingDriver(int64_t stopAfter) : m_stopAfter(stopAfter) {}
    // Called with the number of the frame about to run. The focus event leaves its flag at the
    // default, which the engine takes as a lost focus.
    std::vector<InputEvent> Events(int64_t frame) override {
        if (frame != 2) return {};
        InputEvent resize;
        resize.frame = frame;
        resize.kind = InputEventKind::Resize;
        resize.width = 90;
        resize.height = 160;
        InputEvent focus;
        focus.frame = frame;
        focus.kind = InputEventKind::Focus;
        return {resize, focus};
    }
    bool AfterFrame(int64_t frame) override {
        seen.push_back(frame);
        // Frames count from 1, so a stopAfter of 0 matches none and the run goes on to its own
        // end.
        return frame != m_stopAfter;
    }
    std::vector<int64_t> seen;

private:
    int64_t m_stopAfter;
};

TEST_F(HostTest, DriverEventsReachTheEngineAndItsVerdictEndsTheRun) {
    const struct {
        int64_t stopAfter;
        int status;
        std::vector<int64_t> seen;
    } cases[] = {{0, 0, {1, 2, 3, 4, 5}}, {3, 1, {1, 2, 3}}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.stopAfter);
        FocusLosingDriver driver(c.stopAfter);
        ASSERT_EQ(Run({"--fixed-dt", "0.5", "--frames", "5", "--dump", Path("d.json")}, &driver), c.status)
            << m_stderr;
        EXPECT_EQ(driver.seen, c.seen);
        // The dump is written in both cases, including the run that the driver ended with status
        // 1.
        const nlohmann::json dump = nlohmann::json::parse(ReadFile(Path("d.json")));
        EXPECT_EQ(dump["frame"], c.seen.back());
        EXPECT_EQ(dump["screen"]["width"], 90);
        EXPECT_EQ(dump["objects"][0]["scale"][0], 3.0); // the focus was lost
    }
}

TEST_F(HostTest, ScreenshotsAreWrittenAfterTheirFrame) {
    ASSERT_EQ(Run({"--frames", "3", "--screenshot", "2:" + Path("two.png"), "--screenshot",
                   "3:" + Path("three.png")}),
              0)
        << m_stderr;
    for (const char* name : {"two.png", "three.png"}) {
        const std::string png = ReadFile(Path(name));
        ASSERT_GE(png.size(), 8u) << name;
        // A PNG file opens with an eight-byte signature whose second to fourth bytes spell "PNG".
        EXPECT_EQ(png.substr(1, 3), "PNG") << name;
    }
}

// The context lost in the background (between frames 2 and 3) is adopted, or made anew on coming
// back to the foreground, and the frame after it is the picture before.
TEST_F(HostTest, ContextLostInTheBackgroundDrawsTheSameFrameAgain) {
    // Replaces the default scene, because Run passes the path of scene.json.
    Write("scene.json", kRenderedScene);
    for (const bool platformMakesNew : {true, false}) {
        SCOPED_TRACE(platformMakesNew ? "SDL made a new context and reported the reset" : "no context at all");
        ContextLoser::platformMakesNew = platformMakesNew;
        // Pushed together in frame 2 and polled together before frame 3, so the app goes to the
        // background and returns between two frames.
        SdlEventPusher::Plan()[2] = {AppEvent(SDL_APP_WILLENTERBACKGROUND), AppEvent(SDL_APP_DIDENTERFOREGROUND)};
        // Frame 2 is drawn with the old context and frame 4 after the loss. The fixed step keeps
        // real time out of the comparison.
        ASSERT_EQ(Run({"--frames", "4", "--fixed-dt", "0.02", "--screenshot", "2:" + Path("before.png"),
                       "--screenshot", "4:" + Path("after.png")}),
                  0)
            << m_stderr;
        const std::string before = ReadFile(Path("before.png")), after = ReadFile(Path("after.png"));
        // Guards the comparison below, which two empty strings would pass.
        ASSERT_GT(before.size(), 8u);
        // Compared inside EXPECT_TRUE so that a failure does not print two whole PNG files.
        EXPECT_TRUE(before == after) << "the picture changed with the context";
    }
    // The flag is static and the last pass left it false, so it is set back for later tests.
    ContextLoser::platformMakesNew = true;
}

// The time after the first present goes once to the descriptor FIGURINE_FIRST_FRAME_FD names,
// however many frames follow.
TEST_F(HostTest, FirstPresentIsReportedOnceToTheNamedDescriptor) {
    int fds[2];
    ASSERT_EQ(pipe(fds), 0);
    // Has to be in the environment before the host runs, and is removed right after so that later
    // tests do not write to a closed descriptor.
    setenv("FIGURINE_FIRST_FRAME_FD", std::to_string(fds[1]).c_str(), 1);
    const int status = Run({"--frames", "3"});
    unsetenv("FIGURINE_FIRST_FRAME_FD");
    // Closed before reading: this pipe blocks, and the loop below gets its end of file only once
    // no write end is open. The single short line fits in the pipe's buffer without a reader.
    close(fds[1]);
    std::string text;
    char buffer[256];
    for (ssize_t n; (n = read(fds[0], buffer, sizeof buffer)) > 0;) text.append(buffer, size_t(n));
    close(fds[0]);
    // Checked after the variable and the descriptors are cleaned up, so a failed run leaves
    // neither behind.
    EXPECT_EQ(status, 0) << m_stderr;
    ASSERT_FALSE(text.empty());
    EXPECT_EQ(text.find('\n'), text.size() - 1) << text;
    EXPECT_GT(std::stoll(text), 0);
}

// ---------------------------------------------------------------------------------------------------
// Failures

TEST_F(HostTest, FailuresAreReportedWithStatusOne) {
    Write("bad.jsonl",
          "{\"frame\": 1, \"kind\": \"quit\"}\n{\"frame\": 1, \"kind\": \"mouseDown\", \"button\": 9}\n");
    Write("broken.json", R"({"format": "figurine-scene", "version": 1, "objects": [{"id": 1, "name": 5}]})");
    struct Case {
        std::vector<std::string> args;
        // Text that must occur in stderr exactly once.
        std::string mentions;
    };
    const Case cases[] = {
        {{"--input", Path("bad.jsonl")}, "bad.jsonl: line 2: \"button\" must be between 0 and 4"},
        {{"--input", Path("missing.jsonl")}, "missing.jsonl: cannot be read"},
        {{"--record", Path("no/such/folder/rec.jsonl")}, "rec.jsonl: cannot be written"},
        {{"--scene", Path("broken.json")}, "broken.json: object"},
        {{"--scene", Path("absent.json")}, "absent.json could not be loaded"},
        {{"--frames", "2", "--screenshot", "3:" + Path("late.png")}, "no screenshot of frame 3"},
        {{"--frames", "1", "--screenshot", "1:" + Path("no/such/folder/x.png")}, "screenshot of frame 1"},
        {{"--frames", "1", "--dump", Path("no/such/folder/d.json")},
         "d.json: the scene dump cannot be written"},
    };
    for (const Case& c : cases) {
        // Covers failures before the first frame, such as an unreadable script, and after the last
        // one, such as a screenshot of frame 3 in a run of 2 frames; both return 1.
        EXPECT_EQ(Run(c.args), 1) << c.mentions;
        const size_t at = m_stderr.find(c.mentions);
        EXPECT_NE(at, std::string::npos) << m_stderr;
        // Searches again from just after the first match. If there was none, npos + 1 wraps to 0
        // and the search finds nothing once more, so only the check above fails.
        EXPECT_EQ(m_stderr.find(c.mentions, at + 1), std::string::npos) << "said twice:\n" << m_stderr;
    }
}

} // namespace
} // namespace fig
