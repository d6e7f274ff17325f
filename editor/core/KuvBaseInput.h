#pragma once
// KuvBaseInput: the editor root's own keys. The open key toggles the editor and, while it is open,
// the play key toggles play mode; nothing is read while an input field is being edited. Keys are
// read through the editor's input in force.
#include "platform/core/Behaviour.h"
#include "platform/input/KeyCode.h"

namespace fig::editor {

class IKuv;

class KuvBaseInput : public Behaviour {
    FIG_OBJECT(KuvBaseInput, Behaviour)
public:
    KuvBaseInput() = default;

    KeyCode RuntimeModifierKey = KeyCode::LeftControl;
    KeyCode EditorModifierKey = KeyCode::LeftShift;
    KeyCode OpenEditorKey = KeyCode::F12;
    KeyCode PlayKey = KeyCode::F5;

    // The modifier of the toolkit's key shortcuts.
    virtual KeyCode ModifierKey() const { return RuntimeModifierKey; }

    void Start() override;
    void Update() override;

protected:
    IKuv* Editor() const { return m_editor; }

    virtual bool OpenEditorAction() const;
    virtual bool PlayAction() const;
    virtual void UpdateOverride();

private:
    IKuv* m_editor = nullptr;
};

} // namespace fig::editor
