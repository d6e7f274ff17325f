#pragma once
// Fixture of the selection component tests: a fresh engine, an editor root (SelectionKuv) with a
// real selection, tool state and undo, a test-driven input and a registry that hands out the exposed
// objects the test made, and a scene window showing a camera at (0, 0, -10) that looks along +z. The
// component is built the way a scene gives it: on an object whose children carry the three handles.
#include <memory>
#include <string>
#include <vector>

#include "editor/core/IOC.h"
#include "editor/core/RuntimeCameraWindow.h"
#include "editor/model/ExposeToEditor.h"
#include "editor/model/IRuntimeObjects.h"
#include "editor/model/RuntimeSelection.h"
#include "editor/model/RuntimeTools.h"
#include "editor/model/RuntimeUndo.h"
#include "editor/scene/RuntimeSelectionComponent.h"
#include "platform/render/Camera.h"
#include "tests/platform/core/EngineFixture.h"
#include "tests/support/editor/FakeInput.h"
#include "tests/support/editor/InertKuv.h"

namespace fig::editor::test {

// Hands out the exposed objects it was given; its events are never raised.
class ListedObjects : public IRuntimeObjects {
public:
    std::vector<Ref<ExposeToEditor>> objects;

    ObjectEvent<>& Awaked() override { return m_event; }
    ObjectEvent<>& Started() override { return m_event; }
    ObjectEvent<>& Enabled() override { return m_event; }
    ObjectEvent<>& Disabled() override { return m_event; }
    ObjectEvent<>& Destroying() override { return m_event; }
    ObjectEvent<>& Destroyed() override { return m_event; }
    ObjectEvent<>& MarkAsDestroyedChanging() override { return m_event; }
    ObjectEvent<>& MarkAsDestroyedChanged() override { return m_event; }
    ObjectEvent<>& TransformChanged() override { return m_event; }
    ObjectEvent<>& NameChanged() override { return m_event; }
    ObjectParentChangedEvent& ParentChanged() override { return m_parentChanged; }
    ObjectEvent<Component*>& ComponentAdded() override { return m_componentEvent; }
    ObjectEvent<Component*>& ComponentDestroyed() override { return m_componentEvent; }
    ObjectEvent<Component*, bool>& ReloadComponentEditor() override { return m_reloadEvent; }
    std::vector<ExposeToEditor*> Get(bool rootsOnly, bool useCache) override;

private:
    ObjectEvent<> m_event;
    ObjectParentChangedEvent m_parentChanged;
    ObjectEvent<Component*> m_componentEvent;
    ObjectEvent<Component*, bool> m_reloadEvent;
};

class SelectionKuv : public Behaviour, public InertKuv {
    FIG_OBJECT(SelectionKuv, Behaviour)
public:
    SelectionKuv() : selection(this), undo(this) {}

    FakeInput input;
    RuntimeSelection selection;
    RuntimeTools tools;
    RuntimeUndo undo;
    ListedObjects registry;
    Ref<RuntimeWindow> window;

    IInput* Input() const override { return const_cast<FakeInput*>(&input); }
    IRuntimeSelection* Selection() const override { return const_cast<RuntimeSelection*>(&selection); }
    IRuntimeUndo* Undo() const override { return const_cast<RuntimeUndo*>(&undo); }
    RuntimeTools* Tools() const override { return const_cast<RuntimeTools*>(&tools); }
    IRuntimeObjects* Object() const override { return const_cast<ListedObjects*>(&registry); }
    RuntimeWindow* ActiveWindow() const override { return window.Get(); }
    RuntimeWindow* PointerOverWindow() const override { return window.Get(); }
    RuntimeWindow* GetWindow(RuntimeWindowType) const override { return window.Get(); }
    std::vector<RuntimeWindow*> Windows() const override;
    bool Contains(RuntimeWindow* w) const override { return w && w == window.Get(); }
};

class SelectionTest : public ::fig::test::EngineTest {
protected:
    void SetUp() override;
    void TearDown() override;
    // The editor root of type K (a SelectionKuv), registered, and the scene window; after
    // EngineTest::SetUp.
    template <class K> void MakeEditorAndWindow() {
        IOC::Clear();
        kuv = SceneObject::Create("Editor")->AddComponent<K>();
        IOC::Register<IKuv>(kuv);
        MakeWindow();
    }

    // The component on an object "Scene View" whose children "Move", "Rotate" and "Scale" carry the
    // handles; `configure` runs on it before its object is activated.
    template <class F = void (*)(RuntimeSelectionComponent&)>
    RuntimeSelectionComponent* MakeComponent(F configure = [](RuntimeSelectionComponent&) {}) {
        SceneObject* object = NewComponentObject();
        auto* component = object->AddComponent<RuntimeSelectionComponent>();
        component->SetWindow(window);
        configure(*component);
        object->SetActive(true);
        return component;
    }
    // A 1-unit box collider at `position`, exposed to the editor unless said otherwise.
    static SceneObject* MakeBox(const std::string& name, const Vector3& position, Transform* parent = nullptr,
                                bool exposed = true);
    // An exposed object without a collider, listed by the registry.
    ExposeToEditor* MakeListed(const std::string& name);
    // Puts pointer 0 on the screen image of a world point.
    void PointAt(const Vector3& world);
    void PointAtEmptySpace() { kuv->input.pointer = Vector3(5, 5, 0); }

    // The selected objects' names in order, and the active object's name.
    std::vector<std::string> Selected() const;
    std::string ActiveName() const;
    void Select(const std::vector<SceneObject*>& objects);

    SelectionKuv* kuv = nullptr;
    RuntimeCameraWindow* window = nullptr;
    Camera* camera = nullptr;

private:
    void MakeWindow();
    SceneObject* NewComponentObject();
};

} // namespace fig::editor::test
