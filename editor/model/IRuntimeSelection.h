#pragma once
// IRuntimeSelection: the objects the user is editing, with one active object among them. The
// objects may be any engine objects (scene objects, components, assets).
#include <optional>
#include <vector>

#include "platform/core/Event.h"
#include "platform/core/Ref.h"

namespace fig {
class SceneObject;
class Transform;
} // namespace fig

namespace fig::editor {

// An array of engine objects that may be absent altogether (nothing selected).
using ObjectArray = std::optional<std::vector<Ref<Object>>>;

// The objects selected before the change; absent when nothing was selected.
using RuntimeSelectionChanged = Event<const ObjectArray&>;

class IRuntimeSelection {
public:
    using Iterator = std::vector<Ref<Object>>::const_iterator;

    virtual ~IRuntimeSelection() = default;

    virtual RuntimeSelectionChanged& SelectionChanged() = 0;

    virtual bool Enabled() const = 0;
    virtual void SetEnabled(bool value) = 0;
    virtual bool EnableUndo() const = 0;
    virtual void SetEnableUndo(bool value) = 0;

    virtual SceneObject* activeSceneObject() const = 0;
    virtual void SetActiveSceneObject(SceneObject* value) = 0;
    virtual Ref<Object> activeObject() const = 0;
    virtual void SetActiveObject(Ref<Object> value) = 0;

    virtual const ObjectArray& objects() const = 0;
    virtual void SetObjects(const ObjectArray& value) = 0;
    // The scene objects among the selected objects, in order (empty when nothing is selected).
    virtual std::vector<SceneObject*> sceneObjects() const = 0;
    virtual Transform* activeTransform() const = 0;

    virtual int Length() const = 0;
    virtual bool IsSelected(const Ref<Object>& obj) const = 0;
    // Applies the change directly: no enabled check, no undo record.
    virtual void Select(Ref<Object> activeObject, const ObjectArray& selection) = 0;

    virtual Iterator begin() const = 0;
    virtual Iterator end() const = 0;
};

// Raw access to the selection's state, for the parts that restore it.
class IRuntimeSelectionInternal : public IRuntimeSelection {
public:
    // The raw active object; no events.
    virtual Ref<Object> INTERNAL_activeObjectProperty() const = 0;
    virtual void SetINTERNAL_activeObjectProperty(Ref<Object> value) = 0;
    // Writing runs the change step: events, but no undo record.
    virtual const ObjectArray& INTERNAL_objectsProperty() const = 0;
    virtual void SetINTERNAL_objectsProperty(const ObjectArray& value) = 0;
};

} // namespace fig::editor
