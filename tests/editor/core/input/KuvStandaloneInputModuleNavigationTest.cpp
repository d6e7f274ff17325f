// The editor's UI input module sends the selected object its navigation events before it handles
// touches and the mouse, with the mouse switched on or off.
#include "editor/core/KuvStandaloneInputModule.h"

#include "platform/ui/AxisEventData.h"
#include "platform/ui/Button.h"
#include "platform/ui/EventHandlers.h"
#include "platform/ui/EventSystem.h"
#include "tests/editor/core/input/EditorInputTest.h"
#include "tests/editor/core/input/UIScene.h"

#include <string>
#include <vector>

namespace fig::editor::test {
namespace {

using Events = std::vector<std::string>;

// Writes the events of all its handlers into one list, so a test can compare their order across
// kinds and not just their number.
class SelectedRecorder final : public Behaviour,
                               public IUpdateSelectedHandler,
                               public IMoveHandler,
                               public ISubmitHandler,
                               public IPointerDownHandler,
                               public ISelectHandler {
    FIG_OBJECT(SelectedRecorder, Behaviour)
public:
    Events events;
    // When set, the update event is marked as used, which keeps the module from sending move and
    // submit in that frame.
    bool useUpdate = false;

    void OnUpdateSelected(BaseEventData& data) override {
        events.push_back("update");
        if (useUpdate) data.Use();
    }
    void OnMove(AxisEventData&) override { events.push_back("move"); }
    void OnSubmit(BaseEventData&) override { events.push_back("submit"); }
    void OnPointerDown(PointerEventData&) override { events.push_back("down"); }
    void OnSelect() override {} // so that a press on it keeps it selected
};
FIG_DEFINE_TYPE(SelectedRecorder, t) {}

// Buttons A (10,10 100×100) and B (200,10 100×100), and a recorder R (10,200 100×100).
class KuvStandaloneInputModuleNavigationTest : public EditorInputTest {
protected:
    void SetUp() override {
        EditorInputTest::SetUp();
        Transform* root = MakeUI("UI")->GetTransform();
        a = MakeButton("A", root, {10, 10, 100, 100});
        b = MakeButton("B", root, {200, 10, 100, 100});
        recorder = MakeImage("R", root, {10, 200, 100, 100})->GetSceneObject()->AddComponent<SelectedRecorder>();
        SceneObject* system = SceneObject::Create("EventSystem");
        eventSystem = system->AddComponent<EventSystem>();
        module = system->AddComponent<KuvStandaloneInputModule>();
        // Parks the mouse at (500, 900), outside all three areas, so that it points at none of
        // them while keys and touches are tested.
        Frame({MouseTo(500, 900)});
    }

    // The click handler keeps the name pointer, not a copy of the text, so the name must outlive
    // the button. String literals do.
    fig::Button* MakeButton(const char* name, Transform* root, const Rect& area) {
        auto* button = MakeImage(name, root, area)->GetSceneObject()->AddComponent<fig::Button>();
        button->onClick.Add([this, name] { clicks.push_back(name); });
        return button;
    }
    // Down and up take a frame each, so every call is a complete, new key press.
    static void Press(KeyCode key) {
        Frame({Key(InputEventKind::KeyDown, key)});
        Frame({Key(InputEventKind::KeyUp, key)});
    }

    fig::Button* a = nullptr;
    fig::Button* b = nullptr;
    SelectedRecorder* recorder = nullptr;
    EventSystem* eventSystem = nullptr;
    KuvStandaloneInputModule* module = nullptr;
    std::vector<std::string> clicks;
};

TEST_F(KuvStandaloneInputModuleNavigationTest, TheUpdateEventComesFirstEveryFrameThenTheTouches) {
    // The object is selected directly, without a press, so the first frame already sends it an
    // update.
    eventSystem->SetSelectedObject(recorder->GetSceneObject());
    Frame();
    Frame({Finger(InputEventKind::TouchBegin, 0, 50, 250)});
    Frame({Finger(InputEventKind::TouchEnd, 0, 50, 250)});
    // Three frames give three updates. The touch at (50, 250) lies inside R, and its down follows
    // the second update because navigation runs before touches. The touch end adds nothing, as the
    // recorder has no handler for it.
    EXPECT_EQ(recorder->events, (Events{"update", "update", "down", "update"}));
}

TEST_F(KuvStandaloneInputModuleNavigationTest, ArrowsAndReturnNavigateAndClickWithTheMouseOff) {
    module->SetUseMouse(false);
    a->Select();
    // B lies to the right of A at the same height, so the right arrow moves the selection from A
    // to B.
    Press(KeyCode::RightArrow);
    EXPECT_EQ(eventSystem->CurrentSelectedObject(), b->GetSceneObject());
    Press(KeyCode::Return);
    // Return reaches only the object selected at that moment, so A is not clicked.
    EXPECT_EQ(clicks, (std::vector<std::string>{"B"}));
    EXPECT_TRUE(log.empty());
}

TEST_F(KuvStandaloneInputModuleNavigationTest, AUsedUpdateOrNavigationOffSendsNoMoveOrSubmit) {
    struct Case {
        const char* name;
        bool useUpdate;
        bool sendNavigation;
        Events expected;
    };
    // Both keys go down in one frame, and the order expected is update, move, submit. The update
    // is sent in all three cases: using it or switching navigation off holds back only the other
    // two.
    const Case cases[] = {
        {"both sent", false, true, {"update", "move", "submit"}},
        {"update used", true, true, {"update"}},
        {"navigation off", false, false, {"update"}},
    };
    // One selection serves all cases, because the recorder only notes a move and does not pass the
    // selection on.
    eventSystem->SetSelectedObject(recorder->GetSceneObject());
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        recorder->useUpdate = c.useUpdate;
        eventSystem->SetSendNavigationEvents(c.sendNavigation);
        // Clearing just before the key frame also drops the update that the release frame of the
        // previous case recorded.
        recorder->events.clear();
        Frame({Key(InputEventKind::KeyDown, KeyCode::DownArrow), Key(InputEventKind::KeyDown, KeyCode::Return)});
        EXPECT_EQ(recorder->events, c.expected);
        // Without this release the keys would still be held in the next case and would not count
        // as new presses.
        Frame({Key(InputEventKind::KeyUp, KeyCode::DownArrow), Key(InputEventKind::KeyUp, KeyCode::Return)});
    }
}

// The fixture selects nothing, and an arrow key must not pick a first object by itself. Return
// then has no target, and the recorder does not even get an update.
TEST_F(KuvStandaloneInputModuleNavigationTest, WithNothingSelectedKeysDoNothing) {
    Press(KeyCode::RightArrow);
    Press(KeyCode::Return);
    EXPECT_EQ(eventSystem->CurrentSelectedObject(), nullptr);
    EXPECT_TRUE(clicks.empty());
    EXPECT_TRUE(recorder->events.empty());
}

} // namespace
} // namespace fig::editor::test
