#pragma once
// ComponentState: what a component record needs to add one component of an object again or to
// remove it again: the object, the type, the live instance (null while removed), the placeholder
// that stands in for it meanwhile, and the member values to write into a re-created instance.
// Adding and removing hand the references held by the history over between the instance and the
// placeholder (IRuntimeUndo::Erase), so that older records follow the component across both.
#include <vector>

#include "platform/core/Ref.h"
#include "platform/core/Value.h"

namespace fig {
class Component;
class SceneObject;
class TypeInfo;
struct FieldInfo;
} // namespace fig

namespace fig::editor {

class ComponentPlaceholder;
class IRuntimeUndo;

struct ComponentState {
    Ref<SceneObject> Owner;
    const TypeInfo* Type = nullptr;
    Ref<Component> Instance;
    Ref<ComponentPlaceholder> Placeholder;
    std::vector<const FieldInfo*> MemberInfo;
    std::vector<Value> Values; // one per member

    // Adds a new instance (through the object's ExposeToEditor when it has one), writes the values
    // and points the history's references to the placeholder at it. False when nothing was added.
    bool Add(IRuntimeUndo& undo);
    // Destroys the instance at once and points the history's references to it at a new
    // placeholder. False when there was nothing to remove or it may not be removed.
    bool Remove(IRuntimeUndo& undo);
    // The record leaves the history: the placeholder is no longer needed.
    void Purge();
    // Follows a replaced instance.
    void EraseReference(const Ref<Object>& oldRef, const Ref<Object>& newRef);

private:
    Component* AddInstance() const;
    void DestroyInstance() const;
    void WriteValues(Component& instance) const;
};

} // namespace fig::editor
