/*
 * Checks what an editor root sets up when it is resolved on demand, created through the fixture or
 * built from a scene file. Tests that call CreateEditor and assert straight away cover what
 * creation itself must do, while those using StartEditor also rely on what the start step adds.
 * KuvBase::Instance() is the state they share: the first root claims it, a second leaves it alone,
 * and destroying the owner clears it so that the container can build another.
 */
#include <gtest/gtest.h>

#include "editor/core/KuvBaseInput.h"
#include "editor/core/KuvStandaloneInputModule.h"
#include "editor/core/KuvUIRaycaster.h"
#include "editor/core/KuvVersion.h"
#include "editor/model/IRuntimeUndo.h"
#include "editor/core/RuntimeCameraWindow.h"
#include "editor/model/RuntimeObjects.h"
#include "platform/core/Destroy.h"
#include "platform/core/Scene.h"
#include "platform/core/SceneFile.h"
#include "platform/render/Camera.h"
#include "platform/ui/EventSystem.h"
#include "platform/ui/RectTransform.h"
#include "tests/editor/core/root/RootFixture.h"

namespace fig::editor::test {
namespace {

using CreationTest = RootTest;

// Looks at root objects only, so a child of the same name is not counted; each comparison adds 0
// or 1.
int CountRootsNamed(const std::string& name) {
    int count = 0;
    for (SceneObject* root : Scene::Active().RootObjects()) count += root->Name() == name;
    return count;
}

TEST(KuvVersionTest, ReadsAsMajorMinorBuild) {
    EXPECT_EQ(KuvVersion::Version.ToString(), "3.5.5");
}

TEST_F(CreationTest, NamedResolveFindsNothingWhileUnnamedResolveBuildsOneEditor) {
    // The named lookup runs first, while no editor exists, to show that it doesn't trigger the
    // on-demand build.
    EXPECT_EQ(IOC::Resolve<IKuv>(KuvBase::InstanceName), nullptr);

    IKuv* editor = IOC::Resolve<IKuv>();
    ASSERT_NE(editor, nullptr);
    // A second resolve must return the editor already built; the count of one root named "Kuv"
    // below confirms that nothing was built twice.
    EXPECT_EQ(IOC::Resolve<IKuv>(), editor);
    EXPECT_EQ(KuvBase::Instance(), editor);
    EXPECT_EQ(CountRootsNamed("Kuv"), 1);

    SceneObject* root = editor->Root()->GetSceneObject();
    EXPECT_EQ(root->Name(), "Kuv");
    Transform* ui = root->GetTransform()->Find("UI");
    ASSERT_NE(ui, nullptr);
    auto* canvas = ui->GetComponent<Canvas>();
    ASSERT_NE(canvas, nullptr);
    EXPECT_EQ(canvas->GetRenderMode(), RenderMode::ScreenSpaceOverlay);
    EXPECT_EQ(canvas->SortingOrder(), -32768);
    EXPECT_EQ(editor->Raycaster(), ui->GetComponent<KuvUIRaycaster>());
    EXPECT_NE(editor->EventSystem(), nullptr);

    Transform* sceneWindow = ui->Find("SceneWindow");
    ASSERT_NE(sceneWindow, nullptr);
    auto* window = sceneWindow->GetComponent<RuntimeCameraWindow>();
    ASSERT_NE(window, nullptr);
    EXPECT_EQ(window->WindowType(), RuntimeWindowType::Scene);
    EXPECT_EQ(editor->ActiveWindow(), window);
    EXPECT_EQ(editor->PointerOverWindow(), window);
    EXPECT_EQ(editor->Windows(), std::vector<RuntimeWindow*>{window});
    auto* rect = dynamic_cast<RectTransform*>(sceneWindow);
    ASSERT_NE(rect, nullptr);
    // Anchors at (0, 0) and (1, 1) with zero offsets make the window fill its parent at any size.
    EXPECT_EQ(rect->AnchorMin(), Vector2(0, 0));
    EXPECT_EQ(rect->AnchorMax(), Vector2(1, 1));
    EXPECT_EQ(rect->Pivot(), Vector2(0, 0));
    EXPECT_EQ(rect->OffsetMin(), Vector2(0, 0));
    EXPECT_EQ(rect->OffsetMax(), Vector2(0, 0));
}

// Parameter: whether the scene has a main camera.
class BuiltEditorCameraTest : public RootTest, public ::testing::WithParamInterface<bool> {};

TEST_P(BuiltEditorCameraTest, ShowsTheMainCameraOrOneOfItsOwn) {
    const bool mainCamera = GetParam();
    Camera* main = nullptr;
    if (mainCamera) {
        // Created inactive so that the tag and the camera are both in place before the object is
        // switched on, and before the editor looks for a main camera.
        SceneObject* object = SceneObject::Create("Main Camera", false);
        object->SetTag("MainCamera");
        main = object->AddComponent<Camera>();
        object->SetActive(true);
    }

    IKuv* editor = IOC::Resolve<IKuv>();
    RuntimeWindow* window = editor->ActiveWindow();
    ASSERT_NE(window, nullptr);
    ASSERT_NE(window->Camera(), nullptr);
    if (mainCamera) EXPECT_EQ(window->Camera(), main);
    else EXPECT_EQ(window->Camera()->GetSceneObject()->Name(), "Kuv SceneView Camera");
    // The message has to appear exactly when a main camera was there to take, so the run without
    // one also checks that it is absent.
    EXPECT_EQ(Logged(LogType::Log, "获取主相机"), mainCamera);
}

INSTANTIATE_TEST_SUITE_P(KuvBase, BuiltEditorCameraTest, ::testing::Bool());

TEST_F(CreationTest, StartStepAddsBaseInputEventSystemAndObjectRegistryOnce) {
    KuvBase* kuv = StartEditor();
    SceneObject* editor = kuv->GetSceneObject();

    EXPECT_EQ(editor->GetComponents<KuvBaseInput>().size(), 1u);
    ASSERT_NE(kuv->EventSystem(), nullptr);
    // The event system sits on a child of the editor, not on the editor's own object.
    EXPECT_EQ(kuv->EventSystem()->GetTransform()->Parent(), editor->GetTransform());
    EXPECT_EQ(kuv->EventSystem()->GetSceneObject()->Name(), "EventSystem");
    auto* module = kuv->EventSystem()->GetComponent<KuvStandaloneInputModule>();
    ASSERT_NE(module, nullptr);
    EXPECT_FALSE(module->UseMouse());
    EXPECT_EQ(kuv->Object(), editor->GetComponent<RuntimeObjects>());
    EXPECT_EQ(kuv->Input(), &input);
}

TEST_F(CreationTest, StartStepUsesAnEventSystemTheSceneAlreadyHas) {
    auto* sceneEventSystem = SceneObject::Create("Scene EventSystem")->AddComponent<EventSystem>();
    KuvBase* kuv = StartEditor();
    // The scene's event system is taken over, and no "EventSystem" child is added beside it.
    EXPECT_EQ(kuv->EventSystem(), sceneEventSystem);
    EXPECT_EQ(kuv->GetTransform()->Find("EventSystem"), nullptr);
}

TEST_F(CreationTest, SecondEditorWarnsAndStaysInert) {
    KuvBase* first = StartEditor();
    KuvBase* second = CreateEditor();
    // The frame gives the second root the chance to run its start step, so the missing undo and
    // base input show that it stays inert even then.
    Frames(1);

    EXPECT_TRUE(Logged(LogType::Warning, "Another instance of Kuv exists"));
    EXPECT_EQ(KuvBase::Instance(), first);
    EXPECT_EQ(second->Undo(), nullptr);
    EXPECT_EQ(second->GetComponent<KuvBaseInput>(), nullptr);

    // Its object operations have no undo or selection to work with: they do nothing.
    SceneObject* exposed = Exposed("A");
    // Counted after "A" exists, so a copy made by Duplicate would raise the number.
    const size_t roots = Scene::Active().RootObjects().size();
    second->RegisterCreatedObjects({exposed}, true);
    second->Duplicate({exposed});
    second->Delete({exposed});
    EXPECT_EQ(Scene::Active().RootObjects().size(), roots) << "nothing was copied";
    EXPECT_FALSE(exposed->GetComponent<ExposeToEditor>()->MarkAsDestroyed());
    // The calls on the second root must not leak into the first one's undo history either.
    EXPECT_FALSE(first->Undo()->CanUndo());

    // Only the root that owns the instance may clear it; the death of the inert one leaves the
    // first in force.
    DestroyImmediate(second->GetSceneObject());
    EXPECT_EQ(KuvBase::Instance(), first);
}

TEST_F(CreationTest, ConfiguredClosedEditorClosesDuringCreation) {
    KuvBase* kuv = CreateEditor({.opened = false});

    EXPECT_FALSE(kuv->IsOpened());
    EXPECT_FALSE(kuv->GetSceneObject()->ActiveSelf());
    EXPECT_EQ(KuvBase::Instance(), kuv);
    // A closed editor doesn't use the fixture's input, yet both input getters still return an
    // object.
    EXPECT_NE(kuv->Input(), &input);
    EXPECT_NE(kuv->Input(), nullptr);
    EXPECT_NE(kuv->TouchInput(), nullptr);
}

TEST_F(CreationTest, SceneFileSetsTheLayerAndComponentEditorSettings) {
    // Wraps the given field list in a scene of one object with a KuvBase, so each call varies only
    // the fields.
    const auto text = [](const std::string& fields) {
        return R"({"format": "figurine-scene", "version": 1, "objects": [{"id": 1, "name": "Kuv", "components": [
          {"id": 2, "type": "Transform"}, {"id": 3, "type": "KuvBase", "fields": {)" + fields + "}}]}]}";
    };
    std::string error;
    const auto file = SceneFile::Parse(
        text(R"("ResourcePreviewLayer": 10, "RuntimeGraphicsLayer": 11, "MaxGraphicsLayers": 2, "AllScenesLayer": 12,
                "ExtraLayer2": 13, "ExtraLayer": 14, "UIBackgroundLayer": 15, "ShowExpander": true, "ShowRemoveButton": true)"),
        "Editor.json", error);
    ASSERT_TRUE(file) << error;
    // Build makes the objects and Activate switches them on; the instance is checked after both
    // steps.
    const std::vector<SceneObject*> roots = file->Build();
    file->Activate(roots);
    auto* kuv = roots[0]->GetComponent<KuvBase>();
    ASSERT_EQ(KuvBase::Instance(), kuv);
    const CameraLayerSettings& layers = kuv->GetCameraLayerSettings();
    EXPECT_EQ(layers.ResourcePreviewLayer, 10);
    EXPECT_EQ(layers.ExtraLayer2, 13);
    EXPECT_EQ(layers.ExtraLayer, 14);
    EXPECT_EQ(layers.UIBackgroundLayer, 15);
    // Bits 10 to 15 are cleared and bit 15, the UI background layer, is put back: ~0xFC00 is
    // 0xFFFF03FF, and with 0x8000 the mask is 0xFFFF83FF.
    EXPECT_EQ(layers.RaycastMask(), ~((1u << 10) | (1u << 11) | (1u << 12) | (1u << 13) | (1u << 14) | (1u << 15)) | (1u << 15));
    const ComponentEditorSettings& buttons = kuv->GetComponentEditorSettings();
    EXPECT_TRUE(buttons.ShowExpander);
    EXPECT_TRUE(buttons.ShowRemoveButton);
    // The text names neither of these two fields, so they keep their default of false.
    EXPECT_FALSE(buttons.ShowResetButton);
    EXPECT_FALSE(buttons.ShowEnableButton);

    // A fraction is refused for a layer number: parsing fails as a whole and the error names the
    // field.
    EXPECT_FALSE(SceneFile::Parse(text(R"("AllScenesLayer": 1.5)"), "Editor.json", error));
    EXPECT_NE(error.find("field \"AllScenesLayer\""), std::string::npos) << error;
}

// Parameter: m_useBuiltinUndo.
class UndoSettingTest : public RootTest, public ::testing::WithParamInterface<bool> {};

TEST_P(UndoSettingTest, ChoosesTheRecordingOrTheDisabledUndo) {
    KuvBase* kuv = CreateEditor({.builtinUndo = GetParam()});
    // Undo exists under both settings; the parameter decides only whether it is enabled.
    ASSERT_NE(kuv->Undo(), nullptr);
    EXPECT_EQ(kuv->Undo()->Enabled(), GetParam());
}

INSTANTIATE_TEST_SUITE_P(KuvBase, UndoSettingTest, ::testing::Bool());

TEST_F(CreationTest, DestructionClearsTheInstanceAndLeavesTheFallbackWorking) {
    KuvBase* kuv = StartEditor();
    // The listener reads the root through a raw pointer while it is being destroyed, so the
    // closing event has to be raised while the root is still usable. Exactly one "closed" is
    // expected.
    kuv->IsOpenedChanged().Add([kuv] { Hear(kuv->IsOpened() ? "opened" : "closed"); });

    DestroyImmediate(kuv->GetSceneObject());

    EXPECT_EQ(Heard(), std::vector<std::string>{"closed"});
    EXPECT_EQ(KuvBase::Instance(), nullptr);
    // With the instance cleared, an unnamed resolve builds a new editor instead of returning the
    // dead one.
    IKuv* rebuilt = IOC::Resolve<IKuv>();
    ASSERT_NE(rebuilt, nullptr);
    EXPECT_EQ(rebuilt->Root()->GetSceneObject()->Name(), "Kuv");
}

// Parameter: whether the scene already has a tagged hierarchy root.
class HierarchyRootTest : public RootTest, public ::testing::WithParamInterface<bool> {};

TEST_P(HierarchyRootTest, IsMadeAtTheOriginOrReused) {
    SceneObject* existing = nullptr;
    if (GetParam()) {
        existing = SceneObject::Create("Objects");
        existing->SetTag(ExposeToEditor::HierarchyRootTag);
        // Placed away from the origin so that the position check at the end proves a reused root
        // is moved to zero.
        existing->GetTransform()->SetPosition({1, 2, 3});
    }

    CreateEditor({.hierarchyRoot = true});

    std::vector<SceneObject*> roots = Scene::Active().FindAllWithTag(ExposeToEditor::HierarchyRootTag);
    // One tagged root in both runs: an existing one is reused, not joined by a second.
    ASSERT_EQ(roots.size(), 1u);
    if (existing) EXPECT_EQ(roots[0], existing);
    else EXPECT_EQ(roots[0]->Name(), "HierarchyRoot");
    EXPECT_EQ(roots[0]->GetTransform()->Position(), Vector3::Zero);
}

INSTANTIATE_TEST_SUITE_P(KuvBase, HierarchyRootTest, ::testing::Bool());

} // namespace
} // namespace fig::editor::test
