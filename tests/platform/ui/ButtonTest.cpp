// Buttons: clicks from touches and the mouse, bindings made in scene files, and the colour tint of
// each selection state.
#include "platform/ui/Button.h"

#include "platform/core/Destroy.h"
#include "platform/core/SceneFile.h"
#include "platform/core/TypeRegistry.h"
#include "platform/ui/CanvasGroup.h"
#include "tests/platform/ui/UIInputTest.h"
#include "tests/support/LogCapture.h"

#include <string>
#include <vector>

namespace fig::test {
namespace {

// Feeds touch and mouse input to a Button and checks the outcome: clicks counted by a runtime
// listener, methods called by name on another component, and the colour its image takes.
// ButtonTest builds the image and button afresh for every test, which then drives them with TapAt,
// ClickMouseAt or Frame, or directly with Press. Bindings by name need a target whose type
// registers its methods, which is ClickCounter's part. ClickListener instead sits on the button's
// object and receives the same click event.
class ClickCounter final : public Behaviour {
    FIG_OBJECT(ClickCounter, Behaviour)
public:
    int count = 0;
    void Increment() { ++count; }
    void Add(int amount) { count += amount; }
};
// Bindings find a method by the name registered here, so an unregistered one could not be called
// from a scene file. Add takes the binding's stored argument; Increment takes none.
FIG_DEFINE_TYPE(ClickCounter, t) {
    t.Method("Increment", &ClickCounter::Increment).Method("Add", &ClickCounter::Add);
}

// A second click handler on the button's object.
class ClickListener final : public Behaviour, public IPointerClickHandler {
    FIG_OBJECT(ClickListener, Behaviour)
public:
    // Kept outside the component so that a test can still read the count once the component is
    // destroyed. It must be set before the first click, which writes through it.
    int* heard = nullptr;
    void OnPointerClick(PointerEventData&) override { ++*heard; }
};
FIG_DEFINE_TYPE(ClickListener, t) {}

// All five differ, so the image's colour alone tells which state the button is in.
const Color Normal{1, 1, 1, 1}, Highlighted{0, 1, 0, 1}, Pressed{0, 0, 1, 1}, Selected{1, 1, 0, 1},
    Disabled{0.5f, 0.5f, 0.5f, 0.5f};

class ButtonTest : public UIInputTest {
protected:
    void SetUp() override {
        UIInputTest::SetUp();
        // Covers x 100 to 300 and y 100 to 180: (150, 150) and (160, 120) hit it, (20, 20) misses.
        image = MakeImage("Button", Root(), {100, 100, 200, 80});
        button = image->GetSceneObject()->AddComponent<Button>();
        ColorBlock colors;
        colors.normalColor = Normal;
        colors.highlightedColor = Highlighted;
        colors.pressedColor = Pressed;
        colors.selectedColor = Selected;
        colors.disabledColor = Disabled;
        button->SetColors(colors);
        button->onClick.Add([this] { ++clicks; });
    }

    Image* image = nullptr;
    Button* button = nullptr;
    // Counts runs of the onClick listener only; calls made by name show up in their own target.
    int clicks = 0;
};

TEST_F(ButtonTest, ClicksByTouchAndByMouse) {
    TapAt(0, 150, 150);
    EXPECT_EQ(clicks, 1);
    Frame();
    ClickMouseAt(160, 120);
    EXPECT_EQ(clicks, 2);
    ClickMouseAt(20, 20);
    EXPECT_EQ(clicks, 2);
}

TEST_F(ButtonTest, IgnoresTheMouseWithoutUseMouse) {
    module->SetUseMouse(false);
    ClickMouseAt(150, 150);
    EXPECT_EQ(clicks, 0);
    // A touch still clicks, so the flag silences only the mouse.
    TapAt(4, 150, 150);
    EXPECT_EQ(clicks, 1);
}

TEST_F(ButtonTest, DoesNotClickWhenNotInteractable) {
    button->SetInteractable(false);
    ClickMouseAt(150, 150);
    // Switched back on so that from here only the group can be what blocks the click.
    button->SetInteractable(true);
    auto* group = SceneObject::Create("Group")->AddComponent<CanvasGroup>();
    group->GetTransform()->SetParent(Root(), false);
    button->GetTransform()->SetParent(group->GetTransform(), false);
    group->SetInteractable(false);
    ClickMouseAt(150, 150);
    // Press involves no pointer or raycast, so the button itself has to respect the group.
    button->Press();
    EXPECT_EQ(clicks, 0);
}

TEST_F(ButtonTest, InvokesBindingsFromASceneFileByName) {
    auto* counter = SceneObject::Create("Counter")->AddComponent<ClickCounter>();
    const TypeInfo* type = TypeRegistry::Find("Button");
    ASSERT_NE(type, nullptr);
    // One binding is a list of target, method name and argument; the empty Value stands for no
    // argument.
    const Value increment(Value::List{Value(Ref<Object>(counter)), Value("Increment"), Value()});
    type->FindField("OnClick")->set(*button, Value(Value::List{increment}));
    button->AddPersistentCall({Ref<Object>(counter), "Add", Value(10)});

    ClickMouseAt(150, 150);
    // One click runs both bindings: 1 from Increment plus 10 from Add.
    EXPECT_EQ(counter->count, 11);
    EXPECT_EQ(clicks, 1);
    ASSERT_EQ(button->PersistentCalls().size(), 2u);
    EXPECT_EQ(button->PersistentCalls()[0].method, "Increment");
}

TEST_F(ButtonTest, AClickHandlerThatPressesItsOwnButtonIsIgnored) {
    // Runs after the counting listener from SetUp and re-enters the button in mid-click. The inner
    // press is dropped with one warning; had it gone through, clicks would exceed 1.
    button->onClick.Add([this] { button->Press(); });
    LogCapture log;
    TapAt(0, 150, 150);
    EXPECT_EQ(clicks, 1);
    ASSERT_EQ(log.Of(LogType::Warning).size(), 1u);
    EXPECT_NE(log.Of(LogType::Warning)[0].find("\"Button\""), std::string::npos) << log.Of(LogType::Warning)[0];
}

// The click's handlers are listed before any runs: one destroyed meanwhile is skipped, not called.
TEST_F(ButtonTest, AClickThatDestroysAnotherHandlerOfItsObjectSkipsIt) {
    int heard = 0;
    auto* listener = button->GetSceneObject()->AddComponent<ClickListener>();
    listener->heard = &heard;
    button->onClick.Add([listener] { DestroyImmediate(listener); });
    TapAt(0, 150, 150);
    EXPECT_EQ(clicks, 1);
    EXPECT_EQ(heard, 0);
    EXPECT_EQ(button->GetSceneObject()->GetComponent<ClickListener>(), nullptr);
}

TEST_F(ButtonTest, KeepsItsBindingsThroughASceneFile) {
    auto* counter = SceneObject::Create("Counter")->AddComponent<ClickCounter>();
    // Placed under the button so that writing the button's object includes the counter too. The
    // copy's binding can then lead to the copied counter instead of the original.
    counter->GetTransform()->SetParent(button->GetTransform(), false);
    button->AddPersistentCall({Ref<Object>(counter), "Increment", {}});
    const std::string text = SceneFile::Write({button->GetSceneObject()});

    std::string error;
    const auto file = SceneFile::Parse(text, "Menu.json", error);
    ASSERT_TRUE(file) << error;
    const std::vector<SceneObject*> roots = file->Build(Root());
    file->Activate(roots);
    ASSERT_EQ(roots.size(), 1u);
    auto* copy = roots[0]->GetComponent<Button>();
    auto* copiedCounter = roots[0]->GetComponentInChildren<ClickCounter>();
    ASSERT_NE(copiedCounter, counter);
    copy->Press();
    EXPECT_EQ(copy->Colors().pressedColor, Pressed);
    EXPECT_EQ(copiedCounter->count, 1);
    EXPECT_EQ(counter->count, 0);
}

TEST_F(ButtonTest, TintsItsGraphicByState) {
    using K = InputEventKind;
    struct Step {
        const char* what;
        std::vector<InputEvent> events;
        Color expected;
    };
    // The steps form one continuous gesture, a frame each, so their order matters: MouseButton
    // carries no position and acts where the last MouseTo left the pointer. Pressing also selects
    // the button, which is why leaving it or releasing shows Selected until a press elsewhere
    // clears that.
    const std::vector<Step> steps = {
        {"normal", {}, Normal},
        {"hovered", {MouseTo(150, 150)}, Highlighted},
        {"pressed", {MouseButton(K::MouseDown)}, Pressed},
        {"dragged out while pressed: selected", {MouseTo(20, 20)}, Selected},
        {"back in, still pressed", {MouseTo(150, 150)}, Pressed},
        {"released: selected", {MouseButton(K::MouseUp)}, Selected},
        {"pressed elsewhere: deselected", {MouseTo(20, 20), MouseButton(K::MouseDown)}, Normal},
        {"released elsewhere", {MouseButton(K::MouseUp)}, Normal},
    };
    for (const Step& step : steps) {
        SCOPED_TRACE(step.what);
        Frame(step.events);
        EXPECT_EQ(image->GetColor(), step.expected);
    }
    auto* group = image->GetSceneObject()->AddComponent<CanvasGroup>();
    group->SetInteractable(false);
    Frame();
    EXPECT_EQ(image->GetColor(), Disabled);
    group->SetInteractable(true);
    Frame();
    // Normal, because the pointer still rests at (20, 20) and the selection is gone.
    EXPECT_EQ(image->GetColor(), Normal);
}

TEST_F(ButtonTest, FadesTowardsTheStateColour) {
    ColorBlock colors = button->Colors();
    colors.fadeDuration = 0.1f;
    button->SetColors(colors);
    Frame({MouseTo(150, 150)}); // 0.02 s of 0.1 s
    // Red is the channel to watch, as it falls from 1 in Normal to 0 in Highlighted.
    const Color partway = image->GetColor();
    EXPECT_LT(partway.r, 1.0f);
    EXPECT_GT(partway.r, 0.0f);
    // Five more frames bring the total to 0.12 s, past the 0.1 s fade, so the colour must match
    // exactly.
    for (int i = 0; i < 5; ++i)
        Frame();
    EXPECT_EQ(image->GetColor(), Highlighted);
}

} // namespace
} // namespace fig::test
