#include "editor/model/ComponentState.h"

#include <stdexcept>

#include "editor/model/ComponentPlaceholder.h"
#include "editor/model/ExposeToEditor.h"
#include "editor/model/IRuntimeUndo.h"
#include "platform/core/Destroy.h"
#include "platform/core/SceneObject.h"

namespace fig::editor {

bool ComponentState::Add(IRuntimeUndo& undo) {
    if (!Owner || Instance) return false;
    Component* instance = AddInstance();
    if (!instance) return false;
    WriteValues(*instance);
    Instance = instance;
    if (Placeholder) {
        undo.Erase(Placeholder, Instance, true);
        DestroyImmediate(Placeholder.Get());
    }
    return true;
}

bool ComponentState::Remove(IRuntimeUndo& undo) {
    if (!Instance) return false;
    // Typed as the history holds it: a link converted after the death would read as null.
    const Ref<Object> removed(Instance.Get());
    DestroyInstance();
    if (removed) return false; // refused: another component needs it
    Placeholder = NewObject<ComponentPlaceholder>();
    undo.Erase(removed, Placeholder, true);
    Instance = nullptr;
    return true;
}

void ComponentState::Purge() {
    if (Placeholder) DestroyImmediate(Placeholder.Get());
}

void ComponentState::EraseReference(const Ref<Object>& oldRef, const Ref<Object>& newRef) {
    if (Instance && Instance == oldRef) Instance = newRef.As<Component>();
}

Component* ComponentState::AddInstance() const {
    if (auto* exposed = Owner->GetComponent<ExposeToEditor>()) return exposed->AddComponent(*Type);
    return Owner->AddComponent(*Type);
}

// Ends the instance now, so that the same step can add one again at once (a deferred destroy would
// still count as present for types that allow one per object).
void ComponentState::DestroyInstance() const {
    Component* instance = Instance.Get();
    if (auto* exposed = Owner ? Owner->GetComponent<ExposeToEditor>() : nullptr; exposed && exposed != instance)
        exposed->DestroyComponent(instance);
    DestroyImmediate(instance);
}

void ComponentState::WriteValues(Component& instance) const {
    for (size_t i = 0; i < MemberInfo.size(); ++i) {
        try {
            MemberInfo[i]->set(instance, Values[i]);
        } catch (const std::invalid_argument&) {
            // The value no longer fits the member (a link now held by a placeholder): keep the default.
        }
    }
}

} // namespace fig::editor
