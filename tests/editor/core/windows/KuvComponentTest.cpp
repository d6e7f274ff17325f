/*
 * Checks how a component attached to an editor window finds that window and hears about
 * activation. MakeComponent wakes a recording component with or without an explicit window, and a
 * test then runs a frame to start it, switches the active window through the fake editor and
 * compares the recorded callbacks. Awake comes with the activation of the object, while the first
 * activation pair and the lock on the window come with the start.
 */
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "editor/core/KuvComponent.h"
#include "platform/core/Destroy.h"
#include "tests/editor/core/windows/WindowTest.h"

namespace fig::editor::test {
namespace {

using Strings = std::vector<std::string>;

// Records the overridable callbacks.
class RecordingComponent : public KuvComponent {
    FIG_OBJECT(RecordingComponent, KuvComponent)
public:
    // Callbacks in the order they arrived; a test clears it to look at later calls alone.
    Strings heard;

protected:
    void AwakeOverride() override { heard.push_back("Awake"); }
    // The component is gone afterwards: the journal keeps this one.
    void OnDestroyOverride() override { ::fig::test::Journal::Add("Destroy"); }
    void OnWindowActivating() override { heard.push_back("Activating"); }
    void OnWindowDeactivating() override { heard.push_back("Deactivating"); }
    void OnWindowActivated() override { heard.push_back("Activated"); }
    void OnWindowDeactivated() override { heard.push_back("Deactivated"); }
};
FIG_DEFINE_TYPE(RecordingComponent, t) {}

class KuvComponentTest : public WindowTest {
protected:
    // A component made on an inactive object, given `window` (null: the default one), then woken.
    static RecordingComponent* MakeComponent(const char* name, RuntimeWindow* window = nullptr) {
        // Created inactive so that SetWindow runs before the component wakes; on an active object
        // the default lookup could come first.
        SceneObject* object = SceneObject::Create(name, false);
        auto* component = object->AddComponent<RecordingComponent>();
        if (window) component->SetWindow(window);
        object->SetActive(true);
        return component;
    }
};

TEST_F(KuvComponentTest, TakesTheFirstSceneWindowByDefault) {
    // Registered first and therefore active, which shows that the default goes by window type and
    // not by activation.
    MakeWindow("Game", RuntimeWindowType::Game);
    RuntimeWindow* scene = MakeWindow("Scene", RuntimeWindowType::Scene);
    RecordingComponent* component = MakeComponent("Component");

    EXPECT_EQ(component->Window(), scene);
    EXPECT_EQ(component->Editor(), editor);
    // No frame has run, so the component is not started and hears nothing of the scene window,
    // although that could be looked up already.
    EXPECT_EQ(component->heard, Strings{"Awake"});
}

TEST_F(KuvComponentTest, ActivationCallbacksFollowTheActiveWindow) {
    RuntimeWindow* a = MakeWindow("A", RuntimeWindowType::Scene);
    RuntimeWindow* b = MakeWindow("B", RuntimeWindowType::Game);
    RuntimeWindow* never = MakeWindow("Never", RuntimeWindowType::Hierarchy);
    RecordingComponent* onA = MakeComponent("OnA", a);
    RecordingComponent* onB = MakeComponent("OnB", b);
    RecordingComponent* onNever = MakeComponent("OnNever", never);
    Frames(1);
    // A was activated when it registered, before this component existed, so the pair is delivered
    // by the component's start and not by an editor event.
    EXPECT_EQ(onA->heard, (Strings{"Awake", "Activating", "Activated"}));
    EXPECT_EQ(onB->heard, Strings{"Awake"});
    EXPECT_TRUE(onA->IsWindowActive());
    EXPECT_TRUE(onA->IsStarted());

    for (RecordingComponent* c : {onA, onB, onNever}) c->heard.clear();
    // Two switches, A to B and back to A, so each component should record two pairs.
    editor->ActivateWindow(b);
    editor->ActivateWindow(a);
    EXPECT_EQ(onA->heard, (Strings{"Deactivating", "Deactivated", "Activating", "Activated"}));
    EXPECT_EQ(onB->heard, (Strings{"Activating", "Activated", "Deactivating", "Deactivated"}));
    // A window that is never active hears the deactivation pair on every change.
    EXPECT_EQ(onNever->heard, (Strings{"Deactivating", "Deactivated", "Deactivating", "Deactivated"}));
}

TEST_F(KuvComponentTest, WithoutWindowLogsAndDisablesItself) {
    // The default lookup wants a scene window, and a lone game window does not satisfy it.
    MakeWindow("Game", RuntimeWindowType::Game);
    RecordingComponent* component = MakeComponent("Component");
    Frames(1);

    EXPECT_TRUE(Logged(LogType::Error, "m_window == null"));
    EXPECT_FALSE(component->Enabled());
    EXPECT_FALSE(component->IsStarted());
    // Even the Awake callback is withheld when no window was found.
    EXPECT_TRUE(component->heard.empty());
}

TEST_F(KuvComponentTest, WindowIsFixedOnceStarted) {
    RuntimeWindow* a = MakeWindow("A", RuntimeWindowType::Scene);
    RuntimeWindow* b = MakeWindow("B", RuntimeWindowType::Scene);
    RecordingComponent* component = MakeComponent("Component", a);

    // No frame has run since the component woke, so the window can still be replaced.
    component->SetWindow(b);
    EXPECT_EQ(component->Window(), b);
    Frames(1);

    // Writing the current window again is accepted after the start; a different one throws and
    // leaves the old window in place.
    component->SetWindow(b);
    try {
        component->SetWindow(a);
        FAIL() << "no exception";
    } catch (const std::logic_error& error) {
        EXPECT_STREQ(error.what(), "window change is not supported");
    }
    EXPECT_EQ(component->Window(), b);
}

TEST_F(KuvComponentTest, DestroyedComponentStopsListening) {
    RuntimeWindow* a = MakeWindow("A", RuntimeWindowType::Scene);
    // Counted after the window is made, so listeners that the window itself adds are part of the
    // baseline and the difference belongs to the component.
    const size_t changing = editor->ActiveWindowChanging().Count();
    const size_t changed = editor->ActiveWindowChanged().Count();
    RecordingComponent* component = MakeComponent("Component", a);
    Frames(1);
    EXPECT_EQ(editor->ActiveWindowChanging().Count(), changing + 1);
    EXPECT_EQ(editor->ActiveWindowChanged().Count(), changed + 1);

    DestroyImmediate(component->GetSceneObject());
    EXPECT_EQ(::fig::test::Journal::Take(), ::fig::test::Lines{"Destroy"});
    EXPECT_EQ(editor->ActiveWindowChanging().Count(), changing);
    EXPECT_EQ(editor->ActiveWindowChanged().Count(), changed);
}

} // namespace
} // namespace fig::editor::test
