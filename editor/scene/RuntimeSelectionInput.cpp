/*
 * Adds a held modifier and a select-all shortcut to the base class's click and box gestures. The
 * modifier is polled when the gesture completes, so for a click its state at the release counts,
 * not at the press.
 */
#include "editor/scene/RuntimeSelectionInput.h"

#include "editor/core/IInput.h"
#include "editor/scene/RuntimeSelectionComponent.h"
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
    // Runs even when the base returned early, so the shortcut works without the window being
    // active.
    if (SelectAllAction()) SelectAll();
}

void RuntimeSelectionInput::OnSelectGO() {
    if (RuntimeSelectionComponent* component = Component()) component->SelectGO(MultiselectAction(), true);
}

void RuntimeSelectionInput::OnBoxSelection(Object*, const BoxSelectionArgs& e) {
    if (RuntimeSelectionComponent* component = Component()) component->BoxSelect(e.GameObjects, MultiselectAction());
}

} // namespace fig::editor
