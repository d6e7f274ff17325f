#pragma once
// RuntimeUndoInput: the keyboard shortcuts of the undo service. Each frame the modifier held with the
// undo key going down undoes one step, with the redo key redoes one; keys are read through the
// editor's input in force, so that they do nothing while that input is disabled.
#include "editor/core/ServiceLink.h"
#include "platform/core/Behaviour.h"
#include "platform/input/KeyCode.h"

namespace fig::editor {

class IKuv;

class RuntimeUndoInput : public Behaviour {
    FIG_OBJECT(RuntimeUndoInput, Behaviour)
public:
    KeyCode UndoKey = KeyCode::Z;
    KeyCode RedoKey = KeyCode::Y;
    KeyCode RuntimeModifierKey = KeyCode::LeftControl;
    // Kept for scenes that set it; the shortcuts use RuntimeModifierKey.
    KeyCode EditorModifierKey = KeyCode::LeftShift;

    KeyCode ModifierKey() const { return RuntimeModifierKey; }
    // Whether an instance is registered (the last one woken, until it is destroyed).
    static bool IsInitialized() { return m_instance != nullptr; }

    void Awake() override;
    void OnDestroy() override;
    void Update() override;

protected:
    virtual bool UndoAction();
    virtual bool RedoAction();

private:
    IKuv* Editor() const;
    bool Shortcut(KeyCode key) const;

    static inline RuntimeUndoInput* m_instance = nullptr;
    ServiceLink<IKuv> m_kuv;
};

} // namespace fig::editor
