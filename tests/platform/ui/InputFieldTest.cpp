// Input fields: focus through selection and activation, and the text events.
#include "platform/ui/InputField.h"

#include "tests/platform/ui/UIInputTest.h"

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

} // namespace
} // namespace fig::test
