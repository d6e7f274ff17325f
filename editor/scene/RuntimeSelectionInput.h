#pragma once
// RuntimeSelectionInput: the desktop selection input. A click over the active window selects the
// object under the pointer (replacing the selection, or toggling it while the modifier key, left
// Control, is held); the modifier with the select-all key (A) selects everything; a box selection
// replaces the selection, or adds to it with the modifier held.
#include "editor/scene/RuntimeSelectionInputBase.h"
#include "platform/input/KeyCode.h"

namespace fig::editor {

class RuntimeSelectionInput : public RuntimeSelectionInputBase {
    FIG_OBJECT(RuntimeSelectionInput, RuntimeSelectionInputBase)
public:
    RuntimeSelectionInput() = default;

    KeyCode ModifierKey() const { return m_modifierKey; }
    KeyCode SelectAllKey = KeyCode::A;

    // The modifier key is held.
    virtual bool MultiselectAction();
    // The select-all key went down this frame with the modifier held, read from the keyboard itself
    // so that it works whichever editor input is in force.
    virtual bool SelectAllAction();

    void LateUpdate() override;
    void OnSelectGO() override;
    void OnBoxSelection(Object* sender, const BoxSelectionArgs& e) override;

protected:
    KeyCode m_modifierKey = KeyCode::LeftControl;
};

} // namespace fig::editor
