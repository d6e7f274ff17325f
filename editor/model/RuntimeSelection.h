#pragma once
// RuntimeSelection: the editor root's selection. Writes through the public properties go to the
// undo service when it is enabled (so that selecting can be undone), which applies them back through
// Select(); every change raises SelectionChanged exactly once with the whole previous selection.
#include <unordered_set>

#include "editor/core/ServiceLink.h"
#include "editor/model/IRuntimeSelection.h"

namespace fig::editor {

class IKuv;

class RuntimeSelection : public IRuntimeSelectionInternal {
public:
    explicit RuntimeSelection(IKuv* editor);

    RuntimeSelectionChanged& SelectionChanged() override { return m_selectionChanged; }

    bool Enabled() const override { return m_isEnabled; }
    // Disabling clears the selection first.
    void SetEnabled(bool value) override;
    bool EnableUndo() const override { return m_enableUndo; }
    void SetEnableUndo(bool value) override { m_enableUndo = value; }

    SceneObject* activeSceneObject() const override;
    void SetActiveSceneObject(SceneObject* value) override;
    Ref<Object> activeObject() const override { return m_activeObject; }
    // Replaces the whole selection by the one object (null clears it).
    void SetActiveObject(Ref<Object> value) override;

    const ObjectArray& objects() const override { return m_objects; }
    void SetObjects(const ObjectArray& value) override;
    std::vector<SceneObject*> sceneObjects() const override;
    Transform* activeTransform() const override;

    int Length() const override { return m_objects ? int(m_objects->size()) : 0; }
    bool IsSelected(const Ref<Object>& obj) const override { return m_selectionHS.contains(obj); }
    void Select(Ref<Object> activeObject, const ObjectArray& selection) override;

    Iterator begin() const override { return m_objects ? m_objects->begin() : m_empty.begin(); }
    Iterator end() const override { return m_objects ? m_objects->end() : m_empty.end(); }

    Ref<Object> INTERNAL_activeObjectProperty() const override { return m_activeObject; }
    void SetINTERNAL_activeObjectProperty(Ref<Object> value) override { m_activeObject = value; }
    const ObjectArray& INTERNAL_objectsProperty() const override { return m_objects; }
    void SetINTERNAL_objectsProperty(const ObjectArray& value) override { ApplyChange(value); }

    // Whether writing `next` over `current` is a change: the same objects in the same order, or
    // both absent or empty, are not.
    static bool IsChange(const ObjectArray& current, const ObjectArray& next);

private:
    void ApplyChange(const ObjectArray& value);
    void StoreObjects(const ObjectArray& value);
    void RebuildLookup();
    // The current active object when it is among `value`, else null.
    Ref<Object> KeptActiveObject(const ObjectArray& value) const;

    RuntimeSelectionChanged m_selectionChanged;
    bool m_isEnabled = true;
    bool m_enableUndo = true;
    Ref<Object> m_activeObject;
    ObjectArray m_objects;
    std::unordered_set<Ref<Object>> m_selectionHS;
    ServiceLink<IKuv> m_editor;
    const std::vector<Ref<Object>> m_empty;
};

} // namespace fig::editor
