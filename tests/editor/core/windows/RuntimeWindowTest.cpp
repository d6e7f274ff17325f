/*
 * Checks the life of a plain editor window: the parts it sets up when it wakes, its registration
 * with the editor, activation, pointer-over reports, indices per type, raycast switching and
 * destruction. Windows are built inactive by MakeWindow and register with the fake editor when
 * activated; the first becomes the active one, so tests create another window first when they need
 * an inactive one. Several tests remove the editor, or never let the window find it, to show that
 * the window copes alone.
 */
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "editor/core/Pointer.h"
#include "editor/core/RuntimeWindow.h"
#include "platform/core/Destroy.h"
#include "platform/render/Camera.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Image.h"
#include "platform/ui/PointerEventData.h"
#include "tests/editor/core/windows/WindowTest.h"

namespace fig::editor::test {
namespace {

class RuntimeWindowTest : public WindowTest {};

// Records the activation callbacks and events of a window.
class RecordingWindow : public RuntimeWindow {
    FIG_OBJECT(RecordingWindow, RuntimeWindow)
public:
    // Callbacks and events share one list, so their relative order can be checked.
    std::vector<std::string> heard;

protected:
    void AwakeOverride() override {
        // The base still has to do the window's own setup; without this call there would be no
        // window behaviour to record.
        RuntimeWindow::AwakeOverride();
        Activated().Add([this](RuntimeWindow*) { heard.push_back("Activated"); });
        Deactivated().Add([this](RuntimeWindow*) { heard.push_back("Deactivated"); });
    }
    // The base version is not called, so the background switching tested below must not depend on
    // it.
    void OnActivated() override { heard.push_back("OnActivated"); }
    void OnDeactivated() override { heard.push_back("OnDeactivated"); }
};
FIG_DEFINE_TYPE(RecordingWindow, t) {}

TEST_F(RuntimeWindowTest, CreationSetsUpItsPartsAndRegisters) {
    // MakeWindow adds just a RectTransform and the window, so the image and the canvas group found
    // below were made by the window.
    RuntimeWindow* window = MakeWindow("Scene", RuntimeWindowType::Scene);
    SceneObject* object = window->GetSceneObject();

    EXPECT_EQ(window->ViewRoot(), object->GetComponent<RectTransform>());
    ASSERT_NE(window->Background(), nullptr);
    EXPECT_EQ(window->Background(), object->GetComponent<Image>());
    // Fully transparent but still a raycast target: the window stays invisible and yet receives
    // the pointer over its whole area.
    EXPECT_EQ(window->Background()->GetColor(), Color(0, 0, 0, 0));
    EXPECT_TRUE(window->Background()->RaycastTarget());
    EXPECT_EQ(window->Canvas(), canvas);
    ASSERT_NE(window->CanvasGroup(), nullptr);
    EXPECT_TRUE(window->CanvasGroup()->BlocksRaycasts());
    EXPECT_TRUE(window->CanvasGroup()->IgnoreParentGroups());
    ASSERT_NE(window->GetPointer(), nullptr);
    EXPECT_EQ(window->GetPointer()->Window(), window);
    EXPECT_EQ(editor->Windows(), std::vector<RuntimeWindow*>{window});
    EXPECT_EQ(editor->ActiveWindow(), window);
}

TEST_F(RuntimeWindowTest, KeepsAPresetBackgroundButMakesItARaycastTarget) {
    // The image is added while the object is inactive, so the window finds it on waking. Its
    // colour survives, but the raycast flag is forced on.
    RuntimeWindow* window = MakeWindow("Scene", RuntimeWindowType::Scene, Rect(0, 0, 200, 100),
                                       std::function<void(RuntimeWindow&)>([](RuntimeWindow& w) {
                                           auto* image = w.GetSceneObject()->AddComponent<Image>();
                                           image->SetColor(Color(1, 0, 0, 1));
                                           image->SetRaycastTarget(false);
                                       }));
    EXPECT_EQ(window->Background()->GetColor(), Color(1, 0, 0, 1));
    EXPECT_TRUE(window->Background()->RaycastTarget());
}

TEST_F(RuntimeWindowTest, WithoutEditorLogsAndStaysUnregistered) {
    // Drops the registration while the editor object lives on, so the test can still ask it
    // whether anything reached it.
    IOC::Clear();
    RuntimeWindow* window = MakeWindow("Scene", RuntimeWindowType::Scene);

    EXPECT_TRUE(Logged(LogType::Error, "Kuv is null"));
    EXPECT_TRUE(editor->Windows().empty());
    EXPECT_EQ(window->GetPointer(), nullptr);
    EXPECT_EQ(window->CanvasGroup(), nullptr);
    // Without an editor, the pointer-over report has nowhere to go and must be harmless.
    window->SetIsPointerOver(true);
    EXPECT_TRUE(editor->pointerOverCalls.empty());
    DestroyImmediate(window->GetSceneObject());
    // Destroying the window adds no second error to the one logged when it woke.
    EXPECT_EQ(LogCount(LogType::Error), 1u);
}

TEST_F(RuntimeWindowTest, ActivationCallbacksAndGameBackgroundRaycasts) {
    struct Case {
        RuntimeWindowType type;
        bool backgroundHitWhileActive;
    };
    // An active game window lets pointer rays pass its background; a scene window keeps catching
    // them.
    for (const Case& c : {Case{RuntimeWindowType::Game, false}, Case{RuntimeWindowType::Scene, true}}) {
        SCOPED_TRACE(int(c.type));
        // Takes the activation, so the window under test starts inactive and has heard nothing.
        RuntimeWindow* first = MakeWindow("First", RuntimeWindowType::Hierarchy);
        auto* window = MakeWindow<RecordingWindow>("Window", c.type);
        ASSERT_EQ(editor->ActiveWindow(), first);
        EXPECT_TRUE(window->heard.empty());

        editor->ActivateWindow(window);
        // The virtual callback runs before the event is raised, and the same order holds for
        // deactivation.
        EXPECT_EQ(window->heard, (std::vector<std::string>{"OnActivated", "Activated"}));
        EXPECT_EQ(window->Background()->RaycastTarget(), c.backgroundHitWhileActive);

        // Raised again with the same active window: nothing happens.
        editor->ActiveWindowChanged()(first);
        EXPECT_EQ(window->heard.size(), 2u);

        editor->ActivateWindow(first);
        EXPECT_EQ(window->heard,
                  (std::vector<std::string>{"OnActivated", "Activated", "OnDeactivated", "Deactivated"}));
        EXPECT_TRUE(window->Background()->RaycastTarget());

        // Destroyed while inactive, so no activation moves. In the other order, destroying the
        // active window would hand activation to this one.
        DestroyImmediate(window->GetSceneObject());
        DestroyImmediate(first->GetSceneObject());
    }
}

TEST_F(RuntimeWindowTest, DestroyedWindowUnregistersAndHandsActivationOn) {
    RuntimeWindow* first = MakeWindow("First", RuntimeWindowType::Scene);
    auto* second = MakeWindow<RecordingWindow>("Second", RuntimeWindowType::Game);
    ASSERT_EQ(editor->ActiveWindow(), first);

    // The editor removes this window and then activates the first one left, so the second hears
    // its activation during the destruction.
    DestroyImmediate(first->GetSceneObject());
    EXPECT_EQ(editor->Windows(), std::vector<RuntimeWindow*>{second});
    EXPECT_EQ(second->heard, (std::vector<std::string>{"OnActivated", "Activated"}));
}

TEST_F(RuntimeWindowTest, EditorDestroyedFirstIsNotTouchedAgain) {
    RuntimeWindow* window = MakeWindow("Scene", RuntimeWindowType::Scene);
    // The IOC still holds the editor's registration, but the window must see its own reference as
    // null.
    DestroyImmediate(editor->GetSceneObject());

    EXPECT_EQ(window->Editor(), nullptr);
    window->SetIsPointerOver(true);
    // There is no editor to hand out an index, so the window settles on 0.
    window->SetWindowType(RuntimeWindowType::Game);
    EXPECT_EQ(window->Index(), 0);
    DestroyImmediate(window->GetSceneObject());
}

TEST_F(RuntimeWindowTest, PointerOverTellsTheEditorOnlyOnChange) {
    RuntimeWindow* a = MakeWindow("A", RuntimeWindowType::Scene);
    RuntimeWindow* b = MakeWindow("B", RuntimeWindowType::Game);
    PointerEventData data;

    a->OnPointerEnter(data);
    // The flag is already set by the enter event, so the editor gets one call and not two.
    a->SetIsPointerOver(true);
    EXPECT_TRUE(a->IsPointerOver());
    EXPECT_EQ(editor->pointerOverCalls, std::vector<RuntimeWindow*>{a});

    // B is entered before A is left: leaving A clears the editor's pointer-over window.
    b->OnPointerEnter(data);
    a->OnPointerExit(data);
    EXPECT_FALSE(a->IsPointerOver());
    EXPECT_TRUE(b->IsPointerOver());
    EXPECT_EQ(editor->pointerOverCalls, (std::vector<RuntimeWindow*>{a, b, nullptr}));
    EXPECT_EQ(editor->PointerOverWindow(), nullptr);

    a->SetIsPointerOver(false);
    // A is already marked as left, so the count stays at three.
    EXPECT_EQ(editor->pointerOverCalls.size(), 3u);
}

TEST_F(RuntimeWindowTest, WindowTypeTakesTheEditorsNextIndexOfTheType) {
    RuntimeWindow* scene0 = MakeWindow("Scene0", RuntimeWindowType::Scene);
    // Scene0 is registered with index 0 by now, so the editor hands out 1.
    RuntimeWindow* scene1 = MakeWindow("Scene1", RuntimeWindowType::Scene);
    RuntimeWindow* custom = MakeWindow("Custom0", RuntimeWindowType::Custom);
    RuntimeWindow* custom1 = MakeWindow("Custom1", RuntimeWindowType::Custom);
    EXPECT_EQ(scene0->Index(), 0);
    EXPECT_EQ(scene1->Index(), 1);
    EXPECT_EQ(custom->Index(), 0);
    // Custom windows do not take the editor's index: it would have offered 1 here, but both stay
    // at 0.
    EXPECT_EQ(custom1->Index(), 0);

    scene1->SetWindowType(RuntimeWindowType::Game);
    EXPECT_EQ(scene1->WindowType(), RuntimeWindowType::Game);
    // No game window exists yet, so counting restarts at 0; scene0 then follows with 1.
    EXPECT_EQ(scene1->Index(), 0);
    scene0->SetWindowType(RuntimeWindowType::Game);
    EXPECT_EQ(scene0->Index(), 1);

    // The same type again keeps the index, although the editor would hand out another one.
    scene0->SetWindowType(RuntimeWindowType::Game);
    // Indices 0 and 1 are both taken by game windows, so asking again would have given 2.
    EXPECT_EQ(scene0->Index(), 1);
}

TEST_F(RuntimeWindowTest, RaycastsStayOnWhileActivatedAndComeBackOnReparent) {
    RuntimeWindow* active = MakeWindow("Active", RuntimeWindowType::Scene);
    RuntimeWindow* other = MakeWindow("Other", RuntimeWindowType::Game);

    // Ignored for the active window, which has to keep receiving the pointer.
    active->DisableRaycasts();
    EXPECT_TRUE(active->CanvasGroup()->BlocksRaycasts());
    other->DisableRaycasts();
    EXPECT_FALSE(other->CanvasGroup()->BlocksRaycasts());
    other->EnableRaycasts();
    EXPECT_TRUE(other->CanvasGroup()->BlocksRaycasts());

    other->DisableRaycasts();
    SceneObject* panel = SceneObject::Create("Panel");
    panel->AddComponent<RectTransform>()->SetParent(canvas->GetTransform(), false);
    // The new parent is under the same canvas, so the change of parent alone turns the raycasts
    // back on.
    other->GetTransform()->SetParent(panel->GetTransform(), false);
    EXPECT_TRUE(other->CanvasGroup()->BlocksRaycasts());
}

TEST_F(RuntimeWindowTest, PlainWindowRefusesACamera) {
    RuntimeWindow* window = MakeWindow("Hierarchy", RuntimeWindowType::Hierarchy);
    SceneObject* cameraObject = SceneObject::Create("Camera");
    // Accepting a camera is left to window classes that support one; the refusal must also leave
    // the camera unset.
    EXPECT_THROW(window->SetCamera(cameraObject->AddComponent<Camera>()), std::logic_error);
    EXPECT_EQ(window->Camera(), nullptr);
}

} // namespace
} // namespace fig::editor::test
