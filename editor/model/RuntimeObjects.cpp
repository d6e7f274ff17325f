/*
 * Keeps two sets of exposed objects, one for edit mode and one for play mode, and updates them
 * from the static events of ExposeToEditor before passing those events on. Awake fills the edit
 * set by scanning the scene and then subscribes; from then on the handlers maintain the sets.
 * Entering play mode copies the edit objects and leaves the originals inactive, and leaving it
 * destroys the copies and reactivates the originals. Selection and undo history are swapped along
 * with the objects.
 */
#include "editor/model/RuntimeObjects.h"

#include <algorithm>
#include <stdexcept>

#include "editor/core/IKuv.h"
#include "editor/core/IOC.h"
#include "editor/core/RuntimeWindow.h"
#include "editor/model/ExposeToEditor.h"
#include "editor/model/IRuntimeUndo.h"
#include "editor/model/PickingColliders.h"
#include "platform/core/Destroy.h"
#include "platform/core/Instantiate.h"
#include "platform/core/Log.h"
#include "platform/core/Scene.h"
#include "platform/core/SceneObject.h"

namespace fig::editor {

FIG_DEFINE_TYPE(RuntimeObjects, t) {
    (void)t;
}

namespace {

// An active object that has not awaked yet is left out, since its Awaked event adds it later. An
// inactive one may not awake for a long time, so it is accepted at once.
bool IsValid(const ExposeToEditor* exposed) {
    return exposed && !exposed->MarkAsDestroyed() && !exposed->IsHidden() &&
           (exposed->IsAwaked() || !exposed->ActiveInHierarchy());
}

void Send(ExposeToEditor& exposed, const char* message) {
    exposed.GetSceneObject()->SendMessage(message);
}

// Every exposed object of the subtree, parents before children, inactive ones included.
std::vector<ExposeToEditor*> ExposedSubtree(const ExposeToEditor& root) {
    return root.GetSceneObject()->GetComponentsInChildren<ExposeToEditor>(true);
}

// Add and Remove must get the same target and method pair, so one function does both and the two
// directions cannot drift apart.
void Bind(bool on, auto& event, auto* target, auto method) {
    if (on)
        event.Add(target, method);
    else
        event.Remove(target, method);
}

} // namespace

// ---- Start-up --------------------------------------------------------------------------------------

void RuntimeObjects::Awake() {
    m_editor = IOC::Resolve<IKuv>();
    IKuv* editor = m_editor.Get();
    if (!editor) return;
    // Start-up stops here without subscribing, so the sets stay empty and OnDestroy has nothing to
    // undo.
    if (IsPlayingOrChanging(*editor)) {
        Log::Error("Editor should be switched to edit mode");
        return;
    }
    m_editModeCache = Collect();
    for (const Ref<ExposeToEditor>& exposed : m_editModeCache)
        exposed->Init();
    m_playModeCache.clear();
    // An editor that is already open raises no opened event for this registry, so its state is
    // applied by hand.
    if (editor->IsOpened()) ApplyOpenedState(*editor);
    Listen(true);
}

// The picking colliders are the registry's own: they go with it, also while the editor is open.
void RuntimeObjects::OnDestroy() {
    // m_listening doubles as the sign that Awake ran to its end.
    if (!m_listening) return;
    for (ExposeToEditor* exposed : Alive(m_editModeCache))
        RemovePickingColliders(*exposed);
    Listen(false);
}

// OnAwaked uses this wider test, so an object waking during a mode change goes to the play set.
// The other handlers and Get look at IsPlaying alone.
bool RuntimeObjects::IsPlayingOrChanging(const IKuv& editor) {
    return editor.IsPlaying() || editor.IsPlaymodeStateChanging();
}

RuntimeObjects::ObjectSet& RuntimeObjects::CurrentSet(const IKuv& editor) {
    return editor.IsPlaying() ? m_playModeCache : m_editModeCache;
}

RuntimeObjects::ObjectSet RuntimeObjects::Collect() {
    ObjectSet result;
    for (SceneObject* root : Scene::Active().RootObjects())
        for (ExposeToEditor* exposed : root->GetComponentsInChildren<ExposeToEditor>(true))
            if (IsValid(exposed)) result.insert(exposed);
    return result;
}

// Skips references to destroyed objects and returns a separate list. Callers can thus send
// messages or destroy objects while handlers insert into or erase from the set.
std::vector<ExposeToEditor*> RuntimeObjects::Alive(const ObjectSet& set) {
    std::vector<ExposeToEditor*> result;
    for (const Ref<ExposeToEditor>& exposed : set)
        if (exposed) result.push_back(exposed.Get());
    return result;
}

void RuntimeObjects::Listen(bool on) {
    // Prevents double subscription, which would deliver each event twice, and makes a second
    // removal harmless.
    if (on == m_listening) return;
    m_listening = on;
    // A dead editor root took its events with it.
    if (IKuv* editor = m_editor.Get()) ListenToEditor(*editor, on);
    auto bind = [on](auto& event, auto* target, auto method) { Bind(on, event, target, method); };
    // These four events go to handlers of this class, which update the sets first and drop the
    // event when the editor root is gone.
    bind(ExposeToEditor::_Awaked, this, &RuntimeObjects::OnAwaked);
    bind(ExposeToEditor::_Started, this, &RuntimeObjects::OnStarted);
    bind(ExposeToEditor::_Destroyed, this, &RuntimeObjects::OnDestroyedObject);
    bind(ExposeToEditor::_MarkAsDestroyedChanging, this, &RuntimeObjects::OnMarkAsDestroyedChanging);
    // The remaining events are wired directly to the Invoke of the matching public event and pass
    // through unchanged, without a look at mode or sets.
    bind(ExposeToEditor::_Enabled, &m_enabled, &ObjectEvent<>::Invoke);
    bind(ExposeToEditor::_Disabled, &m_disabled, &ObjectEvent<>::Invoke);
    bind(ExposeToEditor::_Destroying, &m_destroying, &ObjectEvent<>::Invoke);
    bind(ExposeToEditor::_MarkAsDestroyedChanged, &m_markAsDestroyedChanged, &ObjectEvent<>::Invoke);
    bind(ExposeToEditor::_TransformChanged, &m_transformChanged, &ObjectEvent<>::Invoke);
    bind(ExposeToEditor::_NameChanged, &m_nameChanged, &ObjectEvent<>::Invoke);
    bind(ExposeToEditor::_ParentChanged, &m_parentChanged, &ObjectParentChangedEvent::Invoke);
    bind(ExposeToEditor::_ComponentAdded, &m_componentAdded, &ObjectEvent<Component*>::Invoke);
    bind(ExposeToEditor::_ComponentDestroyed, &m_componentDestroyed, &ObjectEvent<Component*>::Invoke);
    bind(ExposeToEditor::_ReloadComponentEditor, &m_reloadComponentEditor,
         &ObjectEvent<Component*, bool>::Invoke);
}

void RuntimeObjects::ListenToEditor(IKuv& editor, bool on) {
    Bind(on, editor.PlaymodeStateChanging(), this, &RuntimeObjects::OnPlaymodeStateChanging);
    Bind(on, editor.IsOpenedChanged(), this, &RuntimeObjects::OnOpenedChanged);
    Bind(on, editor.ActiveWindowChanged(), this, &RuntimeObjects::OnActiveWindowChanged);
}

// ---- Get -------------------------------------------------------------------------------------------

std::vector<ExposeToEditor*> RuntimeObjects::Get(bool rootsOnly, bool useCache) {
    const IKuv* editor = m_editor.Get();
    const bool playing = editor && editor->IsPlaying();
    // A reference, not a copy: when the edit set is collected anew below, current already shows
    // the new content. Without an editor root the edit set is used.
    const ObjectSet& current = playing ? m_playModeCache : m_editModeCache;
    // useCache has no effect on this path; the full list comes from the set as it stands.
    if (!rootsOnly) return Alive(current);
    if (playing && !useCache) throw std::logic_error("Operation is invalid in PlayeMode");
    // Rescans the scene and replaces the edit set for all later calls too, not just for this
    // result.
    if (!playing && !useCache) {
        m_editModeCache = Collect();
        for (const Ref<ExposeToEditor>& exposed : m_editModeCache)
            exposed->Init();
    }
    std::vector<ExposeToEditor*> result = Alive(current);
    std::erase_if(result, [](const ExposeToEditor* exposed) { return exposed->GetParent(true) != nullptr; });
    return result;
}

// ---- Opened state ----------------------------------------------------------------------------------

void RuntimeObjects::ApplyOpenedState(const IKuv& editor) {
    // While the application is paused neither colliders nor messages change.
    if (editor.IsApplicationPaused()) return;
    const bool opened = editor.IsOpened();
    for (ExposeToEditor* exposed : Alive(m_editModeCache)) {
        if (opened)
            AddPickingColliders(*exposed);
        else
            RemovePickingColliders(*exposed);
        // Sent after the collider change, so a script reacting to the message finds the colliders
        // in their new state. Play-mode copies are not told.
        Send(*exposed, opened ? "OnVelmoraOpened" : "OnVelmoraClosed");
    }
}

void RuntimeObjects::OnOpenedChanged() {
    if (const IKuv* editor = m_editor.Get()) ApplyOpenedState(*editor);
}

// ---- Event fan-out ---------------------------------------------------------------------------------

void RuntimeObjects::OnAwaked(ExposeToEditor* obj) {
    const IKuv* editor = m_editor.Get();
    if (!editor) return;
    if (IsPlayingOrChanging(*editor)) {
        Send(*obj, "RuntimeAwake");
        m_playModeCache.insert(obj);
    } else {
        Send(*obj, "EditorAwake");
        m_editModeCache.insert(obj);
    }
    // Raised after the insertion, so a listener that calls Get already finds the object.
    m_awaked(obj);
}

void RuntimeObjects::OnStarted(ExposeToEditor* obj) {
    const IKuv* editor = m_editor.Get();
    if (!editor) return;
    if (editor->IsPlaying()) {
        Send(*obj, "RuntimeStart");
    } else {
        Send(*obj, "EditorStart");
        // AddPickingColliders ignores an object that has colliders, so the old ones must go first
        // for the new ones to be built. With the editor closed the object is left without any.
        RemovePickingColliders(*obj);
        if (editor->IsOpened()) AddPickingColliders(*obj);
    }
    m_started(obj);
}

void RuntimeObjects::OnDestroyedObject(ExposeToEditor* obj) {
    const IKuv* editor = m_editor.Get();
    if (!editor) return;
    if (editor->IsPlaying()) {
        Send(*obj, "OnRuntimeDestroy");
        // Erasing here and testing the result of the erase in the next branch keeps the messages
        // apart: an object found in the play set while not playing is a copy that LeavePlayMode
        // has already notified.
        m_playModeCache.erase(obj);
    } else if (m_playModeCache.erase(obj) == 0) { // copies ended by leaving play mode were told already
        Send(*obj, "OnEditorDestroy");
        if (m_editModeCache.erase(obj) > 0) RemovePickingColliders(*obj);
    }
    // A destroyed object must not stay selected. The list is copied, the object removed and the
    // rest set back; with A, B and C selected and B destroyed, A and C remain selected.
    IRuntimeSelection* selection = editor->Selection();
    if (selection && selection->IsSelected(obj->GetSceneObject())) {
        std::vector<Ref<Object>> rest = selection->objects().value_or(std::vector<Ref<Object>>{});
        std::erase(rest, Ref<Object>(obj->GetSceneObject()));
        selection->SetObjects(rest);
    }
    // Comes last, so listeners see the sets and the selection without the object.
    m_destroyed(obj);
}

void RuntimeObjects::OnMarkAsDestroyedChanging(ExposeToEditor* obj) {
    const IKuv* editor = m_editor.Get();
    if (!editor) return;
    ObjectSet& set = CurrentSet(*editor);
    const bool marked = obj->MarkAsDestroyed();
    // Marking a parent affects its whole exposed subtree, so the children leave or rejoin the set
    // with it, although the event is raised for the top object only.
    const std::vector<ExposeToEditor*> affected =
        obj->HasChildren(true) ? ExposedSubtree(*obj) : std::vector<ExposeToEditor*>{obj};
    for (ExposeToEditor* exposed : affected) {
        if (marked)
            set.erase(exposed);
        else
            set.insert(exposed);
    }
    // Once from the top, so that every script of the subtree hears it exactly once.
    obj->GetSceneObject()->BroadcastMessage(marked ? "OnMarkAsDestroyed" : "OnMarkAsRestored", {}, true);
    m_markAsDestroyedChanging(obj);
}

// ---- Play mode -------------------------------------------------------------------------------------

void RuntimeObjects::OnPlaymodeStateChanging() {
    IKuv* editor = m_editor.Get();
    if (!editor) return;
    // IsPlaying gives the direction: true here means play mode is being entered, false that it is
    // being left.
    if (editor->IsPlaying())
        EnterPlayMode(*editor);
    else
        LeavePlayMode(*editor);
}

// Scripts of play-mode objects hear whether the game window (the running game) has the focus.
void RuntimeObjects::OnActiveWindowChanged(RuntimeWindow*) {
    const IKuv* editor = m_editor.Get();
    if (!editor || !editor->IsPlaying()) return;
    const RuntimeWindow* active = editor->ActiveWindow();
    // Having no active window counts as the game not being active.
    const bool gameActive = active && active->WindowType() == RuntimeWindowType::Game;
    for (ExposeToEditor* exposed : Alive(m_playModeCache))
        Send(*exposed, gameActive ? "OnRuntimeActivate" : "OnRuntimeDeactivate");
}

// Switches recording off around the change, so that entering or leaving play mode adds no undo
// step, then puts back the former setting instead of simply enabling it. Works without an undo
// service too.
void RuntimeObjects::SelectWithoutUndo(IKuv& editor, const ObjectArray& objects) {
    IRuntimeSelection* selection = editor.Selection();
    IRuntimeUndo* undo = editor.Undo();
    if (!selection) return;
    const bool undoEnabled = undo && undo->Enabled();
    if (undo) undo->SetEnabled(false);
    selection->SetObjects(objects);
    if (undo) undo->SetEnabled(undoEnabled);
}

void RuntimeObjects::EnterPlayMode(IKuv& editor) {
    m_playModeCache.clear();
    std::vector<ExposeToEditor*> editObjects = Alive(m_editModeCache);
    m_enabledObjects.clear();
    // Noted before the roots are deactivated below; afterwards the original state could no longer
    // be read. LeavePlayMode reactivates exactly these objects if they still exist.
    for (ExposeToEditor* exposed : editObjects)
        if (exposed->ActiveSelf() && !exposed->MarkAsDestroyed()) m_enabledObjects.push_back(exposed);
    IRuntimeSelection* selection = editor.Selection();
    m_selectedObjects = selection ? selection->objects() : ObjectArray{};

    SceneObject* fakeRoot = SceneObject::Create("FakeRoot", false);
    // Roots are moved in sibling order, so that the fake root receives them in the order they had.
    std::sort(editObjects.begin(), editObjects.end(), [](const ExposeToEditor* a, const ExposeToEditor* b) {
        return a->GetTransform()->GetSiblingIndex() < b->GetTransform()->GetSiblingIndex();
    });
    for (ExposeToEditor* exposed : editObjects) {
        // Only objects without an exposed parent are moved; the others travel along inside their
        // parent's subtree.
        if (exposed->GetParent(true)) continue;
        exposed->GetSceneObject()->SetActive(false);
        exposed->GetTransform()->SetParent(fakeRoot->GetTransform(), true);
    }

    // One copy of the common root duplicates all objects in a single step, which keeps references
    // between different roots pointing at the copies. It also makes child i of one root the
    // counterpart of child i of the other.
    SceneObject* copyRoot = Instantiate(fakeRoot);
    std::vector<Ref<Object>> newSelection;
    for (int i = 0; i < fakeRoot->GetTransform()->ChildCount(); ++i) {
        SceneObject* source = fakeRoot->GetTransform()->GetChild(i)->GetSceneObject();
        SceneObject* copy = copyRoot->GetTransform()->GetChild(i)->GetSceneObject();
        auto* copyExposed = copy->GetComponent<ExposeToEditor>();
        copyExposed->SetName(source->Name(), false);
        copyExposed->Init();
        // Only the top copies are entered here; exposed objects below them are added by OnAwaked
        // once they awake.
        m_playModeCache.insert(copyExposed);
        const std::vector<ExposeToEditor*> sources = source->GetComponentsInChildren<ExposeToEditor>(true);
        const std::vector<ExposeToEditor*> copies = copy->GetComponentsInChildren<ExposeToEditor>(true);
        // Both lists walk identical hierarchies, so equal positions correspond: if the third
        // exposed object of the source is selected, copies[2] joins the new selection. The double
        // bound protects against lists of different length.
        for (size_t k = 0; k < sources.size() && k < copies.size(); ++k)
            if (selection && selection->IsSelected(sources[k]->GetSceneObject()))
                newSelection.push_back(copies[k]->GetSceneObject());
    }

    // Always detaches child 0, because each detachment shortens the list. The children must be out
    // before the two helper roots are destroyed, or they would be destroyed with them.
    for (SceneObject* root : {fakeRoot, copyRoot})
        while (root->GetTransform()->ChildCount() > 0)
            root->GetTransform()->GetChild(0)->SetParent(nullptr, true);
    DestroyImmediate(fakeRoot);
    DestroyImmediate(copyRoot);
    // The copies wake up only now, when they are free of the helper root and already registered.
    // The originals stay inactive for the whole of play mode.
    for (ExposeToEditor* exposed : Alive(m_playModeCache))
        exposed->GetSceneObject()->SetActive(true);

    // No selected copies becomes an absent array, the form that stands for nothing selected,
    // rather than an empty one.
    SelectWithoutUndo(editor, newSelection.empty() ? ObjectArray{} : ObjectArray{newSelection});
    // Sets the edit history aside, so that steps recorded while playing cannot mix with it.
    if (IRuntimeUndo* undo = editor.Undo()) undo->Store();
}

void RuntimeObjects::LeavePlayMode(IKuv& editor) {
    const std::vector<ExposeToEditor*> playObjects = Alive(m_playModeCache);
    // Every object is told before the first is destroyed, so scripts can still reach each other
    // while they handle the message.
    for (ExposeToEditor* exposed : playObjects)
        Send(*exposed, "OnRuntimeDestroy");
    // Held as references because destroying a parent takes its children with it; the test then
    // skips those already gone.
    for (const Ref<ExposeToEditor>& exposed :
         std::vector<Ref<ExposeToEditor>>(playObjects.begin(), playObjects.end()))
        if (exposed) DestroyImmediate(exposed->GetSceneObject());
    for (const Ref<ExposeToEditor>& exposed : m_enabledObjects)
        if (exposed) exposed->GetSceneObject()->SetActive(true);
    // Follows the destruction, because OnDestroyedObject removes dying copies from the selection
    // and would otherwise act on the restored one.
    SelectWithoutUndo(editor, m_selectedObjects);
    if (IRuntimeUndo* undo = editor.Undo()) undo->Restore();
    // Cleared only at the end: while the copies are being destroyed, OnDestroyedObject needs their
    // entries to recognise them and not send OnEditorDestroy.
    m_playModeCache.clear();
    m_enabledObjects.clear();
    m_selectedObjects.reset();
}

} // namespace fig::editor
