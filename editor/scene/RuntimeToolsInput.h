#pragma once
// RuntimeToolsInput: switches the editor's tool by keys: Q view, W move, E rotate, R scale, T rect;
// X toggles the pivot rotation between local and global, Z (without left Control or left Shift,
// which belong to undo and other shortcuts) toggles the pivot mode. Keys are ignored while a tool is
// active (a handle is dragged), a text field has focus, the camera is being moved or the game window
// is active. Update priority -80: the tool is switched before any handle or selection input of the
// same frame runs.
//
// Lifecycle:
//   Awake  resolves the editor root from the service container.
//   Start  makes Move the current tool.
#include "editor/core/ServiceLink.h"
#include "platform/core/Behaviour.h"
#include "platform/input/KeyCode.h"

namespace fig::editor {

class IInput;
class IKuv;

class RuntimeToolsInput : public Behaviour {
    FIG_OBJECT(RuntimeToolsInput, Behaviour)
public:
    RuntimeToolsInput() = default;

    KeyCode ViewKey = KeyCode::Q;
    KeyCode MoveKey = KeyCode::W;
    KeyCode RotateKey = KeyCode::E;
    KeyCode ScaleKey = KeyCode::R;
    KeyCode RectToolKey = KeyCode::T;
    KeyCode PivotRotationKey = KeyCode::X;
    KeyCode PivotModeKey = KeyCode::Z;

    virtual bool ViewAction();
    virtual bool MoveAction();
    virtual bool RotateAction();
    virtual bool ScaleAction();
    virtual bool RectToolAction();
    virtual bool PivotRotationAction();
    virtual bool PivotModeAction();

    void Awake() override;
    void Start() override;
    void Update() override;

private:
    const IInput* Input() const;
    bool KeyDown(KeyCode key) const;
    // Whether the keys may change the tools this frame.
    bool IsListening() const;
    void SwitchTool();
    void TogglePivots();

    ServiceLink<IKuv> m_editor;
};

} // namespace fig::editor
