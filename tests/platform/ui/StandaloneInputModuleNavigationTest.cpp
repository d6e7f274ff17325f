// The navigation events of the standalone input module: update, move, submit and cancel to the
// selected object, the rule that a used event ends the chain, move repeats, and typing.
#include "platform/ui/StandaloneInputModule.h"

#include "platform/ui/AxisEventData.h"
#include "platform/ui/Button.h"
#include "platform/ui/EventHandlers.h"
#include "platform/ui/InputField.h"
#include "tests/platform/ui/UIInputTest.h"

#include <string>
#include <vector>

namespace fig::test {
namespace {

using Log = std::vector<std::string>;

// None, like a value outside the enum, falls through to the last return. Without a default label,
// compilers can warn when an enumerator is added but not handled.
const char* NameOf(MoveDirection direction) {
    switch (direction) {
    case MoveDirection::Left: return "Left";
    case MoveDirection::Up: return "Up";
    case MoveDirection::Right: return "Right";
    case MoveDirection::Down: return "Down";
    case MoveDirection::None: break;
    }
    return "None";
}

// Logs the navigation events it receives in their order of arrival. The two flags make it mark an
// update or a move as used, which lets a test choose where the chain of events stops.
class NavigationRecorder final : public Behaviour,
                                 public IUpdateSelectedHandler,
                                 public IMoveHandler,
                                 public ISubmitHandler,
                                 public ICancelHandler {
    FIG_OBJECT(NavigationRecorder, Behaviour)
public:
    Log log;
    bool useUpdate = false;
    bool useMove = false;

    void OnUpdateSelected(BaseEventData& data) override {
        log.push_back("update");
        if (useUpdate) data.Use();
    }
    void OnMove(AxisEventData& data) override {
        // The direction is part of the entry, so comparing logs checks the order and the direction
        // together.
        log.push_back(std::string("move:") + NameOf(data.moveDir));
        if (useMove) data.Use();
    }
    void OnSubmit(BaseEventData&) override { log.push_back("submit"); }
    void OnCancel(BaseEventData&) override { log.push_back("cancel"); }
};
FIG_DEFINE_TYPE(NavigationRecorder, t) {}

using K = InputEventKind;

InputEvent Key(K kind, KeyCode key) {
    InputEvent e;
    e.kind = kind;
    e.key = key;
    return e;
}
InputEvent Down(KeyCode key) {
    return Key(K::KeyDown, key);
}
InputEvent Up(KeyCode key) {
    return Key(K::KeyUp, key);
}

// A selected navigation recorder.
class StandaloneInputModuleNavigationTest : public UIInputTest {
protected:
    void SetUp() override {
        UIInputTest::SetUp();
        // The recorder is selected before any frame runs, so the first frame of a test already
        // reaches it.
        recorder = MakeImage("R", Root(), {10, 10, 100, 100})->GetSceneObject()->AddComponent<NavigationRecorder>();
        eventSystem->SetSelectedObject(recorder->GetSceneObject());
    }

    // The recorder's log without the update events.
    Log Moves() const {
        // Despite the name, submit and cancel entries are kept too; only updates are dropped,
        // because they arrive with each frame and would bury the rest.
        Log moves;
        for (const std::string& entry : recorder->log)
            if (entry != "update") moves.push_back(entry);
        return moves;
    }

    NavigationRecorder* recorder = nullptr;
};

TEST_F(StandaloneInputModuleNavigationTest, TheSelectedObjectGetsTheUpdateEventEveryFrame) {
    Frame();
    Frame();
    Frame();
    // One update per frame, with no input needed.
    EXPECT_EQ(recorder->log, (Log{"update", "update", "update"}));
    eventSystem->SetSelectedObject(nullptr);
    Frame();
    // The count stays at 3: once deselected, the recorder hears nothing more.
    EXPECT_EQ(recorder->log.size(), 3u);
}

// What to switch on before a frame in which the move, submit and cancel keys all go down, and the
// whole log that frame must leave.
struct ChainCase {
    const char* name;
    bool useUpdate;
    bool useMove;
    bool sendNavigation;
    Log expected;
};

TEST_F(StandaloneInputModuleNavigationTest, AUsedEventEndsTheChainAndNavigationCanBeOff) {
    const ChainCase cases[] = {
        {"nothing used", false, false, true, {"update", "move:Right", "submit", "cancel"}},
        {"update used", true, false, true, {"update"}},
        {"move used", false, true, true, {"update", "move:Right"}},
        {"navigation off", false, false, false, {"update"}},
    };
    for (const ChainCase& c : cases) {
        SCOPED_TRACE(c.name);
        recorder->useUpdate = c.useUpdate;
        recorder->useMove = c.useMove;
        eventSystem->SetSendNavigationEvents(c.sendNavigation);
        // The release frame of the previous case logged an update as well, so the log is emptied
        // before the frame under test.
        recorder->log.clear();
        Frame({Down(KeyCode::RightArrow), Down(KeyCode::Return), Down(KeyCode::Escape)});
        EXPECT_EQ(recorder->log, c.expected);
        // Without the release the next case would start with its keys already held, and its key
        // downs would not be fresh presses.
        Frame({Up(KeyCode::RightArrow), Up(KeyCode::Return), Up(KeyCode::Escape)});
    }
}

TEST_F(StandaloneInputModuleNavigationTest, SubmitAndCancelComeOnlyWithTheirKeysGoingDown) {
    Frame({Down(KeyCode::KeypadEnter)});
    Frame();
    Frame({Up(KeyCode::KeypadEnter), Down(KeyCode::Escape)});
    Frame({Up(KeyCode::Escape), Down(KeyCode::Space)});
    // The frame with Enter still held adds no second submit, and Space submits nothing.
    EXPECT_EQ(Moves(), (Log{"submit", "cancel"}));
}

// A held direction moves at once, again after the repeat delay (0.5 s), then ten times a second. With
// 30 ms frames those fall on frames 17 (0.51 s) and every fourth after.
TEST_F(StandaloneInputModuleNavigationTest, AHeldDirectionRepeatsAfterTheDelayAtTheRate) {
    Time::SetFixedStep(0.03f);
    std::vector<int> movedOn;
    for (int frame = 0; frame < 30; ++frame) {
        // Comparing the count before and after a frame ties each move to the frame that sent it.
        const size_t before = Moves().size();
        // Only frame 0 carries an event; the key then counts as held because no key up follows.
        Frame(frame == 0 ? std::vector<InputEvent>{Down(KeyCode::RightArrow)} : std::vector<InputEvent>{});
        if (Moves().size() > before) movedOn.push_back(frame);
    }
    // Each repeat is timed from the previous move: after 0.51 s the next is due at 0.61 s and
    // comes with frame 21 (0.63 s), then at 0.73 s with frame 25 (0.75 s). Counting from a fixed
    // start at 0.51 s would give frame 24 (0.72 s) instead.
    EXPECT_EQ(movedOn, (std::vector<int>{0, 17, 21, 25, 29}));
}

TEST_F(StandaloneInputModuleNavigationTest, ANewDirectionOrANewPressMovesAtOnce) {
    Frame({Down(KeyCode::RightArrow)});
    Frame({Down(KeyCode::UpArrow)}); // both held: the tie goes to the vertical axis
    Frame({Up(KeyCode::UpArrow)});
    Frame({Up(KeyCode::RightArrow)});
    Frame({Down(KeyCode::RightArrow)});
    Frame({Up(KeyCode::RightArrow), Down(KeyCode::A)});
    // Releasing Up leaves Right held, and that change of direction moves at once, giving the
    // second Right. The frame with nothing held sends no move, and the new press of Right gives
    // the third. The A key then moves left.
    EXPECT_EQ(Moves(), (Log{"move:Right", "move:Up", "move:Right", "move:Right", "move:Left"}));
}

TEST_F(StandaloneInputModuleNavigationTest, WithNothingSelectedNothingIsSent) {
    auto* button = MakeImage("Button", Root(), {200, 10, 100, 100})->GetSceneObject()->AddComponent<Button>();
    int clicks = 0;
    button->onClick.Add([&] { ++clicks; });
    // Deselecting before the first frame is what allows the log to be wholly empty, without even
    // an update.
    eventSystem->SetSelectedObject(nullptr);
    Frame({Down(KeyCode::RightArrow), Down(KeyCode::Return), Down(KeyCode::Escape)});
    Frame();
    EXPECT_TRUE(recorder->log.empty());
    EXPECT_EQ(clicks, 0);
    // The arrow does not pick a first object to select either.
    EXPECT_EQ(eventSystem->CurrentSelectedObject(), nullptr);
}

// A focused field takes the arrows and Return for its text; once it lets go, they navigate again.
TEST_F(StandaloneInputModuleNavigationTest, AFocusedInputFieldKeepsTheKeys) {
    auto* field = MakeImage("Field", Root(), {10, 200, 200, 40})->GetSceneObject()->AddComponent<InputField>();
    auto* button = MakeImage("Button", Root(), {300, 200, 100, 40})->GetSceneObject()->AddComponent<Button>();
    int clicks = 0;
    button->onClick.Add([&] { ++clicks; });
    field->SetText("abc");
    // This also takes the selection away from the recorder that SetUp selected.
    field->ActivateInputField();
    Frame({Down(KeyCode::LeftArrow)});
    EXPECT_EQ(eventSystem->CurrentSelectedObject(), field->GetSceneObject());
    // The caret went one step back from the end of "abc", from 3 to 2, so the arrow was used by
    // the text.
    EXPECT_EQ(field->CaretPosition(), 2);
    // Return ends the editing here and must not also count as a submit, which the click count at
    // the end confirms.
    Frame({Up(KeyCode::LeftArrow), Down(KeyCode::Return)});
    EXPECT_FALSE(field->IsFocused());
    Frame({Up(KeyCode::Return), Down(KeyCode::RightArrow)});
    // The button is to the right of the field, so the first arrow after editing reaches it.
    EXPECT_EQ(eventSystem->CurrentSelectedObject(), button->GetSceneObject());
    EXPECT_EQ(clicks, 0);
}

} // namespace
} // namespace fig::test
