// Moving the selection between selectables with the arrow keys, and buttons clicked by Return.
#include "platform/ui/Selectable.h"

#include "platform/core/Destroy.h"
#include "platform/ui/AxisEventData.h"
#include "platform/ui/Button.h"
#include "tests/platform/ui/UIInputTest.h"

#include <map>
#include <string>

namespace fig::test {
namespace {

// Drives selection between buttons on a fixed layout, first by asking a button for its neighbour
// directly and then with key events sent through whole frames. SetUp creates the buttons by name
// and counts their clicks, so a test can compare both the selected name and the clicks that
// resulted. Key events built here are handed to Frame; a test selects a button first, because the
// keys act on the current selection.
InputEvent Key(InputEventKind kind, KeyCode key) {
    InputEvent e;
    e.kind = kind;
    e.key = key;
    return e;
}

// Buttons, 100×100, by their lower left corners:
//   D (10,210)           E (210,210)
//   Y (10,110, disabled)
//   A (10,10)            B (210,10)    X (310,10, not interactable)    C (410,10)
class SelectableNavigationTest : public UIInputTest {
protected:
    void SetUp() override {
        UIInputTest::SetUp();
        for (const auto& [name, corner] : std::map<std::string, Vector2>{
                 {"A", {10, 10}}, {"B", {210, 10}}, {"C", {410, 10}}, {"D", {10, 210}},
                 {"E", {210, 210}}, {"X", {310, 10}}, {"Y", {10, 110}}}) {
            Image* image = MakeImage(name.c_str(), Root(), {corner.x, corner.y, 100, 100});
            Button* button = image->GetSceneObject()->AddComponent<Button>();
            // The name is copied into the callback, since the map being looped over is a temporary
            // that is gone once the loop ends.
            button->onClick.Add([this, name = name] { ++clicks[name]; });
            buttons[name] = button;
        }
        // X stays enabled but refuses interaction, while Y's component is switched off: two
        // separate reasons for the search to pass a button over.
        buttons["X"]->SetInteractable(false);
        buttons["Y"]->SetEnabled(false);
    }

    // An empty string means that nothing is selected.
    std::string SelectedName() const {
        const SceneObject* selected = eventSystem->CurrentSelectedObject();
        return selected ? selected->Name() : "";
    }
    // The key goes down in one frame and up in the next, so calling this again with the same key
    // is a new press and not a held one.
    static void Press(KeyCode key) {
        Frame({Key(InputEventKind::KeyDown, key)});
        Frame({Key(InputEventKind::KeyUp, key)});
    }

    std::map<std::string, Button*> buttons;
    // An entry appears with a button's first click, so an empty map proves that no button was
    // clicked.
    std::map<std::string, int> clicks;
};

TEST_F(SelectableNavigationTest, FindsTheNearestInteractableSelectableInTheDirection) {
    struct Case {
        const char* from;
        MoveDirection direction;
        const char* expected; // "" for none
    };
    // From C, E is 200 to the left and 200 up, while D is 400 to the left at the same height, so
    // Up finds E although neither is straight above.
    const Case cases[] = {
        {"A", MoveDirection::Right, "B"}, {"A", MoveDirection::Up, "D"}, // D is nearer and in line; Y is off
        {"A", MoveDirection::Left, ""},   {"A", MoveDirection::Down, ""},
        {"B", MoveDirection::Right, "C"}, // past X
        {"E", MoveDirection::Down, "B"},  {"E", MoveDirection::Left, "D"},
        {"C", MoveDirection::Up, "E"},    {"A", MoveDirection::None, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.from) + " " + std::to_string(int(c.direction)));
        const Selectable* found = buttons[c.from]->FindSelectable(c.direction);
        EXPECT_EQ(found ? found->GetSceneObject()->Name() : "", c.expected);
    }
}

TEST_F(SelectableNavigationTest, ArrowKeysMoveTheSelectionAndStopAtTheEdge) {
    buttons["A"]->Select();
    Press(KeyCode::RightArrow);
    EXPECT_EQ(SelectedName(), "B");
    Press(KeyCode::RightArrow);
    EXPECT_EQ(SelectedName(), "C");
    // Nothing lies to the right of C, so the selection stays there; it neither wraps round nor
    // clears.
    Press(KeyCode::RightArrow);
    EXPECT_EQ(SelectedName(), "C");
    Press(KeyCode::UpArrow);
    EXPECT_EQ(SelectedName(), "E");
    EXPECT_TRUE(clicks.empty());
}

TEST_F(SelectableNavigationTest, ReturnClicksTheSelectedButtonOnce) {
    buttons["B"]->Select();
    Frame({Key(InputEventKind::KeyDown, KeyCode::Return)});
    Frame();
    Frame(); // held
    Frame({Key(InputEventKind::KeyUp, KeyCode::Return)});
    Press(KeyCode::KeypadEnter);
    // One click comes from Return, however many frames it was held, and one from the keypad's
    // Enter.
    EXPECT_EQ(clicks, (std::map<std::string, int>{{"B", 2}}));
}

TEST_F(SelectableNavigationTest, ReturnDoesNotClickAButtonThatIsNotInteractable) {
    buttons["X"]->Select();
    Press(KeyCode::Return);
    EXPECT_TRUE(clicks.empty());
}

// A close button: its click destroys it at once; the cancel of the same frame finds nothing selected.
TEST_F(SelectableNavigationTest, AButtonMayDestroyItselfFromItsSubmittedClick) {
    // Once the frame below has run, this pointer and the entry in buttons both dangle and must not
    // be used.
    Button* close = buttons["A"];
    // This runs from inside the button's own onClick, so the code that raised the click has to
    // cope with the button being gone when the callback returns.
    close->onClick.Add([close] { DestroyImmediate(close->GetSceneObject()); });
    close->Select();
    // Both keys go down in one frame, so the cancel step runs after the submit step has already
    // destroyed the selected object.
    Frame({Key(InputEventKind::KeyDown, KeyCode::Return), Key(InputEventKind::KeyDown, KeyCode::Escape)});
    EXPECT_EQ(clicks, (std::map<std::string, int>{{"A", 1}}));
    EXPECT_EQ(eventSystem->CurrentSelectedObject(), nullptr);
}

} // namespace
} // namespace fig::test
