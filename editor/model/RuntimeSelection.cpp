/*
 * Holds the selected objects, the active one and a hash set for membership tests, and keeps them
 * in step. A public write passes through SetObjects, which either hands the new list to the undo
 * service or applies it directly. Both routes meet in ApplyChange, which stores the list, rebuilds
 * the set and only then raises the event. Storing also settles the active object: it stays if it
 * is in the new list, otherwise the first entry takes its place.
 */
#include "editor/model/RuntimeSelection.h"

#include <algorithm>

#include "editor/core/IKuv.h"
#include "editor/model/IRuntimeUndo.h"
#include "platform/core/SceneObject.h"

namespace fig::editor {

namespace {

bool IsEmpty(const ObjectArray& objects) { return !objects || objects->empty(); }

// The live (non-null) objects; absent when there are none.
ObjectArray LiveObjects(const ObjectArray& objects) {
    if (!objects) return std::nullopt;
    std::vector<Ref<Object>> live;
    live.reserve(objects->size());
    for (const Ref<Object>& object : *objects)
        if (object) live.push_back(object);
    // A list holding only null references is reported as absent, so listeners never get an empty
    // previous list.
    if (live.empty()) return std::nullopt;
    return live;
}

} // namespace

RuntimeSelection::RuntimeSelection(IKuv* editor) : m_editor(editor) {}

bool RuntimeSelection::IsChange(const ObjectArray& current, const ObjectArray& next) {
    if (IsEmpty(current) && IsEmpty(next)) return false;
    if (IsEmpty(current) || IsEmpty(next)) return true;
    // Both lists hold at least one entry here. The comparison is element by element, so [b, a]
    // over [a, b] is a change.
    return *current != *next;
}

// ---- Writing ----------------------------------------------------------------------------------------

void RuntimeSelection::SetObjects(const ObjectArray& value) {
    if (!m_isEnabled || !IsChange(m_objects, value)) return;
    IKuv* editor = m_editor.Get();
    IRuntimeUndo* undo = editor ? editor->Undo() : nullptr;
    // The active object stays active when it is among the new objects, on both paths.
    if (undo && undo->Enabled() && m_enableUndo) undo->Select(*this, value, KeptActiveObject(value));
    else ApplyChange(value);
}

void RuntimeSelection::SetActiveObject(Ref<Object> value) {
    if (value) SetObjects(std::vector<Ref<Object>>{value});
    else SetObjects(std::nullopt);
}

void RuntimeSelection::SetActiveSceneObject(SceneObject* value) { SetActiveObject(Ref<Object>(value)); }

void RuntimeSelection::SetEnabled(bool value) {
    // The clear must come before the flag is stored: with m_isEnabled already false, SetObjects
    // would return at once and the old selection would stay.
    if (!value) SetObjects(std::nullopt);
    m_isEnabled = value;
}

void RuntimeSelection::Select(Ref<Object> activeObject, const ObjectArray& selection) {
    if (!IsChange(m_objects, selection)) return;
    // Set before the list is applied, so that StoreObjects can find it among the new objects and
    // keep it. A null or unlisted object gives way to the first entry.
    m_activeObject = activeObject;
    ApplyChange(selection);
}

void RuntimeSelection::ApplyChange(const ObjectArray& value) {
    if (!IsChange(m_objects, value)) return;
    // Taken before StoreObjects overwrites the list; this copy is what the listeners receive.
    ObjectArray previous = LiveObjects(m_objects);
    StoreObjects(value);
    RebuildLookup();
    // Raised last, so a listener that calls IsSelected or reads the objects already sees the new
    // state.
    m_selectionChanged(previous);
}

void RuntimeSelection::StoreObjects(const ObjectArray& value) {
    if (!value) {
        m_activeObject = nullptr;
        m_objects.reset();
        return;
    }
    m_objects.emplace();
    m_objects->reserve(value->size());
    // Null entries are dropped: [null, a] is stored as [a], and a becomes active unless the
    // previous active object is a too.
    for (const Ref<Object>& object : *value)
        if (object) m_objects->push_back(object);
    const bool activeKept = m_activeObject && std::find(m_objects->begin(), m_objects->end(), m_activeObject) !=
                                                  m_objects->end();
    if (!activeKept) m_activeObject = m_objects->empty() ? Ref<Object>() : m_objects->front();
}

Ref<Object> RuntimeSelection::KeptActiveObject(const ObjectArray& value) const {
    if (!m_activeObject || !value) return {};
    const bool kept = std::find(value->begin(), value->end(), m_activeObject) != value->end();
    return kept ? m_activeObject : Ref<Object>();
}

void RuntimeSelection::RebuildLookup() {
    m_selectionHS.clear();
    if (m_objects) m_selectionHS.insert(m_objects->begin(), m_objects->end());
}

// ---- Reading ----------------------------------------------------------------------------------------

SceneObject* RuntimeSelection::activeSceneObject() const { return dynamic_cast<SceneObject*>(m_activeObject.Get()); }

Transform* RuntimeSelection::activeTransform() const {
    SceneObject* object = activeSceneObject();
    return object ? object->GetTransform() : nullptr;
}

std::vector<SceneObject*> RuntimeSelection::sceneObjects() const {
    std::vector<SceneObject*> result;
    if (!m_objects) return result;
    result.reserve(m_objects->size());
    // Selected objects that are not scene objects are skipped, so the result can be shorter than
    // Length().
    for (const Ref<Object>& object : *m_objects)
        if (auto* sceneObject = dynamic_cast<SceneObject*>(object.Get())) result.push_back(sceneObject);
    return result;
}

} // namespace fig::editor
