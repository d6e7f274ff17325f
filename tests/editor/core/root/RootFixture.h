#pragma once
// Fixture for the editor root tests: a fresh engine, an input and a UI raycaster of the test's own
// in the default service container (the root picks both up), and helpers that make an editor root
// with scene settings, windows under a canvas, and exposed objects.
#include <string>
#include <vector>

#include "editor/core/IInput.h"
#include "editor/core/IOC.h"
#include "editor/core/IUIRaycaster.h"
#include "editor/core/KuvBase.h"
#include "editor/core/RuntimeWindow.h"
#include "editor/model/ExposeToEditor.h"
#include "platform/core/Value.h"
#include "platform/ui/Canvas.h"
#include "tests/platform/core/EngineFixture.h"
#include "tests/support/editor/FakeInput.h"

namespace fig::editor::test {

// Reports the given objects as the UI hits, in order, and counts its raycasts.
class FakeRaycaster : public IUIRaycaster {
public:
    std::vector<Ref<SceneObject>> hits;
    int raycasts = 0;

    Camera* eventCamera() const override { return nullptr; }
    void Raycast(std::vector<RaycastResult>& results) override {
        ++raycasts;
        for (const Ref<SceneObject>& hit : hits) {
            RaycastResult result;
            result.sceneObject = hit;
            results.push_back(result);
        }
    }
    void Raycast(PointerEventData&, std::vector<RaycastResult>& results) override { Raycast(results); }
    void AddRaycaster(GraphicRaycaster*) override {}
    void RemoveRaycaster(GraphicRaycaster*) override {}
};

struct EditorSettings {
    bool opened = true;
    bool builtinUndo = true;
    bool hierarchyRoot = false;
};

class RootTest : public ::fig::test::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        IOC::Register<IInput>(&input);
        IOC::Register<IUIRaycaster>(&raycaster);
    }
    void TearDown() override {
        EngineTest::TearDown();
        IOC::Unregister<IInput>(&input);
        IOC::Unregister<IUIRaycaster>(&raycaster);
    }

    // An editor root on "Editor", created with the settings as a scene would set them.
    static KuvBase* CreateEditor(EditorSettings settings = {}) {
        SceneObject* object = SceneObject::Create("Editor", false);
        auto* kuv = object->AddComponent<KuvBase>();
        Set(*kuv, "m_isOpened", settings.opened);
        Set(*kuv, "m_useBuiltinUndo", settings.builtinUndo);
        Set(*kuv, "m_createHierarchyRoot", settings.hierarchyRoot);
        object->SetActive(true);
        return kuv;
    }

    // An editor root that has run its start step.
    static KuvBase* StartEditor(EditorSettings settings = {}) {
        KuvBase* kuv = CreateEditor(settings);
        Frames(1);
        return kuv;
    }

    RuntimeWindow* AddWindow(RuntimeWindowType type, const std::string& name = "Window") {
        if (!m_canvas) m_canvas = SceneObject::Create("Canvas")->AddComponent<Canvas>();
        SceneObject* object = SceneObject::Create(name, false);
        object->GetTransform()->SetParent(m_canvas->GetTransform(), false);
        auto* window = object->AddComponent<RuntimeWindow>();
        window->SetWindowType(type);
        object->SetActive(true);
        return window;
    }

    static SceneObject* Exposed(const std::string& name, bool canDuplicate = true, bool canDelete = true) {
        SceneObject* object = SceneObject::Create(name, false);
        auto* exposed = object->AddComponent<ExposeToEditor>();
        exposed->CanDuplicate = canDuplicate;
        exposed->CanDelete = canDelete;
        object->SetActive(true);
        return object;
    }

    // Listeners write to the journal: it outlives the editor, whose destruction still raises events.
    static void Hear(std::string line) { ::fig::test::Journal::Add(std::move(line)); }
    static std::vector<std::string> Heard() { return ::fig::test::Journal::Take(); }
    static std::string NameOf(const RuntimeWindow* window) { return window ? window->Name() : "null"; }

    static std::vector<std::string> Names(const std::vector<SceneObject*>& objects) {
        std::vector<std::string> names;
        for (const SceneObject* object : objects) names.push_back(object ? object->Name() : "null");
        return names;
    }

    FakeInput input;
    FakeRaycaster raycaster;

private:
    static void Set(KuvBase& kuv, const char* field, bool value) {
        KuvBase::StaticType().FindField(field)->set(kuv, Value(value));
    }

    Ref<Canvas> m_canvas;
};

} // namespace fig::editor::test
