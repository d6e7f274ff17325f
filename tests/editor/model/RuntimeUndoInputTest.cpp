/*
 * Drives the undo shortcuts frame by frame with a fake editor service and simulated keys. The
 * shortcut tests first build a history with one step on each side, so the name of the selected
 * object tells what the component did: empty for undo, B for redo, A for neither. The service has
 * to be registered before the component is created, because a missing one is reported at creation.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "editor/core/IOC.h"
#include "editor/model/RuntimeUndoInput.h"
#include "platform/core/Destroy.h"
#include "platform/core/SceneObject.h"
#include "tests/editor/model/FakeKuv.h"
#include "tests/platform/core/EngineFixture.h"

namespace fig::editor {
namespace {

class RuntimeUndoInputTest : public ::fig::test::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        IOC::Register<IKuv>(&kuv);
    }
    void TearDown() override {
        // The container holds the address of a fixture member, so it is taken out before the
        // fixture goes away.
        IOC::Unregister<IKuv>(&kuv);
        EngineTest::TearDown();
    }

    static RuntimeUndoInput* CreateInput() {
        return SceneObject::Create("Undo input")->AddComponent<RuntimeUndoInput>();
    }

    // Selects A, then B, and undoes once: A is selected, with an undo step back to nothing selected
    // and a redo step to B.
    void SelectAThenBAndUndo() {
        SceneObject* a = SceneObject::Create("A");
        SceneObject* b = SceneObject::Create("B");
        kuv.TheUndo().Select(ObjectArray{{Ref<Object>(a)}}, a);
        kuv.TheUndo().Select(ObjectArray{{Ref<Object>(b)}}, b);
        kuv.TheUndo().Undo();
    }

    std::string ActiveName() {
        // No selection gives an empty name, which is the state before A was selected.
        SceneObject* active = kuv.TheSelection().activeSceneObject();
        return active ? active->Name() : "";
    }

    test::FakeKuv kuv;
};

struct ShortcutCase {
    const char* name;
    std::vector<KeyCode> held;
    std::vector<KeyCode> pressed; // held and going down this frame
    std::string active;           // selected after the frame: "" undone, "B" redone, "A" unchanged
};

class RuntimeUndoShortcutTest : public RuntimeUndoInputTest, public ::testing::WithParamInterface<ShortcutCase> {};

TEST_P(RuntimeUndoShortcutTest, OnlyModifierHeldWithAKeyGoingDownActs) {
    SelectAThenBAndUndo();
    CreateInput();
    for (KeyCode key : GetParam().held) kuv.TheInput().Hold(key);
    for (KeyCode key : GetParam().pressed) kuv.TheInput().Press(key);
    // A single frame is run, so a key going down is seen once and can cause one step at most.
    Frames(1);
    EXPECT_EQ(ActiveName(), GetParam().active);
}

// The action key has to go down while the modifier is held; a Z that is merely held does nothing,
// even when Control goes down in that frame. In UndoWinsOverRedo just one step may run: undo
// followed by redo would end on A again, not on an empty selection. The names become part of the
// test names, so they must be unique and without spaces.
INSTANTIATE_TEST_SUITE_P(
    Keys, RuntimeUndoShortcutTest,
    ::testing::Values(ShortcutCase{"CtrlZUndoes", {KeyCode::LeftControl}, {KeyCode::Z}, ""},
                      ShortcutCase{"CtrlYRedoes", {KeyCode::LeftControl}, {KeyCode::Y}, "B"},
                      ShortcutCase{"ZAlone", {}, {KeyCode::Z}, "A"},
                      ShortcutCase{"YAlone", {}, {KeyCode::Y}, "A"},
                      ShortcutCase{"ZHeldFromBefore", {KeyCode::LeftControl, KeyCode::Z}, {}, "A"},
                      ShortcutCase{"CtrlGoingDownWhileZHeld", {KeyCode::Z}, {KeyCode::LeftControl}, "A"},
                      ShortcutCase{"ShiftIsNotTheModifier", {KeyCode::LeftShift}, {KeyCode::Z}, "A"},
                      ShortcutCase{"UndoWinsOverRedo", {KeyCode::LeftControl}, {KeyCode::Z, KeyCode::Y}, ""}),
    [](const ::testing::TestParamInfo<ShortcutCase>& param) { return std::string(param.param.name); });

TEST_F(RuntimeUndoInputTest, KeysComeFromTheSettings) {
    SelectAThenBAndUndo();
    RuntimeUndoInput* input = CreateInput();
    input->UndoKey = KeyCode::U;
    input->RuntimeModifierKey = KeyCode::LeftAlt;
    // With both settings changed, the default combination has to leave the selection alone.
    kuv.TheInput().Hold(KeyCode::LeftControl);
    kuv.TheInput().Press(KeyCode::Z);
    Frames(1);
    EXPECT_EQ(ActiveName(), "A");
    // Moves the simulated keys on, so that U goes down in a frame of its own.
    kuv.TheInput().NextFrame();
    kuv.TheInput().Hold(KeyCode::LeftAlt);
    kuv.TheInput().Press(KeyCode::U);
    Frames(1);
    EXPECT_EQ(ActiveName(), "");
}

TEST_F(RuntimeUndoInputTest, LastCreatedInstanceIsRegisteredUntilDestroyed) {
    // The registration is static, so this also shows that no earlier test in the process left one
    // behind.
    EXPECT_FALSE(RuntimeUndoInput::IsInitialized());
    RuntimeUndoInput* first = CreateInput();
    RuntimeUndoInput* second = CreateInput();
    // Creating the second instance moved the registration to it. Destroying the first must
    // therefore clear nothing: an instance may only remove its own registration.
    DestroyImmediate(first->GetSceneObject());
    EXPECT_TRUE(RuntimeUndoInput::IsInitialized()); // the first one is no longer the registered one
    DestroyImmediate(second->GetSceneObject());
    EXPECT_FALSE(RuntimeUndoInput::IsInitialized());
}

TEST_F(RuntimeUndoInputTest, WithoutAnEditorItReportsAndDoesNothing) {
    IOC::Unregister<IKuv>(&kuv);
    // The history is reached through the fixture member and not the container, so it still works
    // and the name A stays a valid sign of no action.
    SelectAThenBAndUndo();
    CreateInput();
    EXPECT_TRUE(Logged(LogType::Error, "m_kuv is null"));
    kuv.TheInput().Hold(KeyCode::LeftControl);
    kuv.TheInput().Press(KeyCode::Z);
    Frames(1);
    EXPECT_EQ(ActiveName(), "A");
}

} // namespace
} // namespace fig::editor
