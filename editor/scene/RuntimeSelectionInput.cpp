#include "editor/scene/RuntimeSelectionInput.h"

#include "editor/core/IInput.h"
#include "editor/model/IRuntimeSelection.h"
#include "editor/scene/RuntimeSelectionComponent.h"
#include "platform/core/SceneObject.h"
#include "platform/input/Input.h"

namespace fig::editor {

FIG_DEFINE_TYPE(RuntimeSelectionInput, t) {
    t.Priority(-60)
        .Field("m_modifierKey", &RuntimeSelectionInput::m_modifierKey)
        .Field("SelectAllKey", &RuntimeSelectionInput::SelectAllKey);
}

bool RuntimeSelectionInput::MultiselectAction() {
    const IInput* input = Input();
    return input && input->GetKey(m_modifierKey);
}

bool RuntimeSelectionInput::SelectAllAction() {
    return fig::Input::GetKeyDown(SelectAllKey) && fig::Input::GetKey(m_modifierKey);
}

void RuntimeSelectionInput::LateUpdate() {
    RuntimeSelectionInputBase::LateUpdate();
    if (SelectAllAction()) SelectAll();
}

void RuntimeSelectionInput::OnSelectGO() {
    if (RuntimeSelectionComponent* component = Component()) component->SelectGO(MultiselectAction(), true);
}

void RuntimeSelectionInput::OnBoxSelection(Object* sender, const BoxSelectionArgs& e) {
    if (!MultiselectAction()) {
        RuntimeSelectionInputBase::OnBoxSelection(sender, e);
        return;
    }
    RuntimeSelectionComponent* component = Component();
    IRuntimeSelection* selection = component ? component->Selection() : nullptr;
    if (!selection) return;
    std::vector<Ref<Object>> objects = selection->objects().value_or(std::vector<Ref<Object>>{});
    for (const Ref<SceneObject>& object : e.GameObjects)
        if (object && component->CanSelectObject(object.Get()) && !selection->IsSelected(Ref<Object>(object.Get())))
            objects.emplace_back(object.Get());
    Ref<Object> active = selection->activeObject();
    if (!active && !objects.empty()) active = objects.front();
    selection->Select(active, objects);
}

} // namespace fig::editor
