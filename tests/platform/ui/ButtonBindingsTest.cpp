// Button bindings in scene files: calls with an argument of each kind, what the reader refuses, and
// what the writer leaves out.
#include "platform/core/Log.h"
#include "platform/core/Scene.h"
#include "platform/core/SceneFile.h"
#include "platform/ui/Button.h"
#include "tests/platform/ui/UITestScene.h"
#include "tests/support/LogCapture.h"

#include <string>
#include <vector>

namespace fig::test {
namespace {

// Each method appends one line to heard, so comparing that vector checks which methods ran, in
// what order and with what argument.
class BindingTarget final : public Behaviour {
    FIG_OBJECT(BindingTarget, Behaviour)
public:
    std::vector<std::string> heard;
    void Poke() { heard.push_back("Poke"); }
    void SetCount(int count) { heard.push_back("SetCount " + std::to_string(count)); }
    // std::to_string prints a float with six decimals, so 0.5 is heard as "SetSpeed 0.500000".
    void SetSpeed(float speed) { heard.push_back("SetSpeed " + std::to_string(speed)); }
    void SetFlag(bool flag) { heard.push_back(flag ? "SetFlag true" : "SetFlag false"); }
    void SetLabel(std::string label) { heard.push_back("SetLabel " + label); }
    // A null Ref is a legal argument and must be tested before Name() is called on it.
    void SetBuddy(Ref<SceneObject> buddy) { heard.push_back("SetBuddy " + (buddy ? buddy->Name() : "null")); }
    void SetFrame(Ref<Transform> frame) { heard.push_back("SetFrame " + (frame ? frame->Name() : "null")); }
    // The narrow parameter gives the range tests their limits: 255 is accepted, while 256, 300 and
    // -1 are out of range.
    void SetSmall(uint8_t small) { heard.push_back("SetSmall " + std::to_string(small)); }
};
// Bindings find a method by the string given here, so a method that is not listed counts as
// unknown even if the class has it.
FIG_DEFINE_TYPE(BindingTarget, t) {
    t.Method("Poke", &BindingTarget::Poke)
        .Method("SetCount", &BindingTarget::SetCount)
        .Method("SetSpeed", &BindingTarget::SetSpeed)
        .Method("SetFlag", &BindingTarget::SetFlag)
        .Method("SetLabel", &BindingTarget::SetLabel)
        .Method("SetBuddy", &BindingTarget::SetBuddy)
        .Method("SetFrame", &BindingTarget::SetFrame)
        .Method("SetSmall", &BindingTarget::SetSmall);
}

// A button (component id 3) on "Menu" and a BindingTarget (component id 6) on "Target" (id 4); with
// `otherCalls`, a second button (component id 9) on "Other" (id 7).
std::string SceneWithCalls(const std::string& calls, const std::string& otherCalls = {}) {
    // The extra object starts with a comma because it follows Target in the array; without
    // otherCalls nothing is added and the JSON stays valid.
    const std::string other = otherCalls.empty() ? std::string() : R"(,
  {"id": 7, "name": "Other", "components": [{"id": 8, "type": "RectTransform"},
    {"id": 9, "type": "Button", "fields": {"OnClick": )" + otherCalls + "}}]}";
    // calls is pasted in unquoted as the value of OnClick, so a test can also supply something
    // that is not an array. The ids are fixed because the tests' refs and expected error texts
    // quote them, and Menu must stay before Target because the tests pick roots by position.
    return R"({"format": "figurine-scene", "version": 1, "objects": [
  {"id": 1, "name": "Menu", "components": [{"id": 2, "type": "RectTransform"},
    {"id": 3, "type": "Button", "fields": {"OnClick": )" +
           calls + R"(}}]},
  {"id": 4, "name": "Target", "components": [{"id": 5, "type": "Transform"}, {"id": 6, "type": "BindingTarget"}]})" +
           other + "]}";
}

class ButtonBindingsTest : public UITest {
protected:
    // Builds the scene text and presses its button; returns what the target heard.
    static std::vector<std::string> PressBuilt(const std::string& text) {
        std::string error;
        const auto file = SceneFile::Parse(text, "Menu.json", error);
        EXPECT_TRUE(file) << error;
        // EXPECT_TRUE does not stop the function, and ASSERT_TRUE cannot be used where a value is
        // returned, so a failed parse leaves here before file is dereferenced.
        if (!file) return {};
        const std::vector<SceneObject*> roots = file->Build();
        // Build creates the objects and Activate then takes the same roots; both come before the
        // press.
        file->Activate(roots);
        roots[0]->GetComponent<Button>()->Press();
        return roots[1]->GetComponent<BindingTarget>()->heard;
    }
};

TEST_F(ButtonBindingsTest, CallsCarryArgumentsOfEveryKindThroughReadingAndWriting) {
    // An explicit null is an argument in its own right, unlike a missing one, which the reader
    // refuses for SetBuddy's kind of method. The object refs cover a SceneObject (1), a Transform
    // (5) and a type derived from Transform (2).
    const std::string text = SceneWithCalls(R"([
      {"target": {"ref": 6}, "method": "Poke"},
      {"target": {"ref": 6}, "method": "SetCount", "argument": -3},
      {"target": {"ref": 6}, "method": "SetSpeed", "argument": 0.5},
      {"target": {"ref": 6}, "method": "SetFlag", "argument": true},
      {"target": {"ref": 6}, "method": "SetLabel", "argument": "hi"},
      {"target": {"ref": 6}, "method": "SetBuddy", "argument": {"ref": 1}},
      {"target": {"ref": 6}, "method": "SetBuddy", "argument": null},
      {"target": {"ref": 6}, "method": "SetFrame", "argument": {"ref": 5}},
      {"target": {"ref": 6}, "method": "SetFrame", "argument": {"ref": 2}},
      {"target": {"ref": 6}, "method": "SetFrame", "argument": null},
      {"target": {"ref": 6}, "method": "SetSmall", "argument": 255}])");
    // Id 2 is a RectTransform, which derives from the Transform that SetFrame takes.
    const std::vector<std::string> expected{"Poke",          "SetCount -3",     "SetSpeed 0.500000",
                                            "SetFlag true",  "SetLabel hi",     "SetBuddy Menu",
                                            "SetBuddy null", "SetFrame Target", "SetFrame Menu",
                                            "SetFrame null", "SetSmall 255"};
    EXPECT_EQ(PressBuilt(text), expected);

    // The text has to be taken while the first scene still exists, before Clear below. Finding -3
    // without quotes shows that the number was written as a number.
    const std::string written = SceneFile::Write(Scene::Active().RootObjects());
    EXPECT_NE(written.find("\"argument\": -3"), std::string::npos) << written;
    Scene::Active().Clear();
    // The second pass builds a new target whose heard starts empty, so equality means the written
    // file lost no call, order or argument. PressBuilt goes by root position, so it does not
    // depend on the ids in the written text.
    EXPECT_EQ(PressBuilt(written), expected) << written;
}

// A click bound to its own button's Press, or two buttons bound to each other's, would recurse until
// the stack overflows: a press during that button's own click is ignored with a warning naming it.
TEST_F(ButtonBindingsTest, APressDuringThatButtonsOwnClickIsIgnored) {
    struct Case {
        const char* name;
        const char* menuCalls;
        const char* otherCalls;
        std::vector<std::string> heard; // per press of Menu
    };
    // In the second case Menu's press first presses Other, whose first call presses Menu again and
    // is ignored. Other then goes on to log "other", and control returns to Menu, which logs
    // "menu". So an ignored press skips just itself, and the calls after it still run.
    const Case cases[] = {
        {"its own Press",
         R"([{"target": {"ref": 3}, "method": "Press"}, {"target": {"ref": 6}, "method": "SetLabel", "argument": "menu"}])",
         "", {"SetLabel menu"}},
        {"each other's Press",
         R"([{"target": {"ref": 9}, "method": "Press"}, {"target": {"ref": 6}, "method": "SetLabel", "argument": "menu"}])",
         R"([{"target": {"ref": 3}, "method": "Press"}, {"target": {"ref": 6}, "method": "SetLabel", "argument": "other"}])",
         {"SetLabel other", "SetLabel menu"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The cases share one active scene, so the objects of the previous case are removed first.
        Scene::Active().Clear();
        std::string error;
        const auto file = SceneFile::Parse(SceneWithCalls(c.menuCalls, c.otherCalls), "Menu.json", error);
        ASSERT_TRUE(file) << error;
        const std::vector<SceneObject*> roots = file->Build();
        file->Activate(roots);
        LogCapture log;
        auto* menu = roots[0]->GetComponent<Button>();
        menu->Press();
        menu->Press(); // the guard is released after each click
        // The target keeps adding to heard over both presses, so the expected list is the
        // one-press list repeated: the second case gives other, menu, other, menu.
        std::vector<std::string> twice = c.heard;
        twice.insert(twice.end(), c.heard.begin(), c.heard.end());
        EXPECT_EQ(roots[1]->GetComponent<BindingTarget>()->heard, twice);
        const std::vector<std::string> warnings = log.Of(LogType::Warning);
        // One ignored press per press of Menu makes two. In the second case Other is entered once
        // per click, so no warning names it.
        ASSERT_EQ(warnings.size(), 2u);
        for (const std::string& warning : warnings)
            EXPECT_NE(warning.find("Button \"Menu\" is pressed during its own click"), std::string::npos) << warning;
    }
}

TEST_F(ButtonBindingsTest, RefusesCallsThatDoNotFitTheirTarget) {
    // The errors share this prefix, which locates the field by file, object, component and field;
    // its names and ids come from SceneWithCalls.
    const std::string where =
        "Menu.json: object \"Menu\" (id 1), component Button (id 3), field \"OnClick\": ";
    struct Case {
        const char* calls;
        const char* error; // follows `where`
    };
    // Call numbers count from 0, so the cases that put a valid Poke first expect "call 1". Kinds
    // are matched strictly: "3" and 2.5 are no Int, and 1 is no Bool. The last case has no call
    // number because OnClick itself is not an array.
    const Case cases[] = {
        {R"([{"target": {"ref": 6}, "method": "Nope"}])",
         "call 0: field \"method\": BindingTarget has no method \"Nope\""},
        {R"([{"target": {"ref": 4}, "method": "Poke"}])",
         "call 0: field \"method\": SceneObject has no method \"Poke\""},
        {R"([{"target": {"ref": 6}, "method": "Poke"}, {"target": {"ref": 6}, "method": "SetCount", "argument": "3"}])",
         "call 1: field \"argument\" (method \"SetCount\" takes an argument of kind Int): expected an "
         "integer, got a string"},
        {R"([{"target": {"ref": 6}, "method": "SetCount", "argument": 2.5}])",
         "call 0: field \"argument\" (method \"SetCount\" takes an argument of kind Int): expected an "
         "integer"},
        {R"([{"target": {"ref": 6}, "method": "SetFlag", "argument": 1}])",
         "call 0: field \"argument\" (method \"SetFlag\" takes an argument of kind Bool): expected true or "
         "false"},
        {R"([{"target": {"ref": 6}, "method": "SetLabel", "argument": {"ref": 6}}])",
         "call 0: field \"argument\" (method \"SetLabel\" takes an argument of kind String): expected a "
         "string"},
        {R"([{"target": {"ref": 6}, "method": "SetBuddy", "argument": "Menu"}])",
         "call 0: field \"argument\" (method \"SetBuddy\" takes an argument of kind Object): expected null"},
        {R"([{"target": {"ref": 6}, "method": "SetBuddy", "argument": {"ref": 6}}])",
         "call 0: field \"argument\" (method \"SetBuddy\" takes an argument of kind Object): id 6 is a "
         "BindingTarget, the field needs a SceneObject"},
        {R"([{"target": {"ref": 6}, "method": "Poke"}, {"target": {"ref": 6}, "method": "SetFrame", "argument": {"ref": 4}}])",
         "call 1: field \"argument\" (method \"SetFrame\" takes an argument of kind Object): id 4 is a "
         "SceneObject, the field needs a Transform"},
        {R"([{"target": {"ref": 6}, "method": "SetFrame", "argument": {"ref": 3}}])",
         "call 0: field \"argument\" (method \"SetFrame\" takes an argument of kind Object): id 3 is a "
         "Button, the field needs a Transform"},
        {R"([{"target": {"ref": 6}, "method": "SetSmall", "argument": 256}])",
         "call 0: field \"argument\" (method \"SetSmall\" takes an argument of kind Int): integer 256 is "
         "out of range"},
        {R"([{"target": {"ref": 6}, "method": "SetCount"}])",
         "call 0: field \"argument\": missing; method \"SetCount\" takes an argument of kind Int"},
        {R"([{"target": {"ref": 6}, "method": "Poke", "argument": 1}])",
         "call 0: field \"argument\": method \"Poke\" takes no argument"},
        {R"([{"target": {"ref": 99}, "method": "Poke"}])",
         "call 0: field \"target\": dangling reference to id 99"},
        {R"([{"target": {"ref": 6}, "method": "SetBuddy", "argument": {"ref": 99}}])",
         "call 0: field \"argument\" (method \"SetBuddy\" takes an argument of kind Object): dangling "
         "reference to id 99"},
        {R"([{"target": null, "method": "Poke"}])", "call 0: field \"target\": expected {\"ref\": id}"},
        {R"([{"method": "Poke"}])", "call 0: field \"target\": missing"},
        {R"([{"target": {"ref": 6}}])", "call 0: field \"method\": missing"},
        {R"([{"target": {"ref": 6}, "method": 7}])", "call 0: field \"method\": expected a string"},
        {R"([{"target": {"ref": 6}, "method": "Poke", "args": 1}])", "call 0: unknown field \"args\""},
        {R"(["Poke"])", "call 0: expected an object"},
        {R"({"target": {"ref": 6}, "method": "Poke"})", "expected an array of calls"},
    };
    for (const Case& c : cases) {
        std::string error;
        EXPECT_FALSE(SceneFile::Parse(SceneWithCalls(c.calls), "Menu.json", error)) << c.calls;
        // rfind with position 0 yields 0 just when error begins with the expected text, so a case
        // may give the start of a message and leave its tail open.
        EXPECT_EQ(error.rfind(where + c.error, 0), 0u)
            << "got: " << error << "\nwanted: " << where << c.error;
    }
    // Refused text must leave no objects behind in the active scene.
    EXPECT_TRUE(Scene::Active().RootObjects().empty());
}

TEST_F(ButtonBindingsTest, TheWriterLeavesOutCallsThatCouldNotBeReadBack) {
    // Outside is a root of its own and is not handed to Write, so links to it cannot be kept in
    // the file.
    auto* outside = SceneObject::Create("Outside")->AddComponent<BindingTarget>();
    SceneObject* menu = SceneObject::Create("Menu");
    menu->AddComponent<RectTransform>();
    auto* button = menu->AddComponent<Button>();
    auto* inside = SceneObject::Create("Inside")->AddComponent<BindingTarget>();
    // Write is given menu alone; as its child, Inside is written too, which makes it a target that
    // can be read back.
    inside->GetTransform()->SetParent(menu->GetTransform(), false);
    const Ref<Object> target(inside);
    button->AddPersistentCall({Ref<Object>(outside), "Poke", {}});
    button->AddPersistentCall({target, "Nope", {}});
    button->AddPersistentCall({target, "SetCount", Value("three")});
    // The empty Value stands for no argument, which does not fit a method that takes a String.
    button->AddPersistentCall({target, "SetLabel", {}});
    button->AddPersistentCall({target, "Poke", Value(1)});
    button->AddPersistentCall({target, "SetSpeed", Value(2)}); // an Int is read as a Float
    // The type fits but the object is not written, so the call is kept with a null argument: it
    // warns here and is heard as "SetBuddy null" after reading.
    button->AddPersistentCall({target, "SetBuddy", Value(Ref<Object>(outside->GetSceneObject()))});
    button->AddPersistentCall({target, "SetBuddy", Value(target)});
    // Outside is not written either, but the expected warning is about the type: a misfit drops
    // the whole call instead of turning the argument into null.
    button->AddPersistentCall({target, "SetFrame", Value(Ref<Object>(outside))});
    button->AddPersistentCall({target, "SetSmall", Value(300)});
    button->AddPersistentCall({target, "SetFrame", Value(Ref<Object>(menu->GetTransform()))});

    LogCapture log;
    const std::string written = SceneFile::Write({menu});
    // In the order the calls were added. SetSpeed and the last SetFrame have no entry because they
    // are written without a warning, so eleven calls give nine reasons.
    const std::vector<std::string> reasons{
        "\"Poke\" is left out: its target is not written",
        "\"Nope\" is left out: BindingTarget has no such method",
        "\"SetCount\" is left out: its argument is not of kind Int",
        "\"SetLabel\" is left out: its argument is not of kind String",
        "\"Poke\" is left out: the method takes no argument",
        "links to \"Outside\", which is not written",
        "\"SetBuddy\" is left out: its argument is a BindingTarget, the method takes a SceneObject",
        "\"SetFrame\" is left out: its argument does not fit: "
        "object 'Outside' of type BindingTarget is not a Transform",
        "\"SetSmall\" is left out: its argument does not fit: integer 300 is out of range"};
    const std::vector<std::string> warnings = log.Of(LogType::Warning);
    // Has to be an ASSERT, since the loop below indexes warnings by the size of reasons.
    ASSERT_EQ(warnings.size(), reasons.size());
    for (size_t i = 0; i < reasons.size(); ++i)
        EXPECT_NE(warnings[i].find(reasons[i]), std::string::npos) << warnings[i];

    // The objects made in code go first, so what is pressed below comes from the written text
    // alone.
    Scene::Active().Clear();
    std::string error;
    const auto file = SceneFile::Parse(written, "Menu.json", error);
    ASSERT_TRUE(file) << error;
    const std::vector<SceneObject*> roots = file->Build();
    file->Activate(roots);
    roots[0]->GetComponent<Button>()->Press();
    // The target sits on the child Inside, not on the root. Three of the eleven calls survive, and
    // the Int 2 reaches SetSpeed as 2.000000.
    EXPECT_EQ(roots[0]->GetComponentInChildren<BindingTarget>()->heard,
              (std::vector<std::string>{"SetSpeed 2.000000", "SetBuddy null", "SetFrame Menu"}));
}

// Calls made in code are not checked on the way in; pressing the button must still neither throw
// nor hand a method an object of the wrong type.
TEST_F(ButtonBindingsTest, PressingSkipsCallsThatDoNotFitTheirTargetWithAWarning) {
    SceneObject* menu = SceneObject::Create("Menu");
    menu->AddComponent<RectTransform>();
    auto* button = menu->AddComponent<Button>();
    auto* target = SceneObject::Create("Target")->AddComponent<BindingTarget>();
    struct Case {
        const char* method;
        Value argument;
        const char* warning;
    };
    // Each entry fails for a different reason: unknown method, a component where a SceneObject is
    // needed, an unrelated component type, the wrong kind of value, and a number below the range
    // of uint8_t. The SetCount text stops at the colon, so the reason after it is not checked.
    const Case cases[] = {
        {"Nope", Value(), "BindingTarget has no method \"Nope\""},
        {"SetBuddy", Value(Ref<Object>(target)),
         "BindingTarget.SetBuddy is not called: object 'Target' of type BindingTarget is not a SceneObject"},
        {"SetFrame", Value(Ref<Object>(button)),
         "BindingTarget.SetFrame is not called: object 'Menu' of type Button is not a Transform"},
        {"SetCount", Value("three"), "BindingTarget.SetCount is not called: "},
        {"SetSmall", Value(-1), "BindingTarget.SetSmall is not called: integer -1 is out of range"},
    };
    // Adding the calls in table order lets warnings[i] be compared with cases[i] below.
    for (const Case& c : cases)
        button->AddPersistentCall({Ref<Object>(target), c.method, c.argument});
    // The one valid call comes last, so hearing it proves that the skipped calls before it did not
    // end the click.
    button->AddPersistentCall({Ref<Object>(target), "SetFrame", Value(Ref<Object>(menu->GetTransform()))});

    LogCapture log;
    EXPECT_NO_THROW(button->Press());
    // Exactly one entry: none of the five misfits reached the target, not even with a converted or
    // null argument.
    EXPECT_EQ(target->heard, std::vector<std::string>{"SetFrame Menu"});
    const std::vector<std::string> warnings = log.Of(LogType::Warning);
    ASSERT_EQ(warnings.size(), std::size(cases));
    for (size_t i = 0; i < std::size(cases); ++i)
        EXPECT_NE(warnings[i].find(cases[i].warning), std::string::npos) << warnings[i];
}

} // namespace
} // namespace fig::test
