// Input fields: focus through selection and activation, the text events, and typing.
#include "platform/ui/InputField.h"

#include "platform/input/InputScript.h"
#include "tests/platform/ui/UIInputTest.h"

#include <optional>
#include <string>
#include <vector>

namespace fig::test {
namespace {

class InputFieldTest : public UIInputTest {
protected:
    void SetUp() override {
        UIInputTest::SetUp();
        field = MakeImage("Field", Root(), {100, 100, 200, 40})->GetSceneObject()->AddComponent<InputField>();
        field->onValueChanged.Add([this](const std::string& text) { events.push_back("changed:" + text); });
        field->onEndEdit.Add([this](const std::string& text) { events.push_back("end:" + text); });
    }

    // Plays an input script, one engine frame per scripted frame from the next frame on.
    static void Play(const char* text) {
        std::string error;
        std::optional<InputScript> script = InputScript::Parse(text, error);
        ASSERT_TRUE(script) << error;
        for (int64_t frame = 1; frame <= script->LastFrame(); ++frame)
            Frame(script->TakeFrame(frame));
    }
    static InputEvent Typed(const char* text) {
        InputEvent e;
        e.kind = InputEventKind::Text;
        e.text = text;
        return e;
    }
    static InputEvent Key(KeyCode key) {
        InputEvent e;
        e.kind = InputEventKind::KeyDown;
        e.key = key;
        return e;
    }

    InputField* field = nullptr;
    std::vector<std::string> events;
};

TEST_F(InputFieldTest, TapFocusesAndTappingElsewhereEndsTheEdit) {
    TapAt(0, 150, 120);
    EXPECT_TRUE(field->IsFocused());
    EXPECT_EQ(eventSystem->CurrentSelectedObject(), field->GetSceneObject());
    field->SetText("Ada");
    field->SetText("Ada");
    Frame();
    TapAt(0, 500, 500);
    EXPECT_FALSE(field->IsFocused());
    EXPECT_EQ(eventSystem->CurrentSelectedObject(), nullptr);
    EXPECT_EQ(events, (std::vector<std::string>{"changed:Ada", "end:Ada"}));
}

TEST_F(InputFieldTest, ActivationFollowsInteractability) {
    field->SetInteractable(false);
    field->ActivateInputField();
    EXPECT_FALSE(field->IsFocused());
    field->SetInteractable(true);
    field->ActivateInputField();
    EXPECT_TRUE(field->IsFocused());
    EXPECT_EQ(eventSystem->CurrentSelectedObject(), field->GetSceneObject());
    field->SetTextWithoutNotify("quiet");
    field->DeactivateInputField();
    field->DeactivateInputField();
    EXPECT_FALSE(field->IsFocused());
    EXPECT_EQ(events, (std::vector<std::string>{"end:quiet"}));
}

TEST_F(InputFieldTest, TypingThroughAnInputScriptEditsTheFocusedField) {
    EXPECT_FALSE(Input::TextInputActive());
    Play(R"({"frame": 1, "kind": "touchBegin", "finger": 0, "x": 150, "y": 120}
{"frame": 2, "kind": "touchEnd", "finger": 0, "x": 150, "y": 120}
{"frame": 3, "kind": "text", "text": "Ada"}
{"frame": 4, "kind": "keyDown", "key": "LeftArrow"}
{"frame": 4, "kind": "keyDown", "key": "LeftArrow"}
{"frame": 4, "kind": "text", "text": "\u00e9"}
{"frame": 5, "kind": "keyUp", "key": "LeftArrow"}
{"frame": 5, "kind": "keyDown", "key": "End"}
{"frame": 5, "kind": "keyDown", "key": "Backspace"}
{"frame": 6, "kind": "keyDown", "key": "Home"}
{"frame": 6, "kind": "keyDown", "key": "Delete"}
{"frame": 6, "kind": "keyDown", "key": "RightArrow"})");
    EXPECT_TRUE(field->IsFocused());
    EXPECT_TRUE(Input::TextInputActive());
    EXPECT_EQ(field->CaretPosition(), 1);
    Play(R"({"frame": 1, "kind": "keyDown", "key": "Return"}
{"frame": 1, "kind": "text", "text": "after the end"})");
    EXPECT_FALSE(field->IsFocused());
    EXPECT_FALSE(Input::TextInputActive());
    EXPECT_EQ(field->Text(), "\xc3\xa9"
                             "d");
    EXPECT_EQ(events, (std::vector<std::string>{"changed:Ada",
                                                "changed:A\xc3\xa9"
                                                "da",
                                                "changed:A\xc3\xa9"
                                                "d",
                                                "changed:\xc3\xa9"
                                                "d",
                                                "end:\xc3\xa9"
                                                "d"}));
}

TEST_F(InputFieldTest, AFieldWithoutTheFocusIgnoresTyping) {
    field->SetTextWithoutNotify("kept");
    Frame({Typed("abc"), Key(KeyCode::Backspace), Key(KeyCode::Return)});
    field->ActivateInputField();
    field->DeactivateInputField();
    events.clear();
    Frame({Typed("abc"), Key(KeyCode::Delete)});
    EXPECT_EQ(field->Text(), "kept");
    EXPECT_TRUE(events.empty());
}

TEST_F(InputFieldTest, LimitsAndLineTypesShapeWhatIsTyped) {
    struct Case {
        const char* name;
        int limit;
        bool multiLine;
        std::vector<InputEvent> typing;
        std::string text;
        bool focused;
    };
    const Case cases[] = {
        {"the limit cuts typed text", 3, false, {Typed("ab"), Typed("cd"), Typed("e")}, "abc", true},
        {"the limit counts characters, not bytes",
         2,
         false,
         {Typed("\xe6\x97\xa5\xe6\x9c\xac\xe8\xaa\x9e")},
         "\xe6\x97\xa5\xe6\x9c\xac",
         true},
        {"deleting makes room again",
         2,
         false,
         {Typed("ab"), Key(KeyCode::Backspace), Typed("xy")},
         "ax",
         true},
        {"multi-line Return starts a line",
         0,
         true,
         {Typed("a"), Key(KeyCode::Return), Typed("b")},
         "a\nb",
         true},
        {"multi-line Return within the limit", 1, true, {Typed("a"), Key(KeyCode::KeypadEnter)}, "a", true},
        {"keypad Enter ends a single line",
         0,
         false,
         {Typed("a"), Key(KeyCode::KeypadEnter), Typed("b")},
         "a",
         false},
        {"caret keys stay inside the text",
         0,
         false,
         {Typed("ab"), Key(KeyCode::RightArrow), Key(KeyCode::Home), Key(KeyCode::LeftArrow),
          Key(KeyCode::Backspace), Typed("<")},
         "<ab",
         true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        field->DeactivateInputField();
        field->SetTextWithoutNotify("");
        field->SetCharacterLimit(c.limit);
        field->SetMultiLine(c.multiLine);
        field->ActivateInputField();
        Frame(c.typing);
        EXPECT_EQ(field->Text(), c.text);
        EXPECT_EQ(field->IsFocused(), c.focused);
    }
}

} // namespace
} // namespace fig::test
