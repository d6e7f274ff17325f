#pragma once
// KuvBaseInput: the editor root's own keys. The open key toggles the editor and, while it is open,
// the play key toggles play mode; nothing is read while an input field is being edited. Keys are
// read through the editor's input in force. The editor root is resolved before the first frame and
// held through a link: once that root has died the keys do nothing.
#include "editor/core/ServiceLink.h"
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
    // The editor root; null when there is none or it has been destroyed.
    IKuv* Editor() const { return m_editor.Get(); }

    virtual bool OpenEditorAction() const;
    virtual bool PlayAction() const;
    virtual void UpdateOverride();

private:
    bool KeyDown(KeyCode key) const;

    ServiceLink<IKuv> m_editor;
};

} // namespace fig::editor
