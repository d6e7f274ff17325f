/*
 * Checks how the editor root keeps its list of windows, chooses the active one and hands focus to
 * controls. Windows come from AddWindow, which places them under one shared canvas; the per-frame
 * tests also fill the fake raycaster's hits, set the input, run a frame and look at which window
 * is active. Raycasts are counted besides the result, since a frame without a reason to look under
 * the pointer must not cast at all. Table cases cover the replacement of a leaving window and the
 * inputs that activate one.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/core/Application.h"
#include "platform/core/Destroy.h"
#include "platform/ui/Button.h"
#include "platform/ui/EventSystem.h"
#include "platform/ui/InputField.h"
#include "tests/editor/core/root/RootFixture.h"

namespace fig::editor::test {
namespace {

using WindowsTest = RootTest;
using Type = RuntimeWindowType;

// ---- Registry --------------------------------------------------------------------------------------

TEST_F(WindowsTest, FirstRegisteredWindowBecomesActive) {
    KuvBase* kuv = StartEditor();
    kuv->WindowRegistered().Add([](RuntimeWindow* w) { Hear(NameOf(w)); });

    RuntimeWindow* first = AddWindow(Type::Scene, "First");
    RuntimeWindow* second = AddWindow(Type::Game, "Second");
    // Registering a known window again raises the event once more but must not list the window
    // twice.
    kuv->RegisterWindow(second);

    EXPECT_EQ(kuv->ActiveWindow(), first);
    EXPECT_EQ(Heard(), (std::vector<std::string>{"First", "Second", "Second"}));
    EXPECT_EQ(kuv->Windows(), (std::vector<RuntimeWindow*>{first, second}));
    EXPECT_TRUE(kuv->Contains(second));
    EXPECT_EQ(kuv->GetWindow(Type::Game), second);
    EXPECT_EQ(kuv->GetWindow(Type::Console), nullptr);
}

TEST_F(WindowsTest, GetIndexFindsTheFirstGapAmongIndicesOfTheType) {
    KuvBase* kuv = StartEditor();
    std::vector<RuntimeWindow*> windows;
    for (int i = 0; i < 4; ++i) windows.push_back(AddWindow(Type::Hierarchy));
    // Leaves the Hierarchy indices 0, 1 and 3, so 2 is the first gap. The moved window takes index
    // 0 among Inspectors, which makes 1 the next free index there.
    windows[2]->SetWindowType(Type::Inspector);

    // The other windows are not renumbered when one changes its type.
    EXPECT_EQ(windows[3]->Index(), 3);
    EXPECT_EQ(kuv->GetIndex(Type::Hierarchy), 2);
    EXPECT_EQ(kuv->GetIndex(Type::Inspector), 1);
    EXPECT_EQ(kuv->GetIndex(Type::Console), 0);
}

TEST_F(WindowsTest, ActivationRaisesChangingWithTheNewAndChangedWithThePreviousWindow) {
    KuvBase* kuv = StartEditor();
    AddWindow(Type::Scene, "Scene");
    RuntimeWindow* game = AddWindow(Type::Game, "Game");
    kuv->ActiveWindowChanging().Add([](RuntimeWindow* w) { Hear("changing:" + NameOf(w)); });
    kuv->ActiveWindowChanged().Add([](RuntimeWindow* w) { Hear("changed:" + NameOf(w)); });

    // Only this call changes anything: the next one names the window that is already active, and
    // the last a type that has no window.
    kuv->ActivateWindow(Type::Game);
    kuv->ActivateWindow(game);
    kuv->ActivateWindow(Type::Console);

    EXPECT_EQ(kuv->ActiveWindow(), game);
    EXPECT_EQ(Heard(), (std::vector<std::string>{"changing:Game", "changed:Scene"}));
}

TEST_F(WindowsTest, WindowThatCannotActivateAndPointerOverChangeRaiseNothing) {
    KuvBase* kuv = StartEditor();
    RuntimeWindow* scene = AddWindow(Type::Scene);
    RuntimeWindow* locked = AddWindow(Type::Game);
    locked->SetCanActivate(false);
    kuv->ActiveWindowChanging().Add([](RuntimeWindow*) { Hear("changing"); });
    kuv->ActiveWindowChanged().Add([](RuntimeWindow*) { Hear("changed"); });

    kuv->ActivateWindow(locked);
    // Tracking the pointer is separate from activation, so a window that cannot be activated is
    // still reported as the one under the pointer.
    kuv->SetPointerOverWindow(locked);

    EXPECT_EQ(kuv->ActiveWindow(), scene);
    EXPECT_EQ(kuv->PointerOverWindow(), locked);
    EXPECT_TRUE(Heard().empty());
}

// Windows are made in the order given; the first is made active and then unregistered.
struct UnregisterCase {
    const char* name;
    std::vector<Type> types;
    bool paused;
    int expectedActive; // index into types; -1: none; -2: the unregistered window stays
    // Expected number of WindowUnregistered raises.
    int unregisteredEvents;
};

class UnregisterTest : public RootTest, public ::testing::WithParamInterface<UnregisterCase> {};

TEST_P(UnregisterTest, ChoosesTheReplacement) {
    const UnregisterCase& c = GetParam();
    KuvBase* kuv = StartEditor();
    std::vector<RuntimeWindow*> windows;
    for (Type type : c.types) windows.push_back(AddWindow(type));
    RuntimeWindow* leaving = windows[0];
    // The setup relies on the first registered window becoming active; otherwise the replacement
    // would not be tested at all.
    ASSERT_EQ(kuv->ActiveWindow(), leaving);
    kuv->WindowUnregistered().Add([](RuntimeWindow* w) { Hear(NameOf(w)); });
    // Pausing comes before the unregistering, because the root then skips both the event and the
    // choice of a replacement.
    if (c.paused) Application::NotifyPause(true);

    kuv->UnregisterWindow(leaving);

    RuntimeWindow* expected = c.expectedActive >= 0 ? windows[c.expectedActive] : nullptr;
    // Compares the pointer only. While paused, the window is gone from the list and yet remains
    // the active one.
    if (c.expectedActive == -2) expected = leaving;
    EXPECT_EQ(kuv->ActiveWindow(), expected);
    EXPECT_EQ(int(Heard().size()), c.unregisteredEvents);
    EXPECT_FALSE(kuv->Contains(leaving));
}

// With Scene, Game, Scene the leaving Scene is followed by index 2: the same type wins over the
// Game that comes earlier. Without another Scene the first remaining window, index 1, is taken. A
// leaving Custom window is not followed by another Custom one: Hierarchy at index 2 is chosen over
// index 1, and if only Custom is left nothing is active.
INSTANTIATE_TEST_SUITE_P(
    KuvBase, UnregisterTest,
    ::testing::Values(UnregisterCase{"SameTypeFirst", {Type::Scene, Type::Game, Type::Scene}, false, 2, 1},
                      UnregisterCase{"ElseFirstOfAnyType", {Type::Scene, Type::Game, Type::Hierarchy}, false, 1, 1},
                      UnregisterCase{"CustomNotByCustom", {Type::Custom, Type::Custom, Type::Hierarchy}, false, 2, 1},
                      UnregisterCase{"OnlyCustomLeft", {Type::Custom, Type::Custom}, false, -1, 1},
                      UnregisterCase{"LastWindow", {Type::Scene}, false, -1, 1},
                      UnregisterCase{"PausedRaisesNothing", {Type::Scene, Type::Scene}, true, -2, 0}),
    [](const auto& test) { return std::string(test.param.name); });

TEST_F(WindowsTest, UnregisteringAnInactiveWindowKeepsTheActiveOne) {
    KuvBase* kuv = StartEditor();
    RuntimeWindow* scene = AddWindow(Type::Scene);
    RuntimeWindow* game = AddWindow(Type::Game);

    // Destroying the object is enough: the window leaves the registry without an explicit call to
    // UnregisterWindow.
    DestroyImmediate(game->GetSceneObject());

    EXPECT_EQ(kuv->ActiveWindow(), scene);
    EXPECT_EQ(kuv->Windows(), std::vector<RuntimeWindow*>{scene});
}

// ---- Per frame -------------------------------------------------------------------------------------

// Two windows, "A" active; the raycast reports the given hits; one frame runs with the input.
struct FrameCase {
    const char* name;
    // A plain function pointer, so the lambdas in the table cannot capture; all they need is the
    // input passed in.
    void (*press)(FakeInput&);
    // Applied to B only; A keeps its default.
    bool activateOnAnyKey;
    std::vector<std::string> hits; // "A", "B" or "Other"
    std::string active;
    int raycasts;
};

class PerFrameTest : public RootTest, public ::testing::WithParamInterface<FrameCase> {};

TEST_P(PerFrameTest, ActivatesTheWindowUnderThePointer) {
    const FrameCase& c = GetParam();
    KuvBase* kuv = StartEditor();
    RuntimeWindow* a = AddWindow(Type::Scene, "A");
    RuntimeWindow* b = AddWindow(Type::Game, "B");
    b->SetActivateOnAnyKey(c.activateOnAnyKey);
    SceneObject* other = SceneObject::Create("Other");
    // The order of the hits matters, because the fake raycaster reports them in the order they are
    // added here.
    for (const std::string& hit : c.hits)
        raycaster.hits.emplace_back(hit == "A" ? a->GetSceneObject() : hit == "B" ? b->GetSceneObject() : other);

    c.press(input);
    Frames(1);

    ASSERT_NE(kuv->ActiveWindow(), nullptr);
    EXPECT_EQ(kuv->ActiveWindow()->Name(), c.active);
    EXPECT_EQ(raycaster.raycasts, c.raycasts);
}

// With the hits Other, B, A, Other belongs to no window and is passed over, so B wins as the first
// window hit. Pointer presses and releases activate a window whatever its any-key setting. Keys
// and the start of a scroll, in either direction, need that setting; without it the raycast is
// still made, hence a count of 1 with A still active.
INSTANTIATE_TEST_SUITE_P(
    KuvBase, PerFrameTest,
    ::testing::Values(
        FrameCase{"NoInputNoRaycast", [](FakeInput&) {}, true, {"B"}, "A", 0},
        FrameCase{"PrimaryDown", [](FakeInput& i) { i.pointerDown[0] = true; }, false, {"Other", "B", "A"}, "B", 1},
        FrameCase{"SecondaryDown", [](FakeInput& i) { i.pointerDown[1] = true; }, false, {"B"}, "B", 1},
        FrameCase{"MiddleDown", [](FakeInput& i) { i.pointerDown[2] = true; }, false, {"B"}, "B", 1},
        FrameCase{"PrimaryUp", [](FakeInput& i) { i.pointerUp0 = true; }, false, {"B"}, "B", 1},
        FrameCase{"FirstWindowHitWins", [](FakeInput& i) { i.pointerDown[0] = true; }, false, {"A", "B"}, "A", 1},
        FrameCase{"KeyOnlyForAnyKeyWindows", [](FakeInput& i) { i.Press(KeyCode::A); }, false, {"B"}, "A", 1},
        FrameCase{"KeyActivatesAnyKeyWindow", [](FakeInput& i) { i.Press(KeyCode::A); }, true, {"B"}, "B", 1},
        FrameCase{"ScrollStartActivatesAnyKeyWindow", [](FakeInput& i) { i.scroll = 0.2f; }, true, {"B"}, "B", 1},
        FrameCase{"ScrollStartSkipsOtherWindows", [](FakeInput& i) { i.scroll = -0.2f; }, false, {"B"}, "A", 1}),
    [](const auto& test) { return std::string(test.param.name); });

TEST_F(WindowsTest, OngoingScrollIsNoLongerAStart) {
    KuvBase* kuv = StartEditor();
    AddWindow(Type::Scene, "A");
    RuntimeWindow* b = AddWindow(Type::Game, "B");
    b->SetActivateOnAnyKey(true);
    raycaster.hits.emplace_back(b->GetSceneObject());

    input.scroll = 1.0f;
    Frames(1);
    // Puts A back by hand, so that a second activation of B in the next frame would show.
    kuv->ActivateWindow(Type::Scene);
    input.scroll = 2.0f;
    Frames(1);

    EXPECT_EQ(kuv->ActiveWindow()->Name(), "A");
    // The scroll goes from 1 to 2 without returning to zero, so it counts as the same scroll and
    // only the first frame casts.
    EXPECT_EQ(raycaster.raycasts, 1);
}

TEST_F(WindowsTest, KeyPressWhileAnInputFieldHasFocusIsIgnored) {
    KuvBase* kuv = StartEditor();
    AddWindow(Type::Scene, "A");
    RuntimeWindow* b = AddWindow(Type::Game, "B");
    b->SetActivateOnAnyKey(true);
    raycaster.hits.emplace_back(b->GetSceneObject());
    auto* field = SceneObject::Create("Field")->AddComponent<InputField>();
    // The other conditions match the table case in which a key activates B; the focused field
    // alone makes the difference.
    kuv->EventSystem()->SetSelectedObject(field->GetSceneObject());

    input.Press(KeyCode::A);
    Frames(1);

    EXPECT_TRUE(kuv->IsInputFieldActive());
    EXPECT_TRUE(kuv->IsInputFieldFocused());
    EXPECT_EQ(kuv->ActiveWindow()->Name(), "A");
    // The key is dropped before any raycast, so typing neither moves the active window nor costs a
    // cast.
    EXPECT_EQ(raycaster.raycasts, 0);
}

TEST_F(WindowsTest, InputFieldIsForgottenAndDeactivatedWhenDeselected) {
    KuvBase* kuv = StartEditor();
    auto* field = SceneObject::Create("Field")->AddComponent<InputField>();
    kuv->EventSystem()->SetSelectedObject(field->GetSceneObject());
    // The root notices the new selection while a frame runs, so the flag can be checked only after
    // one.
    Frames(1);
    ASSERT_TRUE(kuv->IsInputFieldActive());

    field->GetSceneObject()->SetActive(false);
    Frames(1);

    EXPECT_FALSE(kuv->IsInputFieldActive());
    EXPECT_FALSE(kuv->IsInputFieldFocused());
    // The field must lose its own focus too, not only be forgotten by the root.
    EXPECT_FALSE(field->IsFocused());
}

// Parameter: the number of selectable controls among the hits; only a single one takes the focus.
class FocusTest : public RootTest, public ::testing::WithParamInterface<int> {};

TEST_P(FocusTest, PressGivesASingleHitSelectableTheFocus) {
    KuvBase* kuv = StartEditor();
    std::vector<Button*> buttons;
    for (int i = 0; i < GetParam(); ++i) {
        buttons.push_back(SceneObject::Create("Button")->AddComponent<Button>());
        raycaster.hits.emplace_back(buttons.back()->GetSceneObject());
    }

    input.pointerDown[0] = true;
    Frames(1);

    SceneObject* selected = kuv->EventSystem()->CurrentSelectedObject();
    // With no control there is nothing to focus, and with two the choice would be ambiguous; in
    // both cases the selection stays null.
    if (GetParam() == 1) EXPECT_EQ(selected, buttons[0]->GetSceneObject());
    else EXPECT_EQ(selected, nullptr);
}

INSTANTIATE_TEST_SUITE_P(KuvBase, FocusTest, ::testing::Values(0, 1, 2));

} // namespace
} // namespace fig::editor::test
