#pragma once
// RuntimeObjects: the registry of exposed objects, a component on the editor root's object. It
// keeps the exposed objects of edit mode (and of play mode while playing), adds picking colliders
// while the editor is open, sends named messages to the objects' scripts at lifecycle moments and
// re-raises the static events of ExposeToEditor as its own. It must be created in edit mode. The
// editor root is held through a link: once the root has died the registry follows no object and
// sends no message, and its own destruction only stops listening to the static events.
#include <unordered_set>
#include <vector>

#include "editor/core/ServiceLink.h"
#include "editor/model/IRuntimeObjects.h"
#include "editor/model/IRuntimeSelection.h"
#include "platform/core/Behaviour.h"
#include "platform/core/Ref.h"

namespace fig::editor {

class IKuv;
class RuntimeWindow;

class RuntimeObjects : public Behaviour, public IRuntimeObjects {
    FIG_OBJECT(RuntimeObjects, Behaviour)
public:
    ObjectEvent<>& Awaked() override { return m_awaked; }
    ObjectEvent<>& Started() override { return m_started; }
    ObjectEvent<>& Enabled() override { return m_enabled; }
    ObjectEvent<>& Disabled() override { return m_disabled; }
    ObjectEvent<>& Destroying() override { return m_destroying; }
    ObjectEvent<>& Destroyed() override { return m_destroyed; }
    ObjectEvent<>& MarkAsDestroyedChanging() override { return m_markAsDestroyedChanging; }
    ObjectEvent<>& MarkAsDestroyedChanged() override { return m_markAsDestroyedChanged; }
    ObjectEvent<>& TransformChanged() override { return m_transformChanged; }
    ObjectEvent<>& NameChanged() override { return m_nameChanged; }
    ObjectParentChangedEvent& ParentChanged() override { return m_parentChanged; }
    ObjectEvent<Component*>& ComponentAdded() override { return m_componentAdded; }
    ObjectEvent<Component*>& ComponentDestroyed() override { return m_componentDestroyed; }
    ObjectEvent<Component*, bool>& ReloadComponentEditor() override { return m_reloadComponentEditor; }

    std::vector<ExposeToEditor*> Get(bool rootsOnly, bool useCache = true) override;

    void Awake() override;
    void OnDestroy() override;

private:
    using ObjectSet = std::unordered_set<Ref<ExposeToEditor>>;

    static bool IsPlayingOrChanging(const IKuv& editor);
    ObjectSet& CurrentSet(const IKuv& editor);
    static ObjectSet Collect();
    static std::vector<ExposeToEditor*> Alive(const ObjectSet& set);
    void Listen(bool on);
    void ListenToEditor(IKuv& editor, bool on);
    void ApplyOpenedState(const IKuv& editor);

    void OnOpenedChanged();
    void OnPlaymodeStateChanging();
    void OnActiveWindowChanged(RuntimeWindow* deactivatedWindow);
    void OnAwaked(ExposeToEditor* obj);
    void OnStarted(ExposeToEditor* obj);
    void OnDestroyedObject(ExposeToEditor* obj);
    void OnMarkAsDestroyedChanging(ExposeToEditor* obj);

    void EnterPlayMode(IKuv& editor);
    void LeavePlayMode(IKuv& editor);
    static void SelectWithoutUndo(IKuv& editor, const ObjectArray& objects);

    ObjectEvent<> m_awaked, m_started, m_enabled, m_disabled, m_destroying, m_destroyed;
    ObjectEvent<> m_markAsDestroyedChanging, m_markAsDestroyedChanged, m_transformChanged, m_nameChanged;
    ObjectParentChangedEvent m_parentChanged;
    ObjectEvent<Component*> m_componentAdded, m_componentDestroyed;
    ObjectEvent<Component*, bool> m_reloadComponentEditor;

    ServiceLink<IKuv> m_editor;
    ObjectSet m_editModeCache;
    ObjectSet m_playModeCache;
    std::vector<Ref<ExposeToEditor>> m_enabledObjects;
    ObjectArray m_selectedObjects;
    bool m_listening = false;
};

} // namespace fig::editor
